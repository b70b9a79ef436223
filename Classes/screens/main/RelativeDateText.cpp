/*
 * Turns a message's timestamp into the list's short date text by measuring its signed distance in
 * seconds from today's midnight, in the zone of now, and testing thresholds from the newest down.
 */
#include "screens/main/RelativeDateText.h"

#include <QLocale>
#include <QTimeZone>

namespace {
constexpr qint64 kDay = 86400;
constexpr qint64 kWeek = 7 * kDay;
}  // namespace

QString RelativeDateText::text(const QDateTime& date, const QDateTime& now) {
    if (!date.isValid()) {
        return QString();
    }
    const QDateTime local = date.toTimeZone(now.timeZone());
    const QDateTime midnight(now.date(), QTime(0, 0), now.timeZone());
    const qint64 d = midnight.secsTo(local);
    const QLocale locale;
    if (d > 0) {
        return locale.toString(local.time(), QLocale::ShortFormat);
    }
    if (d > -kDay) {
        return qtTrId("Yesterday");
    }
    // Noon two days ago gives d = -129600, between -604800 and -86400, so its weekday is shown.
    if (d > -kWeek) {
        QString day = locale.dayName(local.date().dayOfWeek(), QLocale::LongFormat);
        if (!day.isEmpty()) {
            day[0] = day[0].toUpper();
        }
        return day;
    }
    return locale.toString(local.date(), QLocale::ShortFormat);
}
