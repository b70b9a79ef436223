#include "storage/DateText.h"

#include <QRegularExpression>

QString DateText::format(const QDateTime& date) {
    if (!date.isValid()) {
        return QString("");
    }
    return date.toUTC().toString("yyyy-MM-dd HH:mm:ss") + " +0000";
}

QDateTime DateText::parse(const QString& text) {
    static const QRegularExpression form(
        R"(^\s*(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}) ([+-])(\d{2})(\d{2})\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return QDateTime();
    }
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    if (!day.isValid() || !time.isValid()) {
        return QDateTime();
    }
    int offset = match.captured(8).toInt() * 3600 + match.captured(9).toInt() * 60;
    if (match.captured(7) == "-") {
        offset = -offset;
    }
    const QDateTime local(day, time, Qt::OffsetFromUTC, offset);
    return local.toUTC();
}
