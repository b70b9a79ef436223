/*
 * Shows the send report in a phone window and reads its rows back through the table's cells. SetUp
 * gets the screen from ScreenFactory and makes it the root of a navigation stack. A test fills it
 * with setReportList or addContact, calls settle() and then compares what shown() gives for a row.
 * Result 1 reads OK, 2 shows an icon, and the other values used here, 0 and 7, read Fail.
 */
#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/sending/ReportCell.h"
#include "screens/sending/ReportTableController.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        report = qobject_cast<ReportTableController*>(ScreenFactory::create("SendReport"));
        ASSERT_NE(report, nullptr);
        navigation = new NavigationController(report);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        TestSupport::settle();
    }
    void TearDown() override {
        // Deleted before the window, which is a member and goes later. If SetUp stopped at its
        // assertion this is still null, and deleting null does nothing.
        delete navigation;
        Animator::setInstant(false);
    }

    // Null when the table has no cell for the row, or one of another type, so callers have to
    // check.
    ReportCell* cell(int row) {
        return qobject_cast<ReportCell*>(report->tableView()->cellForRowAtIndexPath({0, row}));
    }
    // What a row shows: its name and its result ("icon" for the service's icon).
    std::string shown(int row) {
        ReportCell* c = cell(row);
        if (c == nullptr) {
            // A missing row then fails its comparison with readable text instead of crashing the
            // test run.
            return "no cell";
        }
        return (c->nameText() + " " + (c->showsIcon() ? QString("icon") : c->resultText()))
            .toStdString();
    }

    PhoneWindow window;
    NavigationController* navigation = nullptr;
    ReportTableController* report = nullptr;
};
}  // namespace

TEST_F(ReportTest, ShowsOneRowPerRecipientInSendOrder) {
    EXPECT_EQ(report->title(), "Send report");
    EXPECT_EQ(report->tableView()->numberOfRowsInSection(0), 0);

    report->setReportList({{"Anna", "393331111111", 0},
                           {"Bruno", "393332222222", 1},
                           {"Carla", "393333333333", 2},
                           {"Dario", "393334444444", 7}});
    TestSupport::settle();
    ASSERT_EQ(report->tableView()->numberOfRowsInSection(0), 4);
    EXPECT_EQ(shown(0), "Anna Fail");
    EXPECT_EQ(shown(1), "Bruno OK");
    EXPECT_EQ(shown(2), "Carla icon");
    EXPECT_EQ(shown(3), "Dario Fail");

    // Rows are never shown selected.
    report->tableView()->tapRowAtIndexPath({0, 1});
    EXPECT_FALSE(cell(1)->isSelected());
}

TEST_F(ReportTest, TwoRecipientsWithOneNameKeepTheirOwnResults) {
    // The numbers go in with a plus sign and are shown without it.
    auto first = MirvoContact::create("+393331111111", "Anna");
    auto second = MirvoContact::create("+393335555555", "Anna");
    report->addContact(*first, 1);
    report->addContact(*second, 0);
    TestSupport::settle();
    // Contacts must be kept apart by number: merging them by name would leave one row and lose a
    // result.
    ASSERT_EQ(report->reportList().size(), 2);
    EXPECT_EQ(shown(0), "Anna (393331111111) OK");
    EXPECT_EQ(shown(1), "Anna (393335555555) Fail");
}

TEST_F(ReportTest, AReusedCellShowsOnlyItsOwnResult) {
    // This cell belongs to no table, so its reuse is certain. The order icon, text, icon covers
    // both changes: an icon left behind, and a text left beside the icon.
    ReportCell reused;
    reused.setContact("Carla", 2);
    EXPECT_TRUE(reused.showsIcon());
    EXPECT_EQ(reused.resultText(), "");
    reused.setContact("Bruno", 1);
    EXPECT_FALSE(reused.showsIcon());
    EXPECT_EQ(reused.resultText(), "OK");
    reused.setContact("Carla", 2);
    EXPECT_TRUE(reused.showsIcon());
    EXPECT_EQ(reused.resultText(), "");

    // Through the table: a report of one kind, then of the other.
    report->setReportList({{"Carla", "393333333333", 2}});
    TestSupport::settle();
    // The new list replaces the old one, so row 0 now belongs to Bruno and must show nothing of
    // Carla's icon.
    report->setReportList({{"Bruno", "393332222222", 1}});
    TestSupport::settle();
    EXPECT_EQ(shown(0), "Bruno OK");
}

TEST_F(ReportTest, ScreenshotOfThreeRecipients) {
    // The test adds this button itself, with no action, so that the picture shows the bar with a
    // button in it.
    report->navigationItem()->setRightBarButtonItem(new BarButtonItem("Retry"));
    report->setReportList({{"Anna Rossi", "393331111111", 1},
                           {"Bruno Bianchi", "393332222222", 0},
                           {"Carla Verdi", "393333333333", 2}});
    TestSupport::settle();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "send_report_three").isEmpty());
}
