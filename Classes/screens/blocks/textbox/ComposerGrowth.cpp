/*
 * Works out one growth step from values alone: the text view takes the content height capped at
 * maxHeight, the box follows it above a minimum, and the bar moves its top by the box's change
 * while its bottom stays put.
 */
#include "screens/blocks/textbox/ComposerGrowth.h"

#include <algorithm>
#include <cmath>

ComposerGrowth::Result ComposerGrowth::step(const Input& input) {
    Result result;
    QRectF view;
    if (input.contentHeight > input.maxHeight) {
        result.scrolling = true;
        view = QRectF(33, 5, input.textWidth, input.maxHeight);
    } else {
        view = QRectF(40, 1, input.textWidth, input.contentHeight);
    }
    qreal minBox = kMinBoxHeight;
    if (!input.thumbnail.isEmpty()) {
        // A thumbnail 50 high lifts the minimum to 60.
        minBox = std::max(kMinBoxHeight, std::floor(input.thumbnail.height() + 10));
        view.moveLeft(view.x() + input.thumbnail.width() + 5);
    }
    result.textView = view;

    // A single line keeps the box at its minimum even when the view is a little taller.
    const qreal boxHeight =
        view.height() <= kOneLineHeight || view.height() <= minBox ? minBox : view.height();
    // Text 62 high over a 30-high box gives grow 32; falling back to one line from there gives
    // -32.
    result.grow = int(std::trunc(boxHeight - input.box.height()));
    result.box = QRectF(input.box.x(), input.box.y(), input.box.width(), boxHeight);
    result.bar = QRectF(input.bar.x(), input.bar.y() - result.grow, input.bar.width(),
                        input.bar.height() + result.grow);
    result.showCounter = result.bar.height() > kCounterBarHeight;
    return result;
}

qreal ComposerGrowth::composerTextWidth(qreal screenWidth, const QSizeF& thumbnail) {
    qreal width = screenWidth - 80;
    if (!thumbnail.isEmpty()) {
        width -= thumbnail.width() + 5;
    }
    return width;
}
