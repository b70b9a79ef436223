// The notification status and settings requests, at start-up, for a screen and for the
// wizard's push manager.
#include <QObject>

#include <gtest/gtest.h>

#include "managers/MirvoInManager.h"
#include "managers/NotificationType.h"
#include "managers/PushManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ExpectedFields.h"
#include "support/FakeTransport.h"
#include "support/SignedInUser.h"
#include "support/TestSupport.h"

namespace {
// Writes each callback down as text, so one comparison of the list checks which call came, with
// what value and how often.
class StatusRecorder : public QObject, public NotificationStatusDelegate {
public:
    void notificationStatusUpdate(const Response& response) override {
        calls << "update " + response.fieldValueForKey("n");
    }
    void notificationStatusError(int code) override { calls << QString("error %1").arg(code); }
    QStringList calls;
};

// Must match the name and password of the user signed in by SetUp.
const QList<ExpectedField> SignedBy = {{"e", "anna"}, {"d", "pw", true}};
// A status reply with all three forms of a number: switched on (p_s0=1), switched off (p_s1=0) and
// without a p_s value. The last one counts as on, as activeOfThree shows.
const QByteArray ThreeNumbers =
    "r=20&o=390200000001&s=390200000002&n=1"
    "&p_n0=393331111111&p_a0=1&p_s0=1"
    "&p_n1=393332222222&p_a1=2&p_s1=0"
    "&p_n2=393333333333&p_a2=3";

class NotificationRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user owns the fake transport. The plain pointer below is valid only until TearDown
        // lets the user go.
        m_user = std::make_unique<SignedInUser>("anna", "pw", 13);
        m_transport = &m_user->transport();
    }
    void TearDown() override { m_user.reset(); }

    // Refers to the latest request sent. The next post makes it another one, so check the fields
    // before causing further requests.
    const Request& last() const { return *m_transport->last().request; }
    // The fields in the order they are expected: the user, the two service numbers, the list of
    // numbers and the type last.
    static QList<ExpectedField> settingsFields(const QList<ExpectedField>& numbers,
                                               const char* type) {
        return SignedBy + QList<ExpectedField>{{"s", "390200000002"}, {"o", "390200000001"}} +
               numbers + QList<ExpectedField>{{"n", type}};
    }
    // The number that is switched off is left out and the rest are numbered anew: the third one of
    // the reply becomes p[1], with "1" filled in for its missing p_s value.
    static QList<ExpectedField> activeOfThree() {
        return {{"p[0][n]", "393331111111"}, {"p[0][a]", "1"}, {"p[0][s]", "1"},
                {"p[1][n]", "393333333333"}, {"p[1][a]", "3"}, {"p[1][s]", "1"}};
    }

    std::unique_ptr<SignedInUser> m_user;
    FakeTransport* m_transport = nullptr;
    StatusRecorder m_recorder;
};

TEST_F(NotificationRequestsTest, TheStatusRequestReportsToItsScreen) {
    struct Case {
        QByteArray reply;
        QString call;
    };
    // An empty reply stands for a failed connection, which the screen sees as error 0; a refusal
    // passes on its own code, here 37.
    const Case cases[] = {{ThreeNumbers, "update 1"}, {"r=37", "error 37"}, {"", "error 0"}};
    for (const Case& c : cases) {
        // The recorder serves all cases, so calls from the one before have to go first.
        m_recorder.calls.clear();
        ASSERT_TRUE(MirvoInManager::requestNotificationStatusWithDelegate(&m_recorder));
        expectFields(last(), "t", SignedBy);
        EXPECT_EQ(m_transport->last().url.toString(), RequestManager::mainEndpoint());
        c.reply.isEmpty() ? m_transport->fail() : m_transport->answer(c.reply);
        EXPECT_EQ(m_recorder.calls, QStringList({c.call}));
    }
    // A screen's status request never sends settings by itself.
    EXPECT_EQ(m_transport->posts().size(), 3);
}

TEST_F(NotificationRequestsTest, TheSettingsGoOutWithTheTypeWrittenAtOnce) {
    // Two numbers but only one retry value: values are matched by position, and the second number
    // is sent with an empty one. The leading plus sign is taken off.
    MirvoInManager::updateNotificationStatusWithNumberList({"+393331111111", "+393332222222"},
                                                           {"2"}, "390200000001", "390200000002",
                                                           NotificationTypeRing);
    expectFields(last(), "u",
                 settingsFields({{"p[0][n]", "393331111111"},
                                 {"p[0][a]", "2"},
                                 {"p[0][s]", "1"},
                                 {"p[1][n]", "393332222222"},
                                 {"p[1][a]", ""},  // no retry value of its own
                                 {"p[1][s]", "1"}},
                                "0"));
    // Read before any answer has come, so the setting is written when the request goes out and not
    // when it succeeds.
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), "0");
    m_transport->fail();  // a refused change leaves the setting as requested
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), "0");
}

// The type sent back is the one asked for, not the one in the reply: ThreeNumbers says n=1, yet
// the ring case must send "0". The stored setting follows the type that was sent.
TEST_F(NotificationRequestsTest, AStatusReplySendsItsActiveNumbersBackWithTheType) {
    struct Case {
        const char* what;
        std::function<void()> ask;
        const char* type;
    };
    // One of the cases captures it by reference, so it has to live as long as the list.
    PushManager pushManager;
    const Case cases[] = {
        {"start-up, push", [] { MirvoInManager::requestStartupNotificationStatus(true); }, "1"},
        {"start-up, ring", [] { MirvoInManager::requestStartupNotificationStatus(false); }, "0"},
        {"wizard", [&] { pushManager.updateNotificationStatus(NotificationTypePush); }, "1"},
    };
    for (const Case& c : cases) {
        c.ask();
        expectFields(last(), "t", SignedBy, c.what);
        // Answering the status request is what sends the settings request, so the last request is
        // now a different one.
        m_transport->answer(ThreeNumbers);
        expectFields(last(), "u", settingsFields(activeOfThree(), c.type), c.what);
        EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), c.type);

        // No number listed, a refusal or a failed connection: no settings request.
        const int posts = m_transport->posts().size();
        // Each of the three rounds may add its status request and nothing else, which gives the
        // expected posts + 3.
        for (const QByteArray& reply :
             {QByteArray("r=20&o=1&s=2&n=1"), QByteArray("r=37"), QByteArray()}) {
            c.ask();
            reply.isEmpty() ? m_transport->fail() : m_transport->answer(reply);
        }
        EXPECT_EQ(m_transport->posts().size(), posts + 3) << c.what;
    }
}

TEST_F(NotificationRequestsTest, RingSettingsNeedTheUsersOwnNumber) {
    // Without a stored number there is nothing to send: the call gives back null and no request
    // goes out.
    EXPECT_EQ(MirvoInManager::editRingsSettingsWithRings(3, 2), nullptr);
    EXPECT_TRUE(m_transport->posts().isEmpty());
    SettingsManager::writeValue("393339999999", SettingsKeys::MyPhoneNumber);
    // With the number stored, it fills both service fields and the single list entry. The first
    // argument, 3, goes out as b and the second, 2, as a.
    ASSERT_TRUE(MirvoInManager::editRingsSettingsWithRings(3, 2));
    expectFields(last(), "u",
                 SignedBy + QList<ExpectedField>{{"s", "393339999999"},
                                                 {"o", "393339999999"},
                                                 {"p[0][n]", "393339999999"},
                                                 {"p[0][b]", "3"},
                                                 {"p[0][a]", "2"}});
}
}  // namespace
