#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One key of the keyboard panel: where it is and what a press on it does.
struct KeyboardKey {
    enum Kind { Character, Shift, Backspace, Switch, Space, Return, Blank };
    Kind kind = Blank;
    // The character a Character key types (lower case on the letter keys).
    QString text;
    QRectF area;
};

// The three keyboards of the panel, laid out for a panel of a given size: the letters, the
// digits and punctuation (".?123" and back), and the number pad of numeric inputs.
class KeyboardKeys {
public:
    enum Mode { Letters, Symbols, NumberPad, PhonePad };

    static QList<KeyboardKey> layout(Mode mode, const QSizeF& size);
};
