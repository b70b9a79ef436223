#pragma once

#include <QRectF>
#include <QSizeF>

// One growth step of the message text box, as plain geometry: from the height of the text at
// the text view's width to the frames of the text view, the rounded box and the bottom bar.
// The bar grows upward; the screen's content above it gives way by grow.
struct ComposerGrowth {
    static constexpr qreal kMinBoxHeight = 30;
    static constexpr qreal kOneLineHeight = 50;     // a text view up to this keeps the box small
    static constexpr qreal kCounterBarHeight = 60;  // a taller bar shows the counter
    static constexpr qreal kPortraitMaxHeight = 100;
    static constexpr qreal kLandscapeMaxHeight = 70;

    struct Input {
        qreal contentHeight = 0;  // the text laid out at the text view's width
        qreal maxHeight = kPortraitMaxHeight;
        QSizeF thumbnail;     // empty without a picture
        qreal textWidth = 0;  // the width the text view takes
        QRectF box;           // the rounded box before this step
        QRectF bar;           // the bottom bar before this step
    };
    struct Result {
        QRectF textView;
        bool scrolling = false;
        QRectF box;
        QRectF bar;
        int grow = 0;  // how much higher the bar became (negative when it shrank)
        bool showCounter = false;
    };

    static Result step(const Input& input);
    // The composer's text view width: the screen's width less 80, less the thumbnail and its gap.
    static qreal composerTextWidth(qreal screenWidth, const QSizeF& thumbnail);
};
