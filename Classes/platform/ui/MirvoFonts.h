#pragma once

#include <QFont>

// The shared fonts, each made on first request and the same object at every call. Sizes are in
// the window's pixels, which stand for the handset's points.
class MirvoFonts {
public:
    static const QFont& miniCellFont();
    static const QFont& boldCellFont();
    static const QFont& boldBalloonFont();
    static const QFont& defaultBalloonFont();
    static const QFont& defaultTextViewFont();
    static const QFont& defaultTextfieldFont();

    // The families behind "the system font" and "Helvetica".
    static QString systemFamily();
    static QString helveticaFamily();
};
