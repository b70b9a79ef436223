#pragma once

#include <QDateTime>
#include <QString>

// Dates as the database keeps them: "yyyy-MM-dd HH:mm:ss +0000", always written in UTC so
// that text order is time order. The parser takes any offset ("+0100", "-0530").
class DateText {
public:
    static QString format(const QDateTime& date);
    // An invalid date when the text is not of that form.
    static QDateTime parse(const QString& text);
};
