// Push registration, the device token request and the once-a-day warning about switched-off
// notifications.
#include <QDateTime>

#include <gtest/gtest.h>

#include "managers/PushManager.h"
#include "model/User.h"
#include "platform/Clock.h"
#include "platform/DeviceToken.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/PushService.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ExpectedFields.h"
#include "support/FakeTransport.h"
#include "support/SignedInUser.h"
#include "support/TestSupport.h"

namespace {
// Stands in for the platform service: it records the types passed to each registration and reports
// whatever a test puts in enabled. The handler is ignored, so nothing comes back through it.
class FakePushService : public PushService {
public:
    void registerForRemoteNotificationTypes(int types) override { registrations << types; }
    int enabledRemoteNotificationTypes() const override { return enabled; }
    void setHandler(RemoteNotificationHandler*) override {}

    QList<int> registrations;
    int enabled = RemoteNotificationTypeNone;
};

// Seconds since the epoch. The tests state their times relative to it and never read the real
// clock.
constexpr qint64 Now = 1'700'000'000;

class PushManagerTest : public ::testing::Test {
protected:
    // The signed-in user comes first, because the transport is borrowed from it.
    void SetUp() override {
        m_user = std::make_unique<SignedInUser>("anna", "pw", 5);
        m_transport = &m_user->transport();
        PushService::setCurrent(&m_push);
        AlertPresenter::setCurrent(&m_presenter);
        // The source reads m_now at every call, so a test moves the time by assigning to m_now.
        Clock::setSource([this] { return QDateTime::fromSecsSinceEpoch(m_now); });
    }
    void TearDown() override {
        m_presenter.setAnswerAtOnce(0);
        // Answers the alerts still open until none is left, while the presenter is still in place.
        while (m_presenter.answer(0)) {
        }
        // The current presenter and push service are members of this fixture and the clock source
        // captures it, so all three are taken out before the fixture goes away.
        AlertPresenter::setCurrent(nullptr);
        PushService::setCurrent(nullptr);
        Clock::setSource({});
        m_user.reset();
    }

    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }

    FakePushService m_push;
    HeadlessAlertPresenter m_presenter;
    std::unique_ptr<SignedInUser> m_user;
    FakeTransport* m_transport = nullptr;
    qint64 m_now = Now;
};

TEST_F(PushManagerTest, TheFirstRegistrationTurnsPushOnAndRingChosenRegistersNothing) {
    PushManager::registerForPushNotifications();
    EXPECT_EQ(setting(SettingsKeys::EnablePush), "1");
    EXPECT_EQ(setting(SettingsKeys::PushNotification), "1");
    // The fake records every call, so this also proves that there was just one registration.
    EXPECT_EQ(m_push.registrations, QList<int>({7}));

    // A stored "0" is a choice the second call must respect: it neither registers again nor turns
    // the setting back to "1".
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    PushManager::registerForPushNotifications();
    EXPECT_EQ(m_push.registrations.size(), 1);
    EXPECT_EQ(setting(SettingsKeys::PushNotification), "0");
}

TEST_F(PushManagerTest, SendsTheTokenAsItsDigitsScrambledAndNeverLogsIt) {
    QByteArray bytes;
    for (int i = 0; i < DeviceToken::kLength; ++i) {
        // The first bytes are 0a, 11 and 18, so the digits begin with a zero that must not get
        // lost.
        bytes.append(char(0x0a + i * 7));
    }
    const DeviceToken token(bytes);
    ASSERT_TRUE(token.description().startsWith('<'));
    LogCapture log;
    PushManager::didRegisterForRemoteNotificationsWithDeviceToken(token);
    ASSERT_EQ(m_transport->posts().size(), 1);
    expectFields(*m_transport->last().request, "aa",
                 {{"e", "anna"}, {"d", "pw", true}, {"t", token.hexText(), true}});
    EXPECT_EQ(m_transport->last().url.toString(), RequestManager::mainEndpoint());
    EXPECT_EQ(PushManager::tokenText("<0a1b2c3d 4e5f6071>"), "0a1b2c3d4e5f6071");
    // Looks for just the first eight digits, so that a shortened token in the log fails as well.
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(token.hexText().left(8))) << line.toStdString();
    }
    // Nothing answers the token request, and nothing breaks when it fails.
    m_transport->fail();
}

TEST_F(PushManagerTest, WarnsOfSwitchedOffNotificationsAtMostOnceADay) {
    struct Step {
        qint64 now;
        int enabled;
        bool shown;
    };
    // The steps build on each other, because each is measured against the time stored by the last
    // warning shown. Now - 100 lies 86501 seconds before the stored Now + 86401, more than a day,
    // so a clock set back does not silence the warning.
    const Step steps[] = {
        {Now, RemoteNotificationTypeNone, true},
        {Now + 86400, RemoteNotificationTypeNone, false},  // exactly a day: not yet
        {Now + 86401, RemoteNotificationTypeNone, true},
        {Now + 90000, RemoteNotificationTypeAlert, false},  // enabled: never
        {Now - 100, RemoteNotificationTypeNone, true},      // the stored time is over a day ahead
        {4102444800, RemoteNotificationTypeNone, true},     // past 2038
        {4102444800 + 3600, RemoteNotificationTypeNone, false},
    };
    qint64 stored = 0;
    for (const Step& step : steps) {
        m_now = step.now;
        m_push.enabled = step.enabled;
        m_presenter.clear();
        PushManager::disabledPushNotificationsAlert();
        ASSERT_EQ(m_presenter.shown().size(), step.shown ? 1 : 0) << step.now;
        if (step.shown) {
            EXPECT_EQ(m_presenter.shown().first().message, qtTrId("DisabledPushAlert"));
            // qtTrId returns the id itself when no translation is loaded, which would make the
            // comparison above pass on a bare key.
            EXPECT_NE(m_presenter.shown().first().message, "DisabledPushAlert");
            m_presenter.answer(0);
            stored = step.now;
        }
        // Checked after silent steps too: a warning that was not shown must leave the stored time
        // alone.
        EXPECT_EQ(setting(SettingsKeys::LastDisabledPushAlertTime), QString::number(stored));
    }
}

TEST_F(PushManagerTest, TheTokenAlsoRunsTheWarningFirst) {
    // The fake reports no enabled types by default, so the warning is due as soon as the token
    // arrives.
    PushManager::didRegisterForRemoteNotificationsWithDeviceToken(
        DeviceToken(QByteArray(DeviceToken::kLength, '\x01')));
    EXPECT_EQ(m_presenter.shown().size(), 1);
}
}  // namespace
