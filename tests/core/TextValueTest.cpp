/*
 * Checks how stored text is turned into numbers and dates. The number readers are lenient and
 * always give a value, falling back to 0 and stopping at the limits of their type, while the date
 * reader reports bad text as an invalid date. Dates are written in UTC, whatever offset they came
 * with.
 */
#include <climits>

#include <gtest/gtest.h>

#include "model/TextValue.h"
#include "storage/DateText.h"

TEST(TextValue, ReadsNumbersTheClassicWay) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading white space and one sign are accepted and reading stops at the first character that
    // is no digit, so "3.9" gives 3. In " - 4" a space follows the sign, which leaves no number.
    const Case cases[] = {
        {"42", 42},
        {"  17", 17},
        {"\t-5", -5},
        {"+8", 8},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"01", 1},
        {"3.9", 3},
        {" - 4", 0},
        {"2421\n", 2421},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(intValue(QString()), 0);
}

TEST(TextValue, ReadsTimesPast2038AsSixtyFourBitValues) {
    struct Case {
        const char* text;
        qint64 value;
    };
    // The largest value is read exactly, and one more than it stays at the same limit instead of
    // wrapping round to a negative number.
    const Case cases[] = {
        {"2147483648", 2147483648LL},
        {"4102444800", 4102444800LL},
        {" -4102444800x", -4102444800LL},
        {"9223372036854775807", LLONG_MAX},
        {"9223372036854775808", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"-99999999999999999999999", LLONG_MIN},
        {"99999999999999999999999", LLONG_MAX},
        {"abc", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(longLongValue(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(DateText, WritesUtcAndReadsAnyOffset) {
    // The offset is 3600 seconds, so 10:30:05 local time is written as 09:30:05.
    const QDateTime rome(QDate(2026, 12, 19), QTime(10, 30, 5), Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(DateText::format(rome), "2026-12-19 09:30:05 +0000");

    struct Case {
        const char* text;
        const char* utc;  // nullptr: not a date
    };
    const Case cases[] = {
        {"2026-12-19 09:30:05 +0000", "2026-12-19T09:30:05Z"},
        {"2009-05-01 10:00:00 +0200", "2009-05-01T08:00:00Z"},
        {"2009-05-01 01:00:00 -0530", "2009-05-01T06:30:00Z"},
        {"2009-13-01 01:00:00 +0000", nullptr},
        {"yesterday", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const QDateTime parsed = DateText::parse(c.text);
        if (!c.utc) {
            EXPECT_FALSE(parsed.isValid()) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed.isValid()) << c.text;
        EXPECT_EQ(parsed.toUTC().toString(Qt::ISODate), c.utc) << c.text;
        // QDateTime compares points in time, so the round trip holds although the offset +0200
        // comes back as +0000.
        EXPECT_EQ(DateText::parse(DateText::format(parsed)), parsed) << c.text;
    }
}

TEST(DateText, TextOrderIsTimeOrder) {
    // Local texts would sort these the other way round.
    const QDateTime early(QDate(2026, 1, 3), QTime(1, 0), Qt::OffsetFromUTC, 3600);
    // In UTC the first is 00:00 and this one 04:00, both on 3 January, although its local date is
    // a day earlier.
    const QDateTime late(QDate(2026, 1, 2), QTime(23, 0), Qt::OffsetFromUTC, -5 * 3600);
    EXPECT_LT(early, late);
    EXPECT_LT(DateText::format(early), DateText::format(late)) << "UTC text keeps the order";
}
