/*
 * Drives the sender filter form from typing to the server's answer. Each test opens the screen,
 * fills in a name or a number, presses the button, then reads the posted fields and feeds back a
 * reply or a failure. Reply 20 returns to the root screen, while another code or a lost connection
 * leaves the form open and usable. The presenter, transport and navigation come from the shared
 * fixture.
 */
#include <QPushButton>

#include "platform/ui/Switch.h"
#include "screens/credit/AntiSpamController.h"
#include "service/Response.h"
#include "support/SettingsScreenFixture.h"

namespace {
class AntiSpamControllerTest : public SettingsScreenFixture {};

TEST_F(AntiSpamControllerTest, TheWireValueIsTheSwitchsPositionAndReply20GoesBack) {
    for (const bool on : {true, false}) {
        // Reply 20 pops the screen, so each switch position needs a newly opened one.
        auto* screen = open<AntiSpamController>("AntiSpamController");
        ASSERT_NE(screen, nullptr);
        presenter.clear();
        screen->filterSwitch()->setOn(on);
        type(screen->editorTable(), SenderFormScreen::kUsernameTag, "spammer");
        screen->actionBtn()->click();
        settle();
        EXPECT_EQ(action(), "m");
        EXPECT_EQ(field("n"), "1");
        EXPECT_EQ(field("s[0][u]"), "spammer");
        EXPECT_EQ(field("s[0][r]"), on ? "1" : "0");
        EXPECT_FALSE(screen->actionBtn()->isEnabled());
        reply("r=20");
        EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("AntiSpamFilterSet")}));
        EXPECT_EQ(navigation->topViewController(), root) << on;
    }
}

TEST_F(AntiSpamControllerTest, TheSenderMustBeNamedOnceAndOtherCodesShowTheirText) {
    auto* screen = open<AntiSpamController>("AntiSpamController");
    presenter.clear();
    // The prefilled "+cc" alone names nobody; nor does a short number.
    for (const char* phone : {"", "+39", "+3912"}) {
        type(screen->editorTable(), SenderFormScreen::kPhoneTag, phone);
        screen->actionBtn()->click();
        settle();
    }
    // One alert for each of the three attempts, and no post: the check runs before anything is
    // sent.
    EXPECT_EQ(presenter.shownMessages(),
              QStringList(3, qtTrId("AntiSpamInsertValidUsernameOrPhoneNumber")));
    EXPECT_TRUE(transport->posts().isEmpty());

    presenter.clear();
    type(screen->editorTable(), SenderFormScreen::kPhoneTag, "+393331234567");
    screen->actionBtn()->click();
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_FALSE(field("s[0][p]").isEmpty());
    reply("r=44");
    EXPECT_EQ(presenter.shownMessages(), QStringList({Response::alertStringFromResponseCode(44)}));
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_TRUE(screen->actionBtn()->isEnabled());

    presenter.clear();
    // The number typed before is still in the field, so the refused form can be sent again without
    // retyping.
    screen->actionBtn()->click();
    settle();
    fail();
    EXPECT_TRUE(screen->actionBtn()->isEnabled());
    EXPECT_FALSE(screen->isBusy());
    // A failed connection shows the text of code 0.
    EXPECT_EQ(presenter.shownMessages(), QStringList({Response::alertStringFromResponseCode(0)}));
}

TEST_F(AntiSpamControllerTest, AConfirmationAfterTheUserMovedOnPopsNothing) {
    auto* screen = open<AntiSpamController>("AntiSpamController");
    type(screen->editorTable(), SenderFormScreen::kUsernameTag, "spammer");
    screen->actionBtn()->click();
    settle();
    // Another screen goes on top before the answer.
    auto* other = new ViewController;
    navigation->pushViewController(other, false);
    settle();
    reply("r=20");
    EXPECT_EQ(navigation->topViewController(), other);
    // Root, the filter form and the new screen: a pop on the late reply would leave fewer than
    // three.
    EXPECT_EQ(navigation->viewControllers().size(), 3);
}
}  // namespace
