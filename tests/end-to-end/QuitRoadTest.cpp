// Two runs of the client on one installation against the local service: what the user typed
// in the composer is there again after the window was closed and the client started anew.
#include <QTest>

#include <gtest/gtest.h>

#include "app/iMirvoAppDelegate.h"
#include "platform/LocalPushService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/PointerClick.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/SignedInStartup.h"
#include "support/TestSupport.h"

namespace {
class QuitRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addUser("anna", "393331111111", "1.00"));
        installConfigured();
        SettingsManager::writeValue("1", SettingsKeys::AppConfigured);
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) VALUES (1, ?1, ?2, 4)",
            {"Mirvo", "anna"});
        PushService::setCurrent(&push);
    }

    void settle() {
        Animator::finishAll();
        TestSupport::settle();
        while (presenter.answer(0)) {  // whatever the main screen says at start
        }
    }
    // Starts the client and opens the composer by the main screen's compose button.
    MessageComposer* startAndCompose(iMirvoAppDelegate& client) {
        EXPECT_TRUE(client.didFinishLaunchingWithOptions({}));
        NavigationController* navigation = client.navigationController();
        // The start-up requests (the credit and the status) are answered before the user
        // starts writing.
        const int before = int(service.log().count("reply:"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                settle();
                return service.log().count("reply:") >= before + 2;
            },
            WaitMs))
            << service.log().toStdString();
        settle();
        TestSupport::clickAsPointer(navigation->navigationBar()->rightButton());
        settle();
        return dynamic_cast<MessageComposer*>(navigation->topViewController());
    }

    LocalPushService push;
    SignedInStartup services{"anna"};
};
}  // namespace

TEST_F(QuitRoadTest, TextTypedInTheComposerIsThereAfterTheWindowIsClosedAndTheClientStarted) {
    {
        iMirvoAppDelegate client(&services);
        MessageComposer* composer = startAndCompose(client);
        ASSERT_NE(composer, nullptr);
        TextField* number = composer->table()->contactsCell()->phoneNumberTf();
        TestSupport::clickAsPointer(number);
        QTest::keyClicks(number, "3332222222");
        // Going on to the text makes the typed number a recipient.
        TestSupport::clickAsPointer(composer->textView());
        QTest::keyClicks(composer->textView(), "See you at eight");
        settle();
        ASSERT_EQ(composer->msg()->receivers().size(), 1);
        EXPECT_FALSE(TestSupport::saveScreenshot(client.window(), "quit_road_typed").isEmpty());
        // Ctrl+Q closes the window, as its close button does.
        QTest::keyClick(composer->textView(), Qt::Key_Q, Qt::ControlModifier);
        settle();
        ASSERT_FALSE(client.window()->isVisible());
    }
    newRun();
    iMirvoAppDelegate again(&services);
    MessageComposer* composer = startAndCompose(again);
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->textView()->text(), "See you at eight");
    ASSERT_EQ(composer->msg()->receivers().size(), 1);
    EXPECT_EQ(composer->msg()->receivers().first()->formattedPhoneNumber(), "393332222222");
    EXPECT_FALSE(TestSupport::saveScreenshot(again.window(), "quit_road_again").isEmpty());
    // The second start's requests (its download among them) are answered before it goes.
    EXPECT_TRUE(TestSupport::settleUntilNoRequestIsOpen());
}
