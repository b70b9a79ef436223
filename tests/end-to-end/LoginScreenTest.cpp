// The login screen against the local service, driven by input events: a configured user
// changes the credentials to another user's, and a wrong password leaves them as they were.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AlertQueue.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/PushService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "screens/setup/LoginView.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
constexpr int WaitMs = 15000;

class QuietPush : public PushService {
public:
    void registerForRemoteNotificationTypes(int) override {}
    int enabledRemoteNotificationTypes() const override { return 0; }
    void setHandler(RemoteNotificationHandler*) override {}
};

class LoginScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        RequestManager::reset();
        User::resetInstance();
        Animator::setInstant(true);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        PushService::setCurrent(&push);
        ASSERT_TRUE(service.start()) << service.errorString().toStdString();
        ASSERT_TRUE(service.addUser("anna", "pw-anna", "393331111111"));
        ASSERT_TRUE(service.addUser("bruno", "pw-bruno", "393332222222"));
        SettingsManager::writeValue(service.host(), SettingsKeys::MirvoDefaultHost);
        SettingsManager::writeValue(service.host(), SettingsKeys::MirvoOptionsHost);
        RequestManager::initHosts();
        SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
        SettingsManager::writeValue("41", SettingsKeys::LastMirvoInDownload);
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw-anna");
        User::saveUser();

        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        login = qobject_cast<LoginView*>(ScreenFactory::create("LoginView"));
        ASSERT_NE(login, nullptr);
        navigation->pushViewController(login, true);
        TestSupport::settle();
    }
    void TearDown() override {
        presenter.setAnswerAtOnce(0);
        while (presenter.answer(0)) {
        }
        delete navigation;
        TestSupport::settle();
        PushService::setCurrent(nullptr);
        AlertPresenter::setCurrent(nullptr);
        Animator::setInstant(false);
        RequestManager::reset();
        User::resetInstance();
    }

    // Replaces a field's text as a user does: select all, then type.
    static void retype(TextField* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Logs in with the typed credentials and waits for the answer's alert.
    QString logInAs(const QString& name, const QString& password) {
        retype(login->usernameField(), name);
        retype(login->passwordField(), password);
        QTest::mouseClick(login->loginBTN(), Qt::LeftButton);
        const bool answered = QTest::qWaitFor(
            [&] {
                Animator::finishAll();
                return !presenter.onScreen().isEmpty();
            },
            WaitMs);
        EXPECT_TRUE(answered) << service.log().toStdString();
        const QString text = answered ? presenter.shown().last().message : QString();
        presenter.answer(0);
        TestSupport::settle();
        return text;
    }
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }

    LocalService service;
    HeadlessAlertPresenter presenter;
    QuietPush push;
    PhoneWindow window;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
    LoginView* login = nullptr;
};
}  // namespace

TEST_F(LoginScreenTest, AConfiguredUserChangesToAnotherLoginAndAWrongPasswordChangesNothing) {
    ASSERT_EQ(login->usernameField()->text(), "anna");

    EXPECT_EQ(logInAs("bruno", "pw-bruno"), qtTrId("LoginSuccess"));
    EXPECT_FALSE(login->isBusy());
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "bruno");
    EXPECT_EQ(User::savedUser()->password(), "pw-bruno");
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "0");
    EXPECT_TRUE(service.log().contains("e=bruno"));

    // A wrong password: the service refuses, and bruno's saved login stays in use.
    SettingsManager::writeValue("5", SettingsKeys::LastMirvoInDownload);
    EXPECT_EQ(logInAs("carla", "nope"), qtTrId("LoginFailed"));
    EXPECT_FALSE(login->isBusy());
    EXPECT_EQ(User::getInstance()->username(), "bruno");
    EXPECT_EQ(User::getInstance()->password(), "pw-bruno");
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "bruno");
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "5");
}
