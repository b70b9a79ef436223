/*
 * Checks that the badge number reaches the status bar and the title of an open window, and the
 * title of a window made later. The number is shared by the whole process, so the test sets it
 * back to 0 at its end.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/Badge.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StatusBar.h"

TEST(Badge, ShowsOnTheStatusBarAndInTheWindowTitleAndIsNeverNegative) {
    PhoneWindow window;
    QSignalSpy changes(Badge::instance(), &Badge::changed);
    struct Case {
        int set;
        int number;
        QString shown;
        QString title;
    } cases[] = {
        {2, 2, "2", "Mirvo (2)"}, {2, 2, "2", "Mirvo (2)"},         {0, 0, "", "Mirvo"},
        {-1, 0, "", "Mirvo"},     {137, 137, "137", "Mirvo (137)"}, {-5, 0, "", "Mirvo"},
    };
    // Negative numbers are kept as 0, so -1 after 0 changes nothing, while -5 after 137 is a
    // change.
    for (const Case& c : cases) {
        Badge::setNumber(c.set);
        EXPECT_EQ(Badge::number(), c.number) << c.set;
        EXPECT_EQ(window.statusBar()->badgeText(), c.shown) << c.set;
        EXPECT_EQ(window.windowTitle(), c.title) << c.set;
    }
    // Only real changes are announced: 2, 0, 137, 0.
    EXPECT_EQ(changes.size(), 4);

    // A window made while the badge is up shows it from the start.
    Badge::setNumber(4);
    PhoneWindow second;
    EXPECT_EQ(second.windowTitle(), "Mirvo (4)");
    Badge::setNumber(0);
}
