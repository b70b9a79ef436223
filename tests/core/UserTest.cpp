/*
 * Tests the signed-in user from the requests sent to what the replies leave behind: login,
 * registration and activation, the delegate callbacks, and the storage of name and password. A
 * fake transport records each post and lets the test answer or fail it, in any order, so nothing
 * touches a network. Settings and accounts live in a fresh database, and passwords in an in-memory
 * store that can be made unavailable. Several tests write to the database directly and must then
 * reset the settings cache, and the user instance, before reading through the classes again.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QTest>

#include "managers/MessageManager.h"
#include "managers/UserRequest.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/InMemoryCredentialStore.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/RecordingLoginDelegate.h"
#include "support/RecordingResponseDelegate.h"
#include "support/TestSupport.h"

namespace {
// A field as the test expects it: a scrambled one is compared with the scrambler's output for
// the text under the fixed random source.
struct Expected {
    QString name;
    QString value;
    bool scrambled = false;
};

class UserTest : public ::testing::Test {
protected:
    // The order matters: the static state is cleared first, then the store, the random source and
    // the transport are put in place, and only then is the user instance asked for and filled in.
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        RequestManager::reset();
        User::resetInstance();
        m_store = std::make_shared<InMemoryCredentialStore>();
        CredentialStore::setShared(m_store);
        // A constant source makes the scrambler repeatable, so a test can work out the expected
        // value by scrambling the same text itself.
        Request::setRandomSource([] { return 7u; });
        m_transport = FakeTransport::install();
        user()->setUsername("anna");
        user()->setPassword("s3cret pw");
        user()->setLoginDelegate(&m_delegate);
    }
    void TearDown() override {
        FakeTransport::uninstall();
        Request::setRandomSource({});
        // The user still points to m_delegate, which dies with the fixture, so the instance is
        // dropped here.
        User::resetInstance();
    }

    static User* user() { return User::getInstance(); }

    void expectLastFields(const QString& action, const QList<Expected>& expected) {
        const Request& request = *m_transport->last().request;
        EXPECT_EQ(request.action().value(), action);
        const QList<Field>& fields = request.dynamicFields();
        // The sizes must match before the loop, because it indexes both lists by the same counter.
        // The fields are compared by position, so a changed order fails as well.
        ASSERT_EQ(fields.size(), expected.size()) << action.toStdString();
        for (int i = 0; i < fields.size(); ++i) {
            const Expected& e = expected[i];
            EXPECT_EQ(fields[i].name(), e.name) << action.toStdString();
            EXPECT_EQ(fields[i].encrypted(), e.scrambled) << e.name.toStdString();
            EXPECT_EQ(fields[i].value(), e.scrambled ? Request::mirvoEncrypt(e.value) : e.value)
                << action.toStdString() << " " << e.name.toStdString();
        }
        EXPECT_TRUE(m_transport->last().url.toString().endsWith("/b.php"));
    }

    // Every value in the settings table, to show that no password is among them.
    static QStringList settingValues() {
        QStringList values;
        for (const SQLite::Row& row : SQLite::read("SELECT value FROM settings")) {
            values << row.value("value");
        }
        return values;
    }

    std::shared_ptr<FakeTransport> m_transport;
    std::shared_ptr<InMemoryCredentialStore> m_store;
    RecordingLoginDelegate m_delegate;
};

enum class Kind { Login, Registration, ActivationRequest, ActivationCode };

// The values typed here come back in the expected fields below. Both number forms, "3331234567"
// and "+39 333 1234567", are expected on the wire as 393331234567.
void start(Kind kind) {
    User* user = User::getInstance();
    switch (kind) {
        case Kind::Login:
            user->startLogin();
            break;
        case Kind::Registration:
            user->registerWithUsername("bruno", "3331234567", "b@example.com");
            break;
        case Kind::ActivationRequest:
            user->requestActivationCodeForNumber("+39 333 1234567");
            break;
        case Kind::ActivationCode:
            user->sendActivationCode("4711");
            break;
    }
}
}  // namespace

TEST_F(UserTest, RequestsCarryTheirFieldsInOrderAndTheLogLeavesSecretsOut) {
    LogCapture log;
    start(Kind::Login);
    expectLastFields("e", {{"d", "s3cret pw", true}, {"e", "anna"}});
    start(Kind::ActivationRequest);
    // The number is expected scrambled here, while a registration sends it as plain text.
    expectLastFields(
        "y", {{"d", "s3cret pw", true}, {"e", "anna"}, {"p", "3"}, {"n", "393331234567", true}});
    start(Kind::ActivationCode);
    // The activation code is scrambled but no password is sent along; "g" is 0 because the user
    // has one.
    expectLastFields("z", {{"e", "anna"}, {"p", "4711", true}, {"g", "0"}});
    // Repeatable scrambling allows a search for the exact text that was sent. The phone number is
    // looked for in its plain form.
    const QString scrambledPassword = Request::mirvoEncrypt("s3cret pw");
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(scrambledPassword)) << line.toStdString();
        EXPECT_FALSE(line.contains(Request::mirvoEncrypt("4711"))) << line.toStdString();
        EXPECT_FALSE(line.contains("393331234567")) << line.toStdString();
    }

    // Without a password the service is told to make one.
    for (const QString& password : {QString(), QString("")}) {
        user()->setPassword(password);
        start(Kind::ActivationCode);
        expectLastFields("z", {{"e", "anna"}, {"p", "4711", true}, {"g", "1"}});
    }
}

TEST_F(UserTest, RegistrationAlternatesItsTwoStages) {
    // No reply is given between the sends, so the stage must move on when a request is sent and
    // not when it is answered.
    const QString stages[] = {"0", "1", "0"};
    for (const QString& stage : stages) {
        start(Kind::Registration);
        expectLastFields(
            "w", {{"n", "393331234567"}, {"e", "bruno"}, {"m", "b@example.com"}, {"p", stage}});
    }
    // The third send was stage 0 again, which leaves the first step marked as done; the next would
    // be stage 1 without the reset below.
    EXPECT_TRUE(user()->regFirstStepDone());
    // The wizard starts a sign-up again from the first stage.
    user()->setRegFirstStepDone(false);
    start(Kind::Registration);
    EXPECT_EQ(m_transport->last().request->dynamicFields().last().value(), "0");
    // The name given is sent, not taken.
    EXPECT_EQ(user()->username(), "anna");
}

TEST_F(UserTest, EachOutcomeReachesTheCallbackOfItsKindOfRequest) {
    enum Outcome { Success, Refused, NoConnection };
    struct Case {
        Kind kind;
        Outcome outcome;
        QString call;
        QString logged;
    } cases[] = {
        {Kind::Login, Success, "loginSuccess", ""},
        {Kind::Login, Refused, "loginError 35", "Request error: 35"},
        {Kind::Login, NoConnection, "loginError 0", "Network error"},
        {Kind::ActivationCode, Success, "loginSuccess", ""},
        {Kind::ActivationCode, Refused, "loginError 35", "Request error: 35"},
        {Kind::Registration, Success, "registrationSuccess", ""},
        {Kind::Registration, Refused, "registrationFailed 35", "Request error: 35"},
        {Kind::Registration, NoConnection, "registrationFailed 0", "Network error"},
        {Kind::ActivationRequest, Success, "registrationSuccess", ""},
        {Kind::ActivationRequest, NoConnection, "registrationFailed 0", "Network error"},
    };
    for (const Case& c : cases) {
        m_delegate.calls.clear();
        LogCapture log;
        start(c.kind);
        if (c.outcome == NoConnection) {
            m_transport->fail();
        } else {
            m_transport->answer(c.outcome == Success ? "r=20" : "r=35");
        }
        EXPECT_EQ(m_delegate.calls, QStringList{c.call}) << c.call.toStdString();
        EXPECT_FALSE(user()->registration()) << c.call.toStdString();
        // An empty text means that the log is not checked for this case, not that it must be
        // empty.
        if (!c.logged.isEmpty()) {
            EXPECT_TRUE(log.contains(c.logged)) << c.call.toStdString();
        }
        // Registration mode ends with the reply: a login afterwards is answered as a login.
        start(Kind::Login);
        m_transport->answer("r=20");
        EXPECT_EQ(m_delegate.calls.last(), "loginSuccess");
    }
}

// The registration is post 0 and the login post 1, and they are answered in reverse. If the
// replies went by the user's current mode alone, the login's refusal would be reported as a failed
// registration.
TEST_F(UserTest, ALoginAndARegistrationInFlightTogetherAreNotCrossed) {
    start(Kind::Registration);
    EXPECT_TRUE(user()->registration());
    start(Kind::Login);
    m_transport->answer("r=35", 1);
    m_transport->answer("r=20", 0);
    EXPECT_EQ(m_delegate.calls, (QStringList{"loginError 35", "registrationSuccess"}));
}

TEST_F(UserTest, EachLoginAnswerNamesItsOwnRequestAndReachesItsOwnDelegate) {
    // The number returned by each call identifies that request and grows with each one; the
    // delegate receives it along with the outcome.
    const int first = user()->startLogin();
    RecordingLoginDelegate later;
    user()->setLoginDelegate(&later);
    const int code = user()->sendActivationCode("4711");
    const int second = user()->startLogin();
    EXPECT_LT(first, code);
    EXPECT_LT(code, second);
    // The newest answers first; each reaches the delegate its request was sent with.
    m_transport->answer("r=35", 2);
    m_transport->answer("r=20", 1);
    m_transport->fail(0);
    // Post 2 is the second login and post 1 the activation code, both sent after the delegate was
    // changed. Post 0 still belongs to the first delegate.
    EXPECT_EQ(later.calls, (QStringList{"loginError 35", "loginSuccess"}));
    EXPECT_EQ(later.requests, (QList<int>{second, code}));
    EXPECT_EQ(m_delegate.calls, QStringList{"loginError 0"});
    EXPECT_EQ(m_delegate.requests, QList<int>{first});
}

TEST_F(UserTest, ASuccessfulReplyStoresTheUsersNumberFreeMessagesAndCountryCode) {
    struct Case {
        QString reply;
        QString number;
        QString confirmationPending;
        QString freeSms;
        QString countryCode;
        QString formatted;  // a national number under the resulting default country code
    } cases[] = {
        {"r=20&p=393339876543&g=5&d=39", "393339876543", "0", "5", "0039", "393331234567"},
        {"r=20&d=41", QString(), QString(), QString(), "0041", "413331234567"},
        {"r=20&g=0", QString(), QString(), "0", QString(), "393331234567"},
        {"r=20", QString(), QString(), QString(), QString(), "393331234567"},
    };
    for (const Case& c : cases) {
        TestSupport::freshDatabase();
        // Without the row, a country code found afterwards can only come from the reply. The
        // statement goes round SettingsManager, so the cache has to be reset after it.
        SQLite::writeQuery("DELETE FROM settings WHERE name = 'default_country_code'");
        SettingsManager::resetCache();
        SettingsManager::writeValue("1", "confirmation_pending");
        m_delegate.calls.clear();
        start(Kind::ActivationRequest);
        m_transport->answer(c.reply.toUtf8());
        EXPECT_EQ(m_delegate.calls, QStringList{"registrationSuccess"});
        EXPECT_EQ(SettingsManager::readValueForKey("my_phone_number"), c.number)
            << c.reply.toStdString();
        // The flag goes from 1 to 0 only when the reply brings a number; the other replies leave
        // it alone.
        EXPECT_EQ(SettingsManager::readValueForKey("confirmation_pending"),
                  c.confirmationPending.isNull() ? QString("1") : c.confirmationPending);
        EXPECT_EQ(SettingsManager::readValueForKey("free_sms"), c.freeSms);
        // The code is stored with two zeros in front, so d=41 becomes 0041, and the national
        // number 3331234567 is then formatted as 413331234567.
        EXPECT_EQ(SettingsManager::readValueForKey("default_country_code"), c.countryCode);
        EXPECT_EQ(MirvoContact::create("3331234567")->formattedPhoneNumber(), c.formatted)
            << c.reply.toStdString();
    }
}

TEST_F(UserTest, FailuresStoreNothingAndAGoneDelegateIsNotReached) {
    SettingsManager::writeValue("1", "confirmation_pending");
    start(Kind::Login);
    // The refusal carries the same fields as a successful reply, to show that the code decides
    // whether they are stored.
    m_transport->answer("r=35&p=393339876543&g=5&d=41");
    EXPECT_TRUE(SettingsManager::readValueForKey("my_phone_number").isNull());
    EXPECT_EQ(SettingsManager::readValueForKey("confirmation_pending"), "1");
    EXPECT_TRUE(SettingsManager::readValueForKey("free_sms").isNull());

    auto gone = std::make_unique<RecordingLoginDelegate>();
    user()->setLoginDelegate(gone.get());
    start(Kind::Registration);
    // Deleted between the send and the reply. The user must notice this by itself, as nobody calls
    // setLoginDelegate again.
    gone.reset();
    m_transport->answer("r=20&g=7");
    EXPECT_EQ(user()->loginDelegate(), nullptr);
    // The reply's data is stored all the same.
    EXPECT_EQ(SettingsManager::readValueForKey("free_sms"), "7");
    EXPECT_FALSE(user()->registration());
}

TEST_F(UserTest, SavedUserComesBackWithThePasswordOnlyInTheCredentialStore) {
    // Two own-tier accounts and one of an operator's site.
    ASSERT_GE(SQLite::writeQuery("INSERT INTO accounts (id, name, username, service_id) VALUES"
                                 " (1, 'Classic', 'old', 3), (2, 'Standard', '', 4),"
                                 " (3, 'Operator', 'op', 12)"),
              0);
    // Drops the user set up by the fixture, so that savedUser has to load one from a database and
    // a store that hold no user yet.
    User::resetInstance();
    User* fresh = User::savedUser();
    EXPECT_TRUE(fresh->username().isNull());
    EXPECT_TRUE(fresh->password().isNull());

    fresh->setUsername("anna");
    fresh->setPassword("s3cret pw");
    User::saveUser();
    EXPECT_EQ(SettingsManager::readValueForKey("mirvo_username"), "anna");
    EXPECT_FALSE(settingValues().contains("s3cret pw"));
    EXPECT_TRUE(SettingsManager::readValueForKey("mirvo_password").isNull());
    EXPECT_EQ(m_store->get("mirvo_password").secret, "s3cret pw");
    const SQLite::Rows accounts = SQLite::read("SELECT id, username FROM accounts ORDER BY id");
    ASSERT_EQ(accounts.size(), 3);
    // Saving puts the name and password into both own-tier accounts, replacing "old" as well as
    // the empty name. The operator's account keeps its own name and gets no password.
    EXPECT_EQ(accounts[0].value("username"), "anna");
    EXPECT_EQ(accounts[1].value("username"), "anna");
    EXPECT_EQ(accounts[2].value("username"), "op");
    EXPECT_EQ(m_store->get("account/1").secret, "s3cret pw");
    EXPECT_EQ(m_store->get("account/2").secret, "s3cret pw");
    EXPECT_FALSE(m_store->contains("account/3"));

    // With the instance and the cache both gone, the values checked next must come from the table
    // and the credential store.
    User::resetInstance();
    SettingsManager::resetCache();
    User* loaded = User::savedUser();
    EXPECT_EQ(loaded, User::getInstance());
    EXPECT_EQ(loaded->username(), "anna");
    EXPECT_EQ(loaded->password(), "s3cret pw");
    EXPECT_FALSE(loaded->passwordUnknown());
}

TEST_F(UserTest, APasswordLeftInTheSettingsMovesIntoTheStore) {
    struct Case {
        QString legacy;
        bool storeAvailable;
        QString stored;  // already in the store
        QString password;
        bool rowStays;
    } cases[] = {
        {"old pw", true, QString(), "old pw", false},
        // The setting is the newer copy: an earlier version wrote nothing else.
        {"old pw", true, "older", "old pw", false},
        // An empty row is no password and does not hide the stored one.
        {"", true, "kept", "kept", false},
        {"", true, QString(), QString(), false},
        // The store cannot take it: the row stays the one copy.
        {"old pw", false, QString(), "old pw", true},
    };
    for (const Case& c : cases) {
        TestSupport::freshDatabase();
        m_store = std::make_shared<InMemoryCredentialStore>();
        CredentialStore::setShared(m_store);
        if (!c.stored.isNull()) {
            m_store->set("mirvo_password", c.stored);
        }
        // Switched after the store has been filled, so that a password meant to be there already
        // is in place before the store may become unreachable.
        m_store->setAvailable(c.storeAvailable);
        // Written by SQL as an older setting would be found; the cache and the instance are reset
        // afterwards so that savedUser sees the row.
        SQLite::writeQuery("INSERT INTO settings VALUES ('mirvo_password', ?1)", {c.legacy});
        SettingsManager::resetCache();
        User::resetInstance();

        User* user = User::savedUser();
        EXPECT_EQ(user->password(), c.password) << c.legacy.toStdString();
        // QString treats null and empty as equal in a comparison, so whether the password is null
        // is checked separately.
        EXPECT_EQ(user->password().isNull(), c.password.isNull()) << c.legacy.toStdString();
        // Makes the next read go to the table, which shows whether the row was really deleted
        // there.
        SettingsManager::resetCache();
        EXPECT_EQ(!SettingsManager::readValueForKey("mirvo_password").isNull(), c.rowStays)
            << c.legacy.toStdString();
        m_store->setAvailable(true);
        if (!c.rowStays && !c.legacy.isEmpty()) {
            EXPECT_EQ(m_store->get("mirvo_password").secret, c.legacy);
        }
    }
}

TEST_F(UserTest, AStoreThatCannotBeReadIsNeverOverwrittenWithAnEmptyPassword) {
    ASSERT_GE(SQLite::writeQuery("INSERT INTO accounts (id, name, username, service_id) VALUES"
                                 " (1, 'Classic', 'anna', 3)"),
              0);
    m_store->set("mirvo_password", "stored pw");
    m_store->set("account/1", "stored pw");
    SettingsManager::writeValue("anna", "mirvo_username");
    // The store fails while the user is being loaded. The password is then empty but marked as
    // unknown, which is not the same as having none.
    m_store->setAvailable(false);
    User::resetInstance();
    User* user = User::savedUser();
    EXPECT_TRUE(user->passwordUnknown());
    EXPECT_EQ(user->username(), "anna");
    EXPECT_TRUE(user->password().isEmpty());

    // The user name is saved, to the own-tier accounts too; only the password is not.
    user->setUsername("anna2");
    // The store works again before the save, so a write would succeed. What must hold it back is
    // the user's own note that the password was never read.
    m_store->setAvailable(true);
    User::saveUser();
    EXPECT_EQ(m_store->get("mirvo_password").secret, "stored pw");
    EXPECT_EQ(m_store->get("account/1").secret, "stored pw");
    EXPECT_EQ(SettingsManager::readValueForKey("mirvo_username"), "anna2");
    EXPECT_EQ(SQLite::read("SELECT username FROM accounts WHERE id = 1").first().value("username"),
              "anna2");

    // A password typed again is known, and saved.
    user->setPassword("new pw");
    EXPECT_FALSE(user->passwordUnknown());
    User::saveUser();
    EXPECT_EQ(m_store->get("mirvo_password").secret, "new pw");
    EXPECT_EQ(m_store->get("account/1").secret, "new pw");
}

namespace {
// Notes just the outcome of a message, because the test below asks whether the result was reported
// once and was not a success.
class SendRecorder : public QObject, public MessageSendingDelegate {
public:
    void messageSent(const Response&, const QString&) override { calls << "sent"; }
    void messageError(int code) override { calls << QString("error %1").arg(code); }
    QStringList calls;
};
}  // namespace

TEST_F(UserTest, NoRequestGoesOutWithAnEmptyPasswordInPlaceOfTheStoredOne) {
    m_store->set("mirvo_password", "stored pw");
    SettingsManager::writeValue("anna", "mirvo_username");
    // The user is loaded while the store is unavailable, so it has a name but an unknown password
    // when the requests are tried.
    m_store->setAvailable(false);
    User::resetInstance();
    User* user = User::savedUser();
    user->setLoginDelegate(&m_delegate);
    ASSERT_TRUE(user->passwordUnknown());
    LogCapture log;

    // Three routes are tried one after the other: the user's own login, a request handed straight
    // to RequestManager, and a message sent with an account.
    user->startLogin();
    auto delegate = std::make_shared<RecordingResponseDelegate>();
    auto request = UserRequest::create(RequestAction::InboxDownload);
    request->setResponseDelegate(delegate);
    RequestManager::sendRequest(request);
    // The message's own account password could not be read either.
    auto service = std::make_shared<Service>();
    service->setSId(12);
    service->setOptionals("u&p");
    service->setMaxLength(160);
    auto account = std::make_shared<Account>();
    account->setService(service);
    account->setPasswordUnavailable(true);
    auto message = Message::create();
    message->setAccount(account);
    message->setReceivers({MirvoContact::create("+393331234567")});
    message->setContent("hello");
    SendRecorder sender;
    MessageManager::sendMessage(message, &sender);

    EXPECT_TRUE(m_transport->posts().isEmpty());
    // The failures are reported later, from the event loop, which qWaitFor keeps running until all
    // three listeners have heard something or its time is up.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !m_delegate.calls.isEmpty() && delegate->reports() > 0 && !sender.calls.isEmpty();
    }));
    // Asked again because a post could also have gone out while the event loop was running.
    EXPECT_TRUE(m_transport->posts().isEmpty());
    EXPECT_EQ(m_delegate.calls.size(), 1);
    EXPECT_FALSE(m_delegate.calls.contains("loginSuccess"));
    EXPECT_EQ(delegate->errors, 1);
    EXPECT_EQ(sender.calls.size(), 1);
    EXPECT_FALSE(sender.calls.contains("sent"));
    EXPECT_TRUE(log.contains("Request not sent"));

    // A password typed again is known: the requests go out with it.
    user->setPassword("typed pw");
    user->startLogin();
    // Exactly one post: the new login goes out and the three held back earlier are not sent after
    // it.
    ASSERT_EQ(m_transport->posts().size(), 1);
    // The password is the first field of a login, so this shows that the newly typed one is used
    // and not the stored one.
    EXPECT_EQ(m_transport->last().request->dynamicFields().first().value(),
              Request::mirvoEncrypt("typed pw"));
}
