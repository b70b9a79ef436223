#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "screens/main/RelativeDateText.h"

namespace {
class RelativeDateTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override { QLocale::setDefault(m_locale); }

    QLocale m_locale;
};
}  // namespace

TEST_F(RelativeDateTextTest, CountsDaysBackFromLocalMidnight) {
    const QTimeZone rome("Europe/Rome");
    ASSERT_TRUE(rome.isValid());
    // A Wednesday afternoon.
    const QDateTime now(QDate(2026, 12, 16), QTime(15, 0), rome);
    const QDateTime midnight(QDate(2026, 12, 16), QTime(0, 0), rome);
    struct Case {
        qint64 offset;  // seconds from today's midnight
        const char* text;
    };
    const Case cases[] = {
        {1, "00:00"},
        {9 * 3600 + 30 * 60, "09:30"},
        {0, "Yesterday"},
        {-86399, "Yesterday"},
        {-86400, "Tuesday"},
        {-2 * 86400, "Monday"},
        {-6 * 86400 + 1, "Thursday"},
        {-7 * 86400 + 1, "Wednesday"},
        {-7 * 86400, "09/12/2026"},
        {-30 * 86400, "16/11/2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelativeDateText::text(midnight.addSecs(c.offset), now).toStdString(), c.text)
            << c.offset;
    }
    // A date stored in UTC is shown in the local zone: 23:30 UTC is 00:30 in Rome.
    const QDateTime utc(QDate(2026, 12, 15), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(RelativeDateText::text(utc, now), "00:30");
    EXPECT_EQ(RelativeDateText::text(QDateTime(), now), "");
}

TEST_F(RelativeDateTextTest, KeepsFixedStepsAcrossAClockChange) {
    // Summer time ends in Rome on 25 October 2026: that day has 25 hours.
    const QTimeZone rome("Europe/Rome");
    ASSERT_TRUE(rome.isValid());
    const QDateTime now(QDate(2026, 10, 26), QTime(8, 0), rome);
    // 00:30 on the 25th lies 24 h 30 min before midnight of the 26th: past one fixed day, so it
    // is named by its weekday although it was yesterday.
    EXPECT_EQ(RelativeDateText::text(QDateTime(QDate(2026, 10, 25), QTime(0, 30), rome), now),
              "Sunday");
    EXPECT_EQ(RelativeDateText::text(QDateTime(QDate(2026, 10, 24), QTime(23, 30), rome), now),
              "Saturday");
    EXPECT_EQ(RelativeDateText::text(QDateTime(QDate(2026, 10, 25), QTime(1, 30), rome), now),
              "Yesterday");
    EXPECT_EQ(RelativeDateText::text(QDateTime(QDate(2026, 10, 26), QTime(0, 0, 1), rome), now),
              "00:00");
}
