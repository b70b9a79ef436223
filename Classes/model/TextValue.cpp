/*
 * Reads integers from text: longLongValue() parses and clamps to 64 bits, and intValue() clamps
 * that result to int. " -12ab" gives -12.
 */
#include "model/TextValue.h"

#include <climits>

qint64 longLongValue(const QString& text) {
    qsizetype i = 0;
    const qsizetype length = text.size();
    while (i < length && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                          text[i] == '\v' || text[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Gathered as a magnitude that stops one past LLONG_MAX, so the negative end fits too.
    constexpr unsigned long long limit = static_cast<unsigned long long>(LLONG_MAX) + 1;
    unsigned long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = text[i].unicode() - '0';
        // The division tests for overflow before multiplying. Once the value reaches the limit,
        // further digits leave it there.
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    if (negative) {
        // The magnitude of LLONG_MIN does not fit a qint64, so that end is returned directly
        // instead of being negated.
        return value >= limit ? LLONG_MIN : -static_cast<qint64>(value);
    }
    return value >= limit ? LLONG_MAX : static_cast<qint64>(value);
}

int intValue(const QString& text) {
    const qint64 value = longLongValue(text);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
