/*
 * Builds the shared fonts by family, pixel size and weight. Each font accessor keeps its font in a
 * function-local static, built on the first call, so callers share one object and a later change
 * of the system font doesn't reach it.
 */
#include "platform/ui/MirvoFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {
// Pixel sizes keep the text the same height whatever the screen's dots per inch.
QFont make(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
}  // namespace

QString MirvoFonts::systemFamily() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString MirvoFonts::helveticaFamily() {
    // Liberation Sans has Helvetica's metrics.
    return QFontDatabase::hasFamily("Liberation Sans") ? QString("Liberation Sans")
                                                       : systemFamily();
}

const QFont& MirvoFonts::miniCellFont() {
    // The family lookup needs a QGuiApplication, so the first call must not come from a static
    // initialiser.
    static const QFont font = make(systemFamily(), 13, false);
    return font;
}

const QFont& MirvoFonts::boldCellFont() {
    static const QFont font = make(systemFamily(), 18, true);
    return font;
}

const QFont& MirvoFonts::boldBalloonFont() {
    static const QFont font = make(systemFamily(), 12, true);
    return font;
}

const QFont& MirvoFonts::defaultBalloonFont() {
    static const QFont font = make(systemFamily(), 15, false);
    return font;
}

const QFont& MirvoFonts::defaultTextViewFont() {
    static const QFont font = make(helveticaFamily(), 15, false);
    return font;
}

const QFont& MirvoFonts::defaultTextfieldFont() {
    static const QFont font = make(helveticaFamily(), 15, false);
    return font;
}
