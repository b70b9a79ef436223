/*
 * Drives the settings screens by clicks and direct calls, then checks which screen is on top,
 * which request went out, what alerts appeared and what was stored. A test opens a screen through
 * the fixture, triggers it, calls settle() so that pending work runs, and feeds the service's
 * answer with reply(). Navigation, transport and presenter are shared through the fixture, so
 * tests with several rounds pop their screens or clear the presenter between them. Where a screen
 * acts after a delay, the test waits for that delay plus 100 ms before it looks.
 */
#include <QPushButton>
#include <QTest>

#include "platform/ui/ActivityIndicator.h"
#include "screens/settings/AddressBookAnalysisRun.h"
#include "screens/settings/NetTest.h"
#include "screens/settings/SettingsController.h"
#include "screens/settings/SettingsPanel.h"
#include "screens/settings/UpdateManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/SettingsScreenFixture.h"

namespace {
class SettingsMenuTest : public SettingsScreenFixture {};

TEST_F(SettingsMenuTest, EveryButtonOfTheThreeMenusOpensItsScreen) {
    // The menus' buttons and the interface files of the screens they open ("ABBtn" asks the
    // address-book question instead).
    const struct {
        const char* menu;
        const char* button;
        const char* opens;
    } buttons[] = {
        {"Settings", "CreditBtn", "SettingsCredit"},
        {"Settings", "ServicesBtn", "SettingsServices"},
        {"Settings", "ContactBtn", "SettingsContacts"},
        {"Settings", "MessagesBtn", "SettingsMessages"},
        {"Settings", "NumPrefBtn", "SettingsNotifications"},
        {"Settings", "ConnectionBtn", "NetTest"},
        {"SettingsServices", "CredentialsBtn", "LoginView"},
        {"SettingsServices", "ProviderSitesBtn", "AccountListContainer"},
        {"SettingsServices", "SocialNetworksBtn", "SocialServiceList"},
        {"SettingsServices", "UpdateServicesBtn", "UpdateView"},
        {"SettingsContacts", "InviteBtn", "InviteFriends"},
    };
    for (const auto& entry : buttons) {
        auto* controller = open<SettingsController>(entry.menu);
        ASSERT_NE(controller, nullptr) << entry.menu;
        QPushButton* button = controller->button(entry.button);
        ASSERT_NE(button, nullptr) << entry.button;
        button->click();
        settle();
        ViewController* top = navigation->topViewController();
        // Stops here if the click opened nothing; otherwise the next line would compare the menu's
        // own interface name.
        ASSERT_NE(top, controller) << entry.button;
        EXPECT_EQ(top->nibName(), entry.opens) << entry.button;
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SettingsMenuTest, TwoQuickConfirmsStartOneAnalysisAndTheOverlayGoesAfterTheAnswer) {
    auto* controller = open<SettingsController>("SettingsContacts");
    presenter.setAnswerAtOnce(std::nullopt);
    AddressBookAnalysisRun* run = controller->analysis();
    // Index 1 leaves the run idle and index 0 starts it, so the two calls with 0 below stand for a
    // double tap on the confirming button.
    run->clickedButtonAtIndex(nullptr, 1);
    EXPECT_FALSE(run->isRunning());
    run->clickedButtonAtIndex(nullptr, 0);
    run->clickedButtonAtIndex(nullptr, 0);
    EXPECT_TRUE(run->transitioning());
    ASSERT_NE(run->loadingView(), nullptr);
    EXPECT_TRUE(run->loadingView()->isVisible());
    // The request leaves 0.5 s later, once.
    QTest::qWait(AddressBookAnalysisRun::kStartDelayMs + 100);
    settle();
    // One post after two confirms shows that the second was ignored while the first was waiting
    // for its delay.
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_EQ(action(), "n");
    run->abAnalysisError(0);
    // The error does not take the overlay away at once; it stays until kRemoveDelayMs has passed.
    EXPECT_TRUE(run->loadingView()->isVisible());
    QTest::qWait(AddressBookAnalysisRun::kRemoveDelayMs + 100);
    EXPECT_FALSE(run->isRunning());
    // Either outcome counts as gone: the view deleted or merely hidden.
    EXPECT_TRUE(run->loadingView() == nullptr || !run->loadingView()->isVisible());
}

TEST_F(SettingsMenuTest, TheOlderPanelOpensItsFiveScreens) {
    auto* panel = open<SettingsPanel>("SettingsPanel");
    const QList<QPair<QPushButton*, QString>> buttons{
        {panel->creditBtn(), "CreditPanel"},
        {panel->accountsBtn(), "AccountListContainer"},
        {panel->loginBtn(), "LoginView"},
        {panel->netTestBtn(), "NetTest"},
        {panel->updateBtn(), "UpdateView"}};
    for (const auto& [button, opens] : buttons) {
        button->click();
        settle();
        EXPECT_EQ(navigation->topViewController()->nibName(), opens);
        // Pops to the panel, not to the root, since the button pointers collected before the loop
        // belong to this one panel and must stay valid.
        navigation->popToViewController(panel, false);
        settle();
    }
}

TEST_F(SettingsMenuTest, TheConnectionTestAnswersOnlyAnOpenScreen) {
    auto* test = open<NetTest>("NetTest");
    test->startTestBtn()->click();
    settle();
    EXPECT_EQ(action(), "a");
    EXPECT_TRUE(test->loading()->isAnimating());
    presenter.clear();
    // Here code 21 is the good result and 20 the bad one, unlike the update screen below, where 20
    // completes the update.
    reply("r=21");
    EXPECT_FALSE(test->loading()->isAnimating());
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("ConnectionTestSuccess")}));

    presenter.clear();
    test->startTestBtn()->click();
    settle();
    reply("r=20");
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("ConnectionTestFailed")}));

    presenter.clear();
    test->startTestBtn()->click();
    settle();
    // Leaves before the answer arrives, so the late r=21 finds no open screen and must show
    // nothing.
    navigation->popViewControllerAnimated(false);
    settle();
    reply("r=21");
    EXPECT_TRUE(presenter.shownMessages().isEmpty());
}

TEST_F(SettingsMenuTest, TheUpdateWithAutoStartGoesBackOnlyWhileOnTop) {
    // The old version lets the later read tell whether the update stored a new one: 2400 becomes
    // 2421 on success.
    SettingsManager::writeValue("2400", SettingsKeys::LastVersion);
    // Without autoStart: waits for the button and stays after success.
    auto* manual = open<UpdateManager>("UpdateView");
    EXPECT_TRUE(transport->posts().isEmpty());
    manual->startBtn()->click();
    settle();
    EXPECT_EQ(action(), "o");
    reply("r=20");
    QTest::qWait(UpdateManager::kBackDelayMs + 100);
    settle();
    EXPECT_EQ(navigation->topViewController(), manual);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastVersion), "2421");
    navigation->popViewControllerAnimated(false);
    settle();

    // With leave false the screen returns to the root by itself after the delay. With leave true
    // another screen is pushed before the delay ends, and that one must still be on top
    // afterwards.
    for (const bool leave : {false, true}) {
        auto* update = qobject_cast<UpdateManager*>(ScreenFactory::create("UpdateView"));
        // Set before the push, since the request is expected right after it without a click.
        update->setProperty("autoStart", true);
        navigation->pushViewController(update, false);
        settle();
        EXPECT_EQ(action(), "o") << leave;
        reply("r=20");
        ViewController* other = nullptr;
        if (leave) {
            other = new ViewController;
            navigation->pushViewController(other, false);
            settle();
        }
        QTest::qWait(UpdateManager::kBackDelayMs + 100);
        settle();
        EXPECT_EQ(navigation->topViewController(), leave ? other : root) << leave;
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SettingsMenuTest, AFailedUpdateShowsTheCodeAndStays) {
    SettingsManager::writeValue("2400", SettingsKeys::LastVersion);
    auto* update = qobject_cast<UpdateManager*>(ScreenFactory::create("UpdateView"));
    update->setAutoStart(true);
    navigation->pushViewController(update, false);
    settle();
    presenter.clear();
    reply("r=40");
    // Waits out the return delay too, so a failed update that still went back would be noticed.
    QTest::qWait(UpdateManager::kBackDelayMs + 100);
    EXPECT_EQ(navigation->topViewController(), update);
    EXPECT_FALSE(update->isBusy());
    EXPECT_EQ(presenter.shownMessages().size(), 1);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastVersion), "2400");
}
}  // namespace
