// The managers' requests through the network to the local service: the service list, credit
// and its transfer, and a connection test on the endpoints the service list set.
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/CreditManager.h"
#include "managers/NetworkManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/ServiceExchangeTest.h"
#include "support/TestSupport.h"

namespace {
// The managers get the fixture's recorder as their delegate, and the test spins the event loop
// until the expected number of callbacks is in. The recorder turns each callback into a short
// text, so a whole exchange is compared as one list of strings. Set-up signs in as the first of
// two users and points the options host at a dead port, which lets a test tell endpoints set by
// the service list from those set at the start.
constexpr int ReplyWaitMs = 15000;

// One object serves three delegate interfaces, so answers from different managers land in one list
// in the order they arrive.
class Recorder : public QObject,
                 public ServicesUpdateDelegate,
                 public CreditDelegate,
                 public NetTestDelegate {
public:
    void servicesUpdateSuccess() override { calls << "updated"; }
    void servicesUpdateError(int code) override { calls << QString("update error %1").arg(code); }
    void creditValue(const QString& credit) override { calls << "credit " + credit; }
    void creditMoveSuccessWithRemaining(double remaining) override {
        // arg() writes a double in its shortest form: 1.5 becomes "1.5", not "1.50".
        calls << QString("moved, left %1").arg(remaining);
    }
    void creditMoveError(int code, double credit) override {
        // The credit that comes with a refusal is dropped; only the code is compared.
        calls << QString("move error %1").arg(code);
    }
    void testSuccess() override { calls << "test ok"; }
    void testError() override { calls << "test error"; }
    QStringList calls;
};

class RequestsExchangeTest : public ServiceExchangeTest {
protected:
    void SetUp() override {
        ServiceExchangeTest::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the set-up would go on without its service.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_service.addUser("anna", "pw-anna", "393331111111", "2.00"));
        ASSERT_TRUE(m_service.addUser("bruno", "pw-bruno", "393332222222", ""));
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw-anna");
        // Nothing listens there: only the service list can make the second endpoint work.
        SettingsManager::writeValue("127.0.0.1:1", SettingsKeys::MirvoOptionsHost);
        // Must follow the write above, because the hosts are taken from the settings.
        RequestManager::initHosts();
    }

    // The count is the total since the test began, not the number of new calls, hence 1, 2, 3 in a
    // row. A timeout records a failure with the service's log and lets the test go on.
    void waitForCalls(int count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_recorder.calls.size() >= count; }, ReplyWaitMs))
            << m_service.log().toStdString();
    }

    Recorder m_recorder;
};

TEST_F(RequestsExchangeTest, TheServiceListUpdatesServicesHostsAndPrefixes) {
    SettingsManager::writeValue("", SettingsKeys::PrefixList);
    MirvoContact::initPrefixList();
    // Shows that the number is invalid without prefixes, so its validity further down must come
    // from the update.
    ASSERT_FALSE(MirvoContact::create("+393331234567")->hasValidPhoneNumber());

    AccountManager::updateServiceListWithDelegate(&m_recorder);
    waitForCalls(1);
    EXPECT_EQ(m_recorder.calls, QStringList({"updated"}));
    EXPECT_EQ(AccountManager::serviceList().size(), 5);
    ASSERT_TRUE(AccountManager::serviceWithId(14));
    EXPECT_EQ(AccountManager::serviceWithId(14)->optionals(), "u&p&b&f");
    EXPECT_TRUE(AccountManager::accountWithServiceId(3));
    EXPECT_TRUE(AccountManager::accountWithServiceId(4));
    EXPECT_EQ(AccountManager::socialServiceList().size(), 2);
    const QString endpoint = QString("http://%1/b.php").arg(m_service.host());
    EXPECT_EQ(RequestManager::mainEndpoint(), endpoint);
    EXPECT_EQ(RequestManager::optionalEndpoint(), endpoint);
    EXPECT_TRUE(MirvoContact::create("+393331234567")->hasValidPhoneNumber());
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastVersion), "2421");
}

TEST_F(RequestsExchangeTest, ReadsAndMovesCredit) {
    CreditManager::getCreditWithDelegate(&m_recorder);
    waitForCalls(1);
    // Waits for each answer before the next move, as the credit carries over: 2.00 less 0.5 leaves
    // 1.5, and 5 is then too much, which gives code 110.
    CreditManager::moveCreditForUser(*MirvoContact::create("+393332222222"), "0.5", &m_recorder);
    waitForCalls(2);
    CreditManager::moveCreditForUser(*MirvoContact::create("+393332222222"), "5", &m_recorder);
    waitForCalls(3);
    EXPECT_EQ(m_recorder.calls,
              QStringList({"credit Your credit: 2,00 euro", "moved, left 1.5", "move error 110"}));
}

TEST_F(RequestsExchangeTest, AWrongPasswordReachesTheDelegateAsItsCode) {
    User::getInstance()->setPassword("wrong");
    const int shipped = AccountManager::serviceList().size();
    AccountManager::updateServiceListWithDelegate(&m_recorder);
    NetworkManager tester;
    tester.startNetworkTestWithView(&m_recorder);
    waitForCalls(2);
    // Two requests are under way together and may be answered in either order; sorting makes the
    // comparison independent of it.
    m_recorder.calls.sort();
    EXPECT_EQ(m_recorder.calls, QStringList({"test ok", "update error 35"}));
    // Nothing stored from a refusal.
    EXPECT_EQ(AccountManager::serviceList().size(), shipped);
    EXPECT_NE(SettingsManager::readValueForKey(SettingsKeys::LastVersion), "2421");
}
}  // namespace
