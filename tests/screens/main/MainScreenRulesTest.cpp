/*
 * Checks the start-up decisions taken from stored settings, which arrive as text and may be
 * absent: whether to download the inbox, whether to ask about an update and whether to show the
 * banner. The functions are called directly with values, so no store or screen is involved.
 */
#include <gtest/gtest.h>

#include "screens/main/MainScreenRules.h"

TEST(MainScreenRules, StartupDownloadByPushAndMode) {
    struct Case {
        const char* push;  // nullptr: the setting is absent
        const char* mode;
        bool download;
        bool resetToAsk;
    };
    // Only push "1" counts as on: "2" with mode "0" downloads nothing. The reset to asking happens
    // only for mode "1" without push, where the download is used up by this start.
    const Case cases[] = {
        // With push announcements the inbox comes at every start, whatever the mode.
        {"1", "3", true, false},
        {"1", "0", true, false},
        {"1", "7", true, false},
        {"1", nullptr, true, false},
        {"1", "2", true, false},
        // A one-time download stays one-time only without push.
        {"1", "1", true, false},
        {"0", "1", true, true},
        {nullptr, "1", true, true},
        // Without push: "Yes" downloads, "Ask" and "No" do not.
        {"0", "2", true, false},
        {"0", "0", false, false},
        {"0", "3", false, false},
        {nullptr, nullptr, false, false},
        {"0", "-1", false, false},
        {"1", "-4", true, false},
        {"2", "0", false, false},
        {"0", "7", false, false},
    };
    for (const Case& c : cases) {
        // An absent setting is passed as a null QString.
        const auto rule = MainScreenRules::startupDownload(c.push ? QString(c.push) : QString(),
                                                           c.mode ? QString(c.mode) : QString());
        // Streaming a null char pointer is undefined, so the failure text puts "absent" in its
        // place.
        EXPECT_EQ(rule.download, c.download)
            << "push " << (c.push ? c.push : "absent") << " mode " << (c.mode ? c.mode : "absent");
        EXPECT_EQ(rule.resetToAsk, c.resetToAsk)
            << "push " << (c.push ? c.push : "absent") << " mode " << (c.mode ? c.mode : "absent");
    }
}

TEST(MainScreenRules, UpdateQuestionAndBanner) {
    EXPECT_TRUE(MainScreenRules::needsUpdateQuestion(QString()));
    EXPECT_TRUE(MainScreenRules::needsUpdateQuestion(""));
    // The limit lies between 2420, which still asks, and 2421, which does not. Absent, empty and
    // non-numeric values ask too.
    EXPECT_TRUE(MainScreenRules::needsUpdateQuestion("2420"));
    EXPECT_TRUE(MainScreenRules::needsUpdateQuestion("abc"));
    EXPECT_FALSE(MainScreenRules::needsUpdateQuestion("2421"));
    EXPECT_FALSE(MainScreenRules::needsUpdateQuestion("2500"));

    EXPECT_FALSE(MainScreenRules::bannerEnabled(QString()));
    EXPECT_FALSE(MainScreenRules::bannerEnabled("0"));
    EXPECT_TRUE(MainScreenRules::bannerEnabled("1"));
    // Unlike the push setting, the banner is also on for a value above 1.
    EXPECT_TRUE(MainScreenRules::bannerEnabled("3"));
}
