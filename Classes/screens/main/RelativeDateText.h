#pragma once

#include <QDateTime>
#include <QString>

// The date of a conversation's last message as the list shows it: the time for today,
// "Yesterday", the weekday within the last week, else the date. Days are counted back from
// today's local midnight in fixed steps of 86 400 s, so the day before a clock change is
// judged by the same steps as any other.
class RelativeDateText {
public:
    // now gives today and the time zone; the texts follow the default locale.
    static QString text(const QDateTime& date, const QDateTime& now);
};
