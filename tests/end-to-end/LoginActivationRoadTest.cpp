// From the login screen of a configured client, a login refused because the number is not yet
// confirmed (63) opens the wizard's activation page; the confirmed code ends the wizard without
// the service-list update, back on the main screen. Driven by input events against the local
// service.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/setup/LoginView.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadStackTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Starts each test as a fully set-up client signed in as anna, with the login screen already on
// top of the main screen. Only the service knows carla, so whatever the client holds about her at
// the end came through the login and the wizard.
class LoginActivationRoadTest : public RoadStackTest {
protected:
    void SetUp() override {
        RoadStackTest::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the failure has to
        // be checked again here before going on.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addUser("anna", "393331111111"));
        // Carla signed up elsewhere and never confirmed her number.
        ASSERT_TRUE(service.addUser("carla", "pw-carla", "393331112222", {}, {}, false));
        TestSupport::freshDatabase();
        // The host is stored before initHosts runs, and after freshDatabase, which would otherwise
        // discard it.
        SettingsManager::writeValue(service.host(), SettingsKeys::MirvoDefaultHost);
        RequestManager::initHosts();
        SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
        signIn("anna");
        User::saveUser();
        showStack();
        login = qobject_cast<LoginView*>(pushScreen("LoginView", true));
        ASSERT_NE(login, nullptr);
    }
    // The page changes only once the service has answered, so the top controller is looked up
    // again on each poll.
    bool onPage(const QString& nib) {
        return waitFor([&] { return navigation->topViewController()->nibName() == nib; });
    }
    // Gives the view of whatever is on top at the moment of the call, so it has to be called after
    // onPage has confirmed the page.
    QWidget* page() const { return navigation->topViewController()->view(); }

    LoginView* login = nullptr;
};

TEST_F(LoginActivationRoadTest, ACodeConfirmedAfterALoginRefusedWith63EndsOnTheMainScreen) {
    retype(login->usernameField(), "carla");
    retype(login->passwordField(), "pw-carla");
    QTest::mouseClick(login->loginBTN(), Qt::LeftButton);
    ASSERT_TRUE(onPage("WizardActivationStep_2"));
    // The refusal takes the finished wizard from 6 back to 3 and marks that it was entered from
    // the login; both values are put back at the end.
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardStatus), "3");
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardFromLogin), "1");

    retype(ViewTag::find<TextField>(page(), 119), "+393331112222");
    QTest::mouseClick(ViewTag::find<QPushButton>(page(), 120), Qt::LeftButton);
    ASSERT_TRUE(onPage("WizardConfirmStep_2"));
    const QString code = service.activationCode("carla");
    ASSERT_EQ(code.size(), 6);
    retype(ViewTag::find<TextField>(page(), 106), code);
    // Counted just before the last click, so that only an update caused by the confirmation itself
    // can change the number.
    const int updatesBefore = int(service.log().count("a=o&"));
    QTest::mouseClick(ViewTag::find<QPushButton>(page(), 107), Qt::LeftButton);
    // Compares pointers: the wizard has to return to the main screen that was already there, not
    // to a new one.
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == root; }));

    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardStatus), "6");
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardFromLogin), "0");
    EXPECT_EQ(service.log().count("a=o&"), updatesBefore) << "no service-list update";
    // Plain alerts are allowed on the way; only an action sheet fails the test.
    for (const HeadlessAlertPresenter::Shown& shown : presenter.shown()) {
        EXPECT_FALSE(shown.actionSheet)
            << "no address-book question: " << shown.title.toStdString();
    }
    EXPECT_EQ(User::savedUser()->username(), "carla");
    // The code typed on the confirmation page must not take the place of the password typed at the
    // login.
    EXPECT_EQ(User::getInstance()->password(), "pw-carla") << "her own password stays";
}
}  // namespace
