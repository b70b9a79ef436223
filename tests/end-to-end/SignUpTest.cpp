// A new user signs up through the User, receives the activation code, activates the number and
// logs in, against the local service.
#include <QTest>

#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "model/User.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/RecordingLoginDelegate.h"
#include "support/ServiceExchangeTest.h"
#include "support/TestSupport.h"
#include "support/UserSignUp.h"

namespace {
constexpr int ReplyWaitMs = 15000;

class SignUpTest : public ServiceExchangeTest {
protected:
    void SetUp() override {
        ServiceExchangeTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        User::getInstance()->setLoginDelegate(&m_delegate);
    }

    // Runs one request of the User and gives the callback it got.
    QString run(const std::function<void()>& start) {
        m_delegate.calls.clear();
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_delegate.calls.isEmpty(); }, ReplyWaitMs))
            << m_service.log().toStdString();
        return m_delegate.calls.value(0);
    }

    RecordingLoginDelegate m_delegate;
};

TEST_F(SignUpTest, RegisterReceiveTheCodeActivateAndLogIn) {
    User* user = User::getInstance();
    const auto signUp = [user] {
        user->registerWithUsername("bruno", "+39 333 9999999", "bruno@example.com");
    };
    user->setUsername("bruno");
    // The first stage checks the details, the second signs up and texts the code.
    EXPECT_EQ(run(signUp), "registrationSuccess");
    EXPECT_TRUE(UserSignUp::lastCodeTextedTo(m_service, "393339999999").isEmpty());
    EXPECT_EQ(run(signUp), "registrationSuccess");
    const QString code = UserSignUp::lastCodeTextedTo(m_service, "393339999999");
    ASSERT_FALSE(code.isEmpty()) << m_service.log().toStdString();

    // A user without a password activates with the code, which becomes the password.
    EXPECT_TRUE(user->password().isEmpty());
    EXPECT_EQ(run([user] { user->sendActivationCode("000000x"); }), "loginError 171");
    EXPECT_EQ(run([user, code] { user->sendActivationCode(code); }), "loginSuccess");
    user->setPassword(code);
    EXPECT_EQ(SettingsManager::readValueForKey("my_phone_number"), "393339999999");
    EXPECT_EQ(SettingsManager::readValueForKey("free_sms"), "5");

    SettingsManager::writeValue("", "my_phone_number");
    EXPECT_EQ(run([user] { user->startLogin(); }), "loginSuccess");
    EXPECT_EQ(SettingsManager::readValueForKey("my_phone_number"), "393339999999");
    user->setPassword("not the code");
    EXPECT_EQ(run([user] { user->startLogin(); }), "loginError 35");
    // The name is taken now.
    EXPECT_EQ(run(signUp), "registrationFailed 55");
}

TEST_F(SignUpTest, ALoginWaitingForActivationAsksForANewCode) {
    ASSERT_TRUE(m_service.addUser("anna", "Secret-word", "393331111111", "", "2", false));
    User* user = User::getInstance();
    user->setUsername("anna");
    user->setPassword("Secret-word");
    EXPECT_EQ(run([user] { user->startLogin(); }), "loginError 63");
    EXPECT_EQ(run([user] { user->requestActivationCodeForNumber("3334444444"); }),
              "registrationSuccess");
    const QString code = UserSignUp::lastCodeTextedTo(m_service, "393334444444");
    ASSERT_FALSE(code.isEmpty()) << m_service.log().toStdString();
    EXPECT_EQ(run([user, code] { user->sendActivationCode(code); }), "loginSuccess");
    EXPECT_EQ(SettingsManager::readValueForKey("my_phone_number"), "393334444444");
    EXPECT_EQ(run([user] { user->startLogin(); }), "loginSuccess");
    // The code is the text of a message, never a scrambled field in the log.
    EXPECT_FALSE(m_service.log().contains("Secret-word"));
}

TEST_F(SignUpTest, ASignedUpUserIsSavedAndLogsInAgainAfterARestart) {
    QString failure;
    ASSERT_TRUE(
        UserSignUp::signUpAndLogIn(m_service, "carla", "3335550000", "carla@example.com", &failure))
        << failure.toStdString();
    const QString password = User::getInstance()->password();
    User::saveUser();

    // The next start of the client loads the saved user.
    User::resetInstance();
    User* user = User::savedUser();
    EXPECT_EQ(user->username(), "carla");
    EXPECT_EQ(user->password(), password);
    user->setLoginDelegate(&m_delegate);
    EXPECT_EQ(run([user] { user->startLogin(); }), "loginSuccess");
    EXPECT_EQ(SettingsManager::readValueForKey("my_phone_number"), "393335550000");
}
}  // namespace
