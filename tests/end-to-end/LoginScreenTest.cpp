// The login screen against the local service, driven by input events: a configured user
// changes the credentials to another user's, and a wrong password leaves them as they were.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "model/User.h"
#include "platform/PushService.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "screens/setup/LoginView.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadStackTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// A push service that does nothing: registering gives no token and the handler is not kept, so no
// push callback mixes with the alerts and requests of a login.
class QuietPush : public PushService {
public:
    void registerForRemoteNotificationTypes(int) override {}
    int enabledRemoteNotificationTypes() const override { return 0; }
    void setHandler(RemoteNotificationHandler*) override {}
};

// Signs in anna, saves her and opens the login screen over the main screen, so each login typed in
// a test is a change of user rather than a first set-up.
class LoginScreenTest : public RoadStackTest {
protected:
    void SetUp() override {
        RoadStackTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        PushService::setCurrent(&push);
        ASSERT_TRUE(addAnnaAndBruno({}, {}));
        installClient();
        SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
        // A marker other than 0, so that the test can see a change of user set it back.
        SettingsManager::writeValue("41", SettingsKeys::LastMirvoInDownload);
        signIn("anna");
        User::saveUser();

        showStack();
        login = qobject_cast<LoginView*>(pushScreen("LoginView", true));
        ASSERT_NE(login, nullptr);
    }

    // Logs in with the typed credentials and waits for the answer's alert.
    QString logInAs(const QString& name, const QString& password) {
        retype(login->usernameField(), name);
        retype(login->passwordField(), password);
        QTest::mouseClick(login->loginBTN(), Qt::LeftButton);
        // The alert comes with the service's answer. If none comes in time the text stays null and
        // the caller's comparison fails, without last() being called on what may be an empty list.
        const bool answered = waitFor([&] { return !presenter.onScreen().isEmpty(); });
        const QString text = answered ? presenter.shown().last().message : QString();
        // The alert has to be dismissed before the next login, or that call's wait would end at
        // once on the old alert.
        presenter.answer(0);
        TestSupport::settle();
        return text;
    }
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }

    QuietPush push;
    LoginView* login = nullptr;
};
}  // namespace

TEST_F(LoginScreenTest, AConfiguredUserChangesToAnotherLoginAndAWrongPasswordChangesNothing) {
    // The screen opens with the current user's name filled in, which is why the helper retypes the
    // fields instead of adding to them.
    ASSERT_EQ(login->usernameField()->text(), "anna");

    EXPECT_EQ(logInAs("bruno", "pw-bruno"), qtTrId("LoginSuccess"));
    EXPECT_FALSE(login->isBusy());
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "bruno");
    EXPECT_EQ(User::savedUser()->password(), "pw-bruno");
    // Anna's marker of 41 says nothing about bruno's inbox, so the change of user starts it again
    // from 0.
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "0");
    EXPECT_TRUE(service.log().contains("e=bruno"));

    // A wrong password: the service refuses, and bruno's saved login stays in use.
    SettingsManager::writeValue("5", SettingsKeys::LastMirvoInDownload);
    EXPECT_EQ(logInAs("carla", "nope"), qtTrId("LoginFailed"));
    EXPECT_FALSE(login->isBusy());
    // The refused name must reach neither the user in memory nor the stored settings, so both are
    // checked.
    EXPECT_EQ(User::getInstance()->username(), "bruno");
    EXPECT_EQ(User::getInstance()->password(), "pw-bruno");
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "bruno");
    // The marker was set to 5 just before the refused login; a reset to 0 belongs to a successful
    // change only.
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "5");
}
