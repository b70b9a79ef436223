#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Where the drawn recipient list puts its names: baselines 27 apart, the first line ending at
// 260 (after "To:"), later ones at 280; names wider than 200 are shortened. The line limit
// belongs to one layout pass, never to the class.
class ContactListLayout {
public:
    static constexpr qreal kMaxNameWidth = 200;
    static constexpr qreal kFirstLineLimit = 260;
    static constexpr qreal kLineLimit = 280;
    static constexpr qreal kFirstBaseline = 25;
    static constexpr qreal kLineStep = 27;

    struct Name {
        QString text;  // as drawn, shortened when needed
        qreal x = 0;
        qreal baseline = 0;
        qreal width = 0;
    };
    struct Result {
        QList<Name> names;
        qreal lastBaseline = kFirstBaseline;
    };

    static Result layout(const QStringList& names, const QFont& font);
    // The longest start of the text followed by "..." that is at most 200 wide; empty when
    // none is.
    static QString reduceString(const QString& text, const QFont& font);
    // 60 with at most one recipient; otherwise the last baseline + 15, at least 60.
    static qreal viewHeight(const QStringList& names, const QFont& font);
};
