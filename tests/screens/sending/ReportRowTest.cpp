/*
 * Checks that shownNames adds the number in brackets to a name shared by different numbers, and
 * leaves other names bare.
 */
#include <gtest/gtest.h>

#include "screens/sending/ReportRow.h"

TEST(ReportRow, NamesCollidingRowsByNumber) {
    // The last two rows agree in name and number, so brackets would not tell them apart.
    const QList<ReportRow> rows = {
        {"Anna", "393331111111", 1},         {"Bruno", "393332222222", 0},
        {"Anna", "393333333333", 0},         {"393334444444", "393334444444", 1},
        {"393334444444", "393334444444", 0},
    };
    EXPECT_EQ(ReportRow::shownNames(rows),
              QStringList({"Anna (393331111111)", "Bruno", "Anna (393333333333)", "393334444444",
                           "393334444444"}));
    EXPECT_TRUE(ReportRow::shownNames({}).isEmpty());
}
