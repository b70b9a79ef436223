/*
 * Computes where drawn names go without keeping any state: names are measured in order, shortened
 * if too wide, and wrapped.
 */
#include "screens/blocks/recipients/ContactListLayout.h"

#include <QFontMetricsF>

#include <cmath>

QString ContactListLayout::reduceString(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    // "abcdef" is first tried as "abcd..."; a text of one or two characters gives an empty result.
    for (qsizetype n = text.size() - 2; n >= 1; --n) {
        // Never cut between the halves of a surrogate pair.
        if (text.at(n - 1).isHighSurrogate()) {
            continue;
        }
        const QString candidate = QString("%1...").arg(text.left(n));
        if (metrics.horizontalAdvance(candidate) <= kMaxNameWidth) {
            return candidate;
        }
    }
    return QString();
}

ContactListLayout::Result ContactListLayout::layout(const QStringList& names, const QFont& font) {
    const QFontMetricsF metrics(font);
    Result result;
    qreal limit = kFirstLineLimit;
    qreal y = kFirstBaseline;
    qreal x = 35;
    for (const QString& name : names) {
        Name placed;
        placed.text = name;
        qreal w = metrics.horizontalAdvance(name);
        if (w > kMaxNameWidth) {
            placed.text = reduceString(name, font);
            w = kMaxNameWidth;
        }
        // The 20 covers the delete cross, which ends there. The first name always fits: at most 35
        // + 200 + 20 = 255.
        if (x + w + 20 > limit) {
            limit = kLineLimit;
            y += kLineStep;
            x = 15;
        }
        placed.x = x;
        placed.baseline = y;
        placed.width = w;
        result.names << placed;
        // A name's box ends 25 after its text and the next begins 5 before its own, so about 5
        // stays free between them.
        x = std::trunc(x + w + 35);
    }
    result.lastBaseline = y;
    return result;
}

qreal ContactListLayout::viewHeight(const QStringList& names, const QFont& font) {
    if (names.size() <= 1) {
        return 60;
    }
    return qMax<qreal>(60, layout(names, font).lastBaseline + 15);
}
