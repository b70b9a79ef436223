/*
 * Follows a download from the reply text to the stored messages. A reply is parsed into a
 * Response, MirvoInManager turns its numbered fields into an Inbox of messages and markers without
 * storing anything, and saveInbox() then writes the lot or nothing. The tests cover dates,
 * senders, damaged fields and control characters, then the saving, the choice of the receiving
 * account and the authorisation requests. The fixture replaces the clock and the address book, and
 * its user and account must share the username "anna" for messages to be given account 7.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/User.h"
#include "platform/Badge.h"
#include "platform/Clock.h"
#include "platform/InMemoryAddressBook.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

namespace {
class InboxReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        // The receiving account is cached across tests, so it is dropped before this test's
        // account row is read.
        MirvoInManager::resetMirvoInAccount();
        m_book = std::make_shared<InMemoryAddressBook>();
        AddressBook::setFactory([book = m_book] { return book; });
        // The source reads m_now at each call, so a test can move the device's clock by assigning
        // to it.
        Clock::setSource([this] { return m_now; });
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) "
            "VALUES (7, 'Mirvo Standard', 'anna', 4)");
        Badge::setNumber(0);
    }
    void TearDown() override {
        AddressBook::setFactory({});
        // The clock source holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        Clock::setSource({});
        MirvoInManager::resetMirvoInAccount();
        User::resetInstance();
        MirvoContact::resetClassState();
    }

    // Reads a raw reply without saving it. Tests that need stored rows pass the result to
    // saveInbox().
    static MirvoInManager::Inbox read(const QString& reply) {
        return MirvoInManager::messageListFromResponse(Response::responseFromString(reply));
    }
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }
    // The statement must name its result n and return a row, since the first one is taken
    // unchecked.
    static int count(const QString& statement) {
        return SQLite::read(statement).first().value("n").toInt();
    }

    std::shared_ptr<InMemoryAddressBook> m_book;
    QDateTime m_now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
};

// Writes the callbacks of both interfaces into one list, so that a test can check their order as
// well as their codes.
class RecordingAuthDelegate : public QObject,
                              public AuthRequestDelegate,
                              public NotificationStatusDelegate {
public:
    void authRequestSuccess(const Response&) override { calls << "auth ok"; }
    void authRequestError(int code) override { calls << QString("auth %1").arg(code); }
    void notificationStatusUpdate(const Response&) override { calls << "status ok"; }
    void notificationStatusError(int code) override { calls << QString("status %1").arg(code); }
    QStringList calls;
};
}  // namespace

TEST_F(InboxReaderTest, DatesMoveFromTheServiceClockToTheDevices) {
    const qint64 now = m_now.toSecsSinceEpoch();
    MirvoInManager::Inbox inbox = read(QString("r=20&t=%1&m_b0=hi&m_t0=1000").arg(now - 60));
    ASSERT_EQ(inbox.messages.size(), 1);
    // The service's clock is 60 seconds behind the device's, so 1000 becomes 1060. Without a t
    // field, as in the next reply, there is nothing to compare and the time stays.
    EXPECT_EQ(inbox.messages.first()->date().toSecsSinceEpoch(), 1060);
    inbox = read("r=20&m_b0=hi&m_t0=1000");
    EXPECT_EQ(inbox.messages.first()->date().toSecsSinceEpoch(), 1000);

    // Past 2038 on both clocks: the service's time and the message's are 64-bit values.
    m_now = QDateTime::fromSecsSinceEpoch(4'102'444'800, Qt::UTC);  // 2100-01-01
    inbox = read("r=20&t=4102444700&m_b0=hi&m_t0=4102444000");
    ASSERT_EQ(inbox.messages.size(), 1);
    // The device is 100 seconds ahead of the service, so 4102444000 becomes 4102444100.
    EXPECT_EQ(inbox.messages.first()->date().toSecsSinceEpoch(), 4102444100);
    inbox = read("r=20&m_b0=hi&m_t0=4102444000");
    EXPECT_EQ(inbox.messages.first()->date().toSecsSinceEpoch(), 4102444000);
}

// A time that makes no date from 1970 to the year 9999 is taken as the time of the download,
// with a line in the log; the ends of that range are kept.
TEST_F(InboxReaderTest, ATimeOutOfRangeIsTakenAsTheTimeOfTheDownload) {
    const qint64 now = m_now.toSecsSinceEpoch();
    // The range is checked after the move between clocks. With t 100 seconds ahead of the device,
    // a message time of 50 becomes -50, which is before 1970, so the download time is used. An
    // unreadable t has the same effect even when the message's own time is good.
    struct Case {
        const char* what;
        QString reply;
        qint64 expected;  // seconds since 1970
        bool logged;
    } cases[] = {
        {"milliseconds beyond 64 bits", "r=20&m_b0=hi&m_t0=41024440000244400", now, true},
        {"digits beyond 64 bits", "r=20&m_b0=hi&m_t0=99999999999999999999999", now, true},
        {"before 1970", "r=20&m_b0=hi&m_t0=-1", now, true},
        {"far before 1970", "r=20&m_b0=hi&m_t0=-9223372036854775808", now, true},
        {"the year 10000", "r=20&m_b0=hi&m_t0=253402300800", now, true},
        {"before 1970 on the device's clock", QString("r=20&t=%1&m_b0=hi&m_t0=50").arg(now + 100),
         now, true},
        {"a service clock beyond 64 bits", "r=20&t=-99999999999999999999&m_b0=hi&m_t0=5", now,
         true},
        {"the last second of 9999", "r=20&m_b0=hi&m_t0=253402300799", 253402300799, false},
        {"the first second of 1970", "r=20&m_b0=hi&m_t0=0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture starts before the read and lasts for one case, so lines from an earlier case
        // don't count.
        LogCapture log;
        const MirvoInManager::Inbox inbox = read(c.reply);
        ASSERT_EQ(inbox.messages.size(), 1);
        const QDateTime date = inbox.messages.first()->date();
        EXPECT_TRUE(date.isValid());
        EXPECT_EQ(date.toSecsSinceEpoch(), c.expected);
        EXPECT_EQ(log.contains("out of range"), c.logged);
    }
}

TEST_F(InboxReaderTest, MessagesFollowTheirIndexAndCarryTheReceivingAccount) {
    // Twelve messages take the index to two digits, so m_b10 and m_b11 must not be taken for
    // message 1.
    QString reply = "r=20&o=77&os=12";
    for (int i = 0; i < 12; ++i) {
        const QString index = QString::number(i);
        reply += "&m_b" + index + "=text%20" + index + "&m_p" + index + "=393331000" +
                 QString::number(100 + i);
    }
    const MirvoInManager::Inbox inbox = read(reply);
    ASSERT_EQ(inbox.messages.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(inbox.messages[i]->content(), QString("text %1").arg(i));
        EXPECT_EQ(inbox.messages[i]->sender()->formattedPhoneNumber(),
                  QString("393331000%1").arg(100 + i));
        EXPECT_EQ(inbox.messages[i]->read(), 0);
        ASSERT_TRUE(inbox.messages[i]->account());
        EXPECT_EQ(inbox.messages[i]->account()->aId(), 7);
    }
    // The o and os fields belong to the reply as a whole and are handed on as text, for
    // saveInbox() to store.
    EXPECT_EQ(inbox.lastDownload, "77");
    EXPECT_EQ(inbox.lastTwitterId, "12");
    // Reading stores nothing.
    EXPECT_TRUE(setting("last_mirvo_in_download").isNull());
}

TEST_F(InboxReaderTest, SendersAreNamedAndNumbered) {
    // The book has the number with blanks and a "+", while the replies below give it as plain
    // digits. The two still have to match.
    m_book->addPerson("Anna", "Rossi", {{"mobile", "+39 333 1234567"}});
    // A name found in the book wins over the f field, whichever comes first. For number 2288 the s
    // field gives both the name and the second half of the number, again in either order. An empty
    // number leaves just the default 39 when formatted, and the sender then has no name even if f
    // gave one.
    struct Case {
        const char* what;
        QString fields;
        QString number;  // formatted
        QString name;
        bool twitter;
    } cases[] = {
        {"book name after f", "m_f0=Nick&m_p0=393331234567", "393331234567", "Anna Rossi", false},
        {"book name before f", "m_p0=393331234567&m_f0=Nick", "393331234567", "Anna Rossi", false},
        {"unknown number keeps f", "m_f0=Nick&m_p0=41791234567", "41791234567", "Nick", false},
        {"invalid number kept national", "m_p0=12&m_f0=Nick", "3912", "Nick", false},
        {"empty number names the sender", "m_f0=Nick&m_p0=", "39", "", false},
        {"twitter, s after p", "m_p0=2288&m_s0=O'Brien", "2288_O'Brien", "O'Brien", true},
        {"twitter, s before p", "m_s0=O'Brien&m_p0=2288", "2288_O'Brien", "O'Brien", true},
        {"no number, no name", "m_b0=text", "39", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MirvoInManager::Inbox inbox = read("r=20&" + c.fields);
        ASSERT_EQ(inbox.messages.size(), 1);
        // The cast also checks that the reader makes its senders as MirvoContact.
        const auto sender = std::dynamic_pointer_cast<MirvoContact>(inbox.messages[0]->sender());
        ASSERT_TRUE(sender);
        EXPECT_EQ(sender->formattedPhoneNumber(), c.number);
        // A name that was never set may be null, and it is compared here as an empty one.
        EXPECT_EQ(sender->screenName().isNull() ? QString("") : sender->screenName(), c.name);
        EXPECT_EQ(sender->isTwitterContact(), c.twitter);
    }
}

TEST_F(InboxReaderTest, BrokenFieldsAreLeftEmptyAndNeverLoseTheMessage) {
    // One bad escape empties the whole field: "50%25%2" does not keep its readable "50%". The
    // length limit lies between 5000 and 5001 characters, and the escaped row passes it with 5001
    // characters after decoding.
    struct Case {
        const char* what;
        QString reply;
        // One entry for each message, so the comparison checks their number too. For fields 0, 1,
        // 0 the result is "a" and "c": the third field goes to message 1, the newest, and replaces
        // "b".
        QStringList contents;
    } cases[] = {
        {"broken escape", "r=20&m_b0=50%25%2", {""}},
        {"not UTF-8", "r=20&m_b0=%C3%28", {""}},
        {"UTF-8 text", "r=20&m_b0=caff%C3%A8", {QString::fromUtf8("caffè")}},
        {"the longest text", "r=20&m_b0=" + QString(5000, 'a'), {QString(5000, 'a')}},
        {"a text no service delivers", "r=20&m_b0=" + QString(5001, 'a'), {""}},
        {"the same, escaped", "r=20&m_b0=" + QString("%C3%A8").repeated(5001), {""}},
        {"a 10 MB text", "r=20&m_b0=" + QString(10'000'000, 'a') + "&m_b1=next", {"", "next"}},
        {"an index going back goes to the newest", "r=20&m_b0=a&m_b1=b&m_b0=c", {"a", "c"}},
        {"a repeated index stays one message", "r=20&m_b3=a&m_f3=x&m_b3=b", {"b"}},
        {"fields before any message", "r=20&m_b-1=lost&m_b0=kept", {"kept"}},
        {"unknown letters and fields", "r=20&m_z0=x&mm=1&m_b0=a&zz=2", {"a"}},
        {"no messages", "r=20&o=5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList contents;
        for (const MessagePtr& message : read(c.reply).messages) {
            contents << message->content();
        }
        EXPECT_EQ(contents, c.contents);
    }
    // The escapes stand for "+", "/" and "=", which must come through decoding intact. The second
    // picture has a broken escape, so it is empty, but its message is still there.
    const MirvoInManager::Inbox picture = read("r=20&m_i0=QUJD%2B%2F%3D&m_i1=%ZZ");
    EXPECT_EQ(picture.messages[0]->base64Picture(), "QUJD+/=");
    EXPECT_EQ(picture.messages[1]->base64Picture(), "");
}

TEST_F(InboxReaderTest, ControlCharactersLeaveTextsAndNamesAndSpoilNumbers) {
    // Added as a QChar, because a NUL inside a plain string literal would end the text there.
    const QChar nul(0);
    // Texts lose their control characters except tab, line feed and carriage return. Numbers are
    // treated differently: if the NUL were simply taken out of "39333" and "1234567", the rest
    // would be the valid number 393331234567, so the number has to be judged invalid instead.
    struct Case {
        const char* what;
        QString fields;
        QString content;
        QString name;
        bool validNumber;
    } cases[] = {
        {"escaped controls in the text",
         "m_b0=a%00b%07c%09d%0Ae%0Df%1B%7Fg%C2%85h&m_p0=393331234567", "abc\td\ne\rfgh", "", true},
        {"raw NUL in the text and the name",
         QString("m_b0=a") + nul + "b&m_f0=Ni" + nul + "ck\x1b&m_p0=41791234567", "ab", "Nick",
         true},
        {"raw NUL in the number", QString("m_b0=x&m_f0=N&m_p0=39333") + nul + "1234567", "x", "N",
         false},
        {"escape in the number", "m_b0=x&m_f0=N&m_p0=39333%001234567", "x", "N", false},
        {"letters in the number", "m_b0=x&m_f0=N&m_p0=39333abc1234567", "x", "N", false},
        {"twitter name", QString("m_p0=2288&m_s0=ob") + nul + "rien", "", "obrien", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MirvoInManager::Inbox inbox = read("r=20&" + c.fields);
        ASSERT_EQ(inbox.messages.size(), 1);
        const MessagePtr& message = inbox.messages.first();
        EXPECT_EQ(message->content().isNull() ? QString("") : message->content(), c.content);
        const auto sender = std::dynamic_pointer_cast<MirvoContact>(message->sender());
        ASSERT_TRUE(sender);
        EXPECT_EQ(sender->screenName().isNull() ? QString("") : sender->screenName(), c.name);
        EXPECT_EQ(sender->hasValidPhoneNumber(), c.validNumber);
        // Even an invalid number must not carry the NUL into storage.
        EXPECT_FALSE(sender->storedPhoneNumber().contains(nul));
    }
}

TEST_F(InboxReaderTest, StoringKeepsMessagesMembersAndMarkersTogether) {
    // The first sender's number is in the book, which should lead to the one row in
    // contact_abrecords checked at the end.
    const int record = m_book->addPerson("Bea", QString(), {{"mobile", "3331000002"}});
    // Two senders have a known provider, one without and one with the has_mirvo flag, to show what
    // saving changes in existing rows.
    SQLite::writeQuery("INSERT INTO contact_provider VALUES ('393331000003', 5, 0)");
    SQLite::writeQuery("INSERT INTO contact_provider VALUES ('393331000004', 6, 1)");
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('4848', 'Info', 200)");
    SpecialNumbersManager::reset();
    // Five senders of different kinds: one in the book, two with a known provider, a Twitter name
    // and a special number.
    const QString reply =
        "r=20&o=40&os=9&m_b0=one&m_p0=393331000002&m_b1=two&m_p1=393331000003"
        "&m_b2=three&m_p2=393331000004&m_b3=tweet&m_p3=2288&m_s3=bob&m_b4=info&m_p4=4848";

    // The marker write fails: nothing of the reply is kept.
    SQLite::writeQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN "
        "NEW.name = 'last_mirvo_in_download' BEGIN SELECT RAISE(ABORT, 'x'); END");
    MirvoInManager::Inbox inbox = read(reply);
    // The trigger aborts the write of the download marker. The messages and address book links
    // must go with it, because a reply kept without its marker would be downloaded and stored a
    // second time.
    EXPECT_FALSE(MirvoInManager::saveInbox(inbox));
    EXPECT_EQ(count("SELECT count(*) AS n FROM messages"), 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM contact_abrecords"), 0);
    EXPECT_TRUE(setting("last_mirvo_in_download").isNull());
    // The message in memory has no id either, so it does not look stored, and the badge has not
    // moved.
    EXPECT_EQ(inbox.messages.first()->msgId(), 0);
    EXPECT_EQ(Badge::number(), 0);

    // The next download asks from the old marker and gets the same reply: stored once.
    SQLite::writeQuery("DROP TRIGGER refuse");
    inbox = read(reply);
    ASSERT_TRUE(MirvoInManager::saveInbox(inbox));
    EXPECT_EQ(count("SELECT count(*) AS n FROM messages WHERE type = 1"), 5);
    EXPECT_EQ(setting("last_mirvo_in_download"), "40");
    EXPECT_EQ(setting("last_twitter_id"), "9");
    // The badge counts the five new messages and nothing from the failed attempt.
    EXPECT_EQ(Badge::number(), 5);
    // The first message gets id 1, so the failed attempt used up no ids.
    EXPECT_EQ(MessageManager::messageWithId(1)->content(), "one");
    EXPECT_EQ(MessageManager::messageWithId(1)->account()->aId(), 7);

    // Gives a number's provider and flag as one text, such as "5/1", or "none" when it has no row.
    const auto row = [](const QString& number) {
        const SQLite::Rows rows = SQLite::read(
            "SELECT provider_id, has_mirvo FROM contact_provider WHERE phone_number = ?1",
            {number});
        return rows.isEmpty()
                   ? QString("none")
                   : rows.first().value("provider_id") + "/" + rows.first().value("has_mirvo");
    };
    // A sender not seen before gets provider 1 and the flag. The known ones keep their provider,
    // and 5/0 becomes 5/1.
    EXPECT_EQ(row("393331000002"), "1/1");
    EXPECT_EQ(row("393331000003"), "5/1");  // the operator learnt before stays
    EXPECT_EQ(row("393331000004"), "6/1");
    // Neither a Twitter sender nor a special number gets a provider row.
    EXPECT_EQ(row("2288_bob"), "none");
    EXPECT_EQ(row("4848"), "none");
    const SQLite::Rows records =
        SQLite::read("SELECT record_id, phone_number FROM contact_abrecords");
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().value("record_id").toInt(), record);
}

TEST_F(InboxReaderTest, ARepliesWithoutMessagesStillMovesTheMarkers) {
    // The markers have to move even when there is nothing to store.
    ASSERT_TRUE(MirvoInManager::saveInbox(read("r=20&o=41&os=10")));
    EXPECT_EQ(setting("last_mirvo_in_download"), "41");
    EXPECT_EQ(setting("last_twitter_id"), "10");
    // A reply without markers leaves them.
    ASSERT_TRUE(MirvoInManager::saveInbox(read("r=20")));
    EXPECT_EQ(setting("last_mirvo_in_download"), "41");
}

TEST_F(InboxReaderTest, TheReceivingAccountIsReadAgainUntilThereIsOne) {
    SQLite::writeQuery("DELETE FROM accounts");
    // Finding no account is not remembered, so the calls below see the rows added after this one.
    EXPECT_EQ(MirvoInManager::mirvoInAccount(), nullptr);
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, username, service_id) "
        "VALUES (3, 'Other user', 'bob', 4)");
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, username, service_id) "
        "VALUES (4, 'Free', 'anna', 1)");
    // Each of the two rows meets half of the condition: the first has service 4 but another
    // username, the second the right username but service 1.
    EXPECT_EQ(MirvoInManager::mirvoInAccount(), nullptr);
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, username, service_id) "
        "VALUES (5, 'Mine', 'anna', 4)");
    ASSERT_TRUE(MirvoInManager::mirvoInAccount());
    EXPECT_EQ(MirvoInManager::mirvoInAccount()->aId(), 5);

    // Cached until reloaded, as after a login as somebody else.
    User::getInstance()->setUsername("bob");
    // Changing the user does not clear the cached account. Only after the reload is account 3
    // found for "bob".
    EXPECT_EQ(MirvoInManager::mirvoInAccount()->aId(), 5);
    MirvoInManager::reloadMirvoInAccount();
    EXPECT_EQ(MirvoInManager::mirvoInAccount()->aId(), 3);
}

TEST_F(InboxReaderTest, TheAuthorisationRequestAndTheRepliesRouting) {
    RequestManager::reset();
    const auto transport = FakeTransport::install();
    User::getInstance()->setPassword("pw");
    RecordingAuthDelegate delegate;

    MirvoInManager asking;
    // The order matters for the fields checked below: the list is sent from its end, so the second
    // contact becomes s[0].
    asking.setUserList({MirvoContact::create("3331000001"), MirvoContact::create("3331000002")});
    asking.setAuthDelegate(&delegate);
    asking.setRequestedAuth(true);
    // Button 1 sends nothing, while button 0 posts the request.
    asking.clickedButtonAtIndex(1);
    EXPECT_TRUE(transport->posts().isEmpty());
    asking.clickedButtonAtIndex(0);
    ASSERT_EQ(transport->posts().size(), 1);
    QStringList fields;
    for (const Field& field : transport->last().request->dynamicFields()) {
        // An encrypted field is shown as "*", so the check covers its place and its encryption but
        // not its value.
        fields << field.name() + "=" + (field.encrypted() ? "*" : field.value());
    }
    EXPECT_EQ(transport->last().request->action().value(), "m");
    EXPECT_EQ(fields, QStringList({"e=anna", "d=*", "s[0][p]=393331000002", "s[0][r]=0",
                                   "s[1][p]=393331000001", "s[1][r]=1", "n=0"}));
    transport->answer("r=20");
    MirvoInManager::authUserList({}, false, &delegate);
    transport->answer("r=31");
    MirvoInManager::authUserList({}, false, &delegate);
    // A failed connection adds no call for an authorisation, so the list below has two auth
    // entries for three outcomes.
    transport->fail();

    // A screen's notification status.
    for (const char* reply : {"r=20", "r=33", ""}) {
        auto status = std::make_shared<MirvoInManager>();
        // Set by hand in place of a real request, so that the reply goes to the notification
        // delegate and not to the authorisation one.
        status->setLastRequest(2);
        status->setNotificationDelegate(&delegate);
        // The empty text stands for a request that got no reply. It is reported as status 0,
        // unlike the failed authorisation above.
        if (*reply) {
            status->requestSuccess(Response::responseFromString(reply));
        } else {
            status->requestError();
        }
    }
    EXPECT_EQ(delegate.calls,
              QStringList({"auth ok", "auth 31", "status ok", "status 33", "status 0"}));
    FakeTransport::uninstall();
}
