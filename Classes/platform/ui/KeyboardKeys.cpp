/*
 * Computes where the keys of the on-screen keyboard go, as a flat list of rectangles in a panel of
 * the given size. layout picks typingKeys or padKeys by mode; both divide the panel into four rows
 * and build runs of character keys with addRow. Nothing is kept between calls, so the same mode
 * and size give the same keys in the same order, and an index into one list fits the next.
 */
#include "platform/ui/KeyboardKeys.h"

namespace {
// Appends one key per UTF-16 unit of the string, so a character outside the basic plane would be
// split in two.
void addRow(QList<KeyboardKey>* keys, const QString& characters, qreal left, qreal top,
            qreal keyWidth, qreal rowHeight) {
    for (int i = 0; i < characters.size(); ++i) {
        keys->append({KeyboardKey::Character, characters.mid(i, 1),
                      QRectF(left + i * keyWidth, top, keyWidth, rowHeight)});
    }
}

QList<KeyboardKey> typingKeys(bool letters, const QSizeF& size) {
    const qreal keyWidth = size.width() / 10.0;
    const qreal rowHeight = size.height() / 4.0;
    QList<KeyboardKey> keys;
    if (letters) {
        addRow(&keys, "qwertyuiop", 0, 0, keyWidth, rowHeight);
        // Nine keys in a ten-key width: half a key of margin centres them, from 16 to 304 in a
        // panel 320 wide.
        addRow(&keys, "asdfghjkl", keyWidth / 2, rowHeight, keyWidth, rowHeight);
        keys.append(
            {KeyboardKey::Shift, QString(), QRectF(0, 2 * rowHeight, keyWidth * 1.5, rowHeight)});
        // Starts after the wide shift key and ends at 1.5 + 7 = 8.5 key widths, where backspace
        // begins.
        addRow(&keys, "zxcvbnm", keyWidth * 1.5, 2 * rowHeight, keyWidth, rowHeight);
    } else {
        addRow(&keys, "1234567890", 0, 0, keyWidth, rowHeight);
        addRow(&keys, QString::fromUtf8("-/:;()€&@\""), 0, rowHeight, keyWidth, rowHeight);
        addRow(&keys, ".,?!'_+", keyWidth * 1.5, 2 * rowHeight, keyWidth, rowHeight);
    }
    keys.append({KeyboardKey::Backspace, QString(),
                 QRectF(keyWidth * 8.5, 2 * rowHeight, keyWidth * 1.5, rowHeight)});
    const qreal bottom = 3 * rowHeight;
    keys.append({KeyboardKey::Switch, QString(), QRectF(0, bottom, keyWidth * 2.5, rowHeight)});
    keys.append({KeyboardKey::Space, " ", QRectF(keyWidth * 2.5, bottom, keyWidth * 5, rowHeight)});
    keys.append({KeyboardKey::Return, QString(),
                 QRectF(keyWidth * 7.5, bottom, keyWidth * 2.5, rowHeight)});
    return keys;
}

// Three columns of digits and, on the right, a tall return key: a number pad has nothing else
// that could close the keyboard.
QList<KeyboardKey> padKeys(bool phone, const QSizeF& size) {
    const qreal keyWidth = size.width() / 4.0;
    const qreal rowHeight = size.height() / 4.0;
    QList<KeyboardKey> keys;
    const QStringList rows = {"123", "456", "789"};
    for (int row = 0; row < rows.size(); ++row) {
        addRow(&keys, rows.at(row), 0, row * rowHeight, keyWidth, rowHeight);
    }
    const qreal bottom = 3 * rowHeight;
    // Without the plus, the bottom left cell has no key at all.
    if (phone) {
        keys.append({KeyboardKey::Character, "+", QRectF(0, bottom, keyWidth, rowHeight)});
    }
    keys.append({KeyboardKey::Character, "0", QRectF(keyWidth, bottom, keyWidth, rowHeight)});
    keys.append(
        {KeyboardKey::Backspace, QString(), QRectF(2 * keyWidth, bottom, keyWidth, rowHeight)});
    keys.append({KeyboardKey::Return, QString(), QRectF(3 * keyWidth, 0, keyWidth, size.height())});
    return keys;
}
}  // namespace

QList<KeyboardKey> KeyboardKeys::layout(Mode mode, const QSizeF& size) {
    switch (mode) {
        case Letters:
            return typingKeys(true, size);
        case Symbols:
            return typingKeys(false, size);
        case NumberPad:
            return padKeys(false, size);
        case PhonePad:
            return padKeys(true, size);
    }
    return {};
}
