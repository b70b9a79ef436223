#include "storage/DateText.h"

QString DateText::format(const QDateTime& date) {
    if (!date.isValid()) {
        return QString("");
    }
    return date.toUTC().toString("yyyy-MM-dd HH:mm:ss") + " +0000";
}

namespace {
// The stored form, a character for each: d a digit, s the offset's sign, anything else itself.
constexpr char kShape[] = "dddd-dd-dd dd:dd:dd sdddd";
constexpr qsizetype kLength = sizeof(kShape) - 1;

int number(QStringView text, qsizetype from, qsizetype digits) {
    int value = 0;
    for (qsizetype i = from; i < from + digits; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
    }
    return value;
}
}  // namespace

// Read by hand: every message of a conversation's page is dated through here.
QDateTime DateText::parse(const QString& text) {
    const QStringView form = QStringView(text).trimmed();
    if (form.size() != kLength) {
        return QDateTime();
    }
    for (qsizetype i = 0; i < kLength; ++i) {
        const char16_t c = form.at(i).unicode();
        const bool fits = kShape[i] == 'd'   ? c >= u'0' && c <= u'9'
                          : kShape[i] == 's' ? c == u'+' || c == u'-'
                                             : c == char16_t(kShape[i]);
        if (!fits) {
            return QDateTime();
        }
    }
    const QDate day(number(form, 0, 4), number(form, 5, 2), number(form, 8, 2));
    const QTime time(number(form, 11, 2), number(form, 14, 2), number(form, 17, 2));
    if (!day.isValid() || !time.isValid()) {
        return QDateTime();
    }
    int offset = number(form, 21, 2) * 3600 + number(form, 23, 2) * 60;
    if (form.at(20) == u'-') {
        offset = -offset;
    }
    return QDateTime(day, time, Qt::UTC).addSecs(-offset);
}
