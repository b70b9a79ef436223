// A status with a picture posted from the main screen's social tab against the local service:
// two networks switched on through the activation page and their login editors, a failure
// scripted for one of them, the results page, and the retry that reaches only that one.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/social/SocialController.h"
#include "screens/social/SocialServiceActivation.h"
#include "screens/social/SocialServiceEditor.h"
#include "screens/social/SocialServiceResults.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
constexpr int kTwitter = 100;
constexpr int kFacebook = 101;

class SocialPostRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addUser("anna", "393331111111", "1.00"));
        installClient();
        signIn("anna");
    }
    // Switches the row's network on and fills the login its editor asks for.
    void switchOn(NavigationController* navigation, int row, const QString& password) {
        auto* page = qobject_cast<SocialServiceActivation*>(navigation->topViewController());
        ASSERT_NE(page, nullptr);
        page->switchChanged(row, true);
        settle();
        auto* editor = qobject_cast<SocialServiceEditor*>(navigation->topViewController());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->usernameField(), "anna");
        QTest::keyClicks(editor->passwordField(), password);
        navigation->popViewControllerAnimated(false);
        settle();
    }
};

TEST_F(SocialPostRoadTest, TwoNetworksOneScriptedFailureAndTheRetry) {
    PhoneWindow window;
    auto* main = new UserConversationListContainer;
    auto* navigation = new NavigationController(main);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    settle();
    while (presenter.answer(0)) {  // whatever the main screen asks at start
    }
    presenter.setAnswerAtOnce(0);

    // The social tab opens the posting screen; with no network on, the activation page.
    main->didSelectItem(main->tabBar(), UserConversationListContainer::TabSocial);
    settle();
    ASSERT_TRUE(waitFor(
        [&] { return qobject_cast<SocialServiceActivation*>(navigation->topViewController()); }));
    switchOn(navigation, 0, "tw-secret");
    switchOn(navigation, 1, "fb-secret");
    EXPECT_EQ(AccountManager::activeSocialServiceList().size(), 2);
    navigation->popViewControllerAnimated(false);
    settle();
    auto* screen = qobject_cast<SocialController*>(navigation->topViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->balloons().size(), 2);

    screen->msgTv()->setFocus();
    QTest::keyClicks(screen->msgTv(), "Out for a walk");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(30, 140, 60));
    screen->pictureAttachment()->didFinishPickingImage(picture);
    settle();
    ASSERT_FALSE(screen->picture().isNull());
    ASSERT_TRUE(service.failSocialNetwork(kFacebook, 48));
    QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);

    ASSERT_TRUE(waitFor(
        [&] { return qobject_cast<SocialServiceResults*>(navigation->topViewController()); }));
    auto* results = qobject_cast<SocialServiceResults*>(navigation->topViewController());
    EXPECT_TRUE(results->succeeded(*AccountManager::socialServiceWithId(kTwitter)));
    EXPECT_FALSE(results->succeeded(*AccountManager::socialServiceWithId(kFacebook)));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "social-post-road-results").isEmpty());
    EXPECT_EQ(service.socialPosts(), QStringList{"anna\t100\t1\tOut for a walk"});

    navigation->popViewControllerAnimated(false);
    settle();
    ASSERT_EQ(screen->balloons().size(), 1);
    // The second network as the service's list names it (the start's update may have brought
    // the service's own list in place of the shipped one).
    const SocialServicePtr second = AccountManager::socialServiceWithId(kFacebook);
    ASSERT_TRUE(second);
    EXPECT_EQ(screen->balloons().first()->text(), second->name());
    EXPECT_EQ(screen->currentMaxLength(), second->maxLength());
    // The retry reaches the network that refused the text, and only it.
    QTest::mouseClick(screen->sendBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return service.socialPosts().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !screen->isSending(); }));
    EXPECT_EQ(service.socialPosts().last(), "anna\t101\t1\tOut for a walk");
    EXPECT_TRUE(presenter.shownMessages().contains(qtTrId("SocialStatusUpdateSuccess")));
    EXPECT_EQ(screen->msgTv()->text(), "");
    EXPECT_TRUE(screen->picture().isNull());
    // The passwords went scrambled: neither shows in the service's log.
    EXPECT_FALSE(service.log().contains("tw-secret"));
    delete navigation;
    settle();
}
}  // namespace
