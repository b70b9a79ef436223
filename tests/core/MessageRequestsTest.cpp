// Sending, the captcha requests and the inbox download: the fields on the wire, where they go
// and which callback each reply reaches.
#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/Badge.h"
#include "platform/UserDefaults.h"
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
// Serves as delegate for sending and for the inbox download at once. Both report through the same
// requestSuccess() and messageError() overrides, so the recorded text does not tell which request
// a call belongs to; the tests know it from the request they answered.
class Recorder : public QObject, public MessageSendingDelegate, public InboxDownloadDelegate {
public:
    // A null text is written as "(nil)", which keeps it apart from an empty one.
    void messageSent(const Response& response, const QString& mirvoText) override {
        note() << QString("sent %1 %2")
                      .arg(QString::number(response.intCode()),
                           mirvoText.isNull() ? QString("(nil)") : mirvoText);
    }
    void showCaptcha(const QString& image, const QString& session) override {
        note() << QString("captcha %1 %2").arg(image, session);
    }
    void specialMessageError(const Response& response) override {
        note() << "special " + response.fieldValueForKey("t");
    }
    void requestSuccess(const Response& response) override { note() << "success"; }
    void messageError(int code) override { note() << QString("error %1").arg(code); }
    // Where the calls go: the recorder's own list, or a journal that outlives it, so that a
    // call reaching a deleted recorder still leaves its trace (and the sanitizers see it).
    QStringList& note() { return journal != nullptr ? *journal : calls; }

    QStringList calls;
    // Not owned. When set, the list it points to must outlive the recorder, and calls stays empty.
    QStringList* journal = nullptr;
};

// Builds a message whose account has a user name, password, signature and sender number whatever
// the service takes. A field missing from the request is therefore missing because optionals does
// not list it, not because there was no value for it.
MessagePtr messageFor(int serviceId, const QString& optionals, int maxLength,
                      const QString& number = "+393331234567") {
    auto service = std::make_shared<Service>();
    service->setSId(serviceId);
    service->setName("Standard");
    service->setCost(5);
    service->setOptionals(optionals);
    service->setMaxLength(maxLength);
    auto account = std::make_shared<Account>();
    account->setService(service);
    account->setUsername("site-user");
    account->setPassword("site pw");
    account->setSignature("-- anna");
    account->setSenderPhoneNumber("393330000000");
    auto message = Message::create();
    message->setAccount(account);
    message->setReceivers({MirvoContact::create(number)});
    message->setContent("hello");
    return message;
}

// The tests send through the managers, read the newest post in the fake transport and then feed it
// a reply. No post gets an answer until a test gives one.
class MessageRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points into the object held by m_user, so it is valid only until TearDown() resets that.
        m_user = std::make_unique<SignedInUser>("anna", "pw 1", 9);
        m_transport = &m_user->transport();
    }
    void TearDown() override {
        // The popup test overrides the language; removing the value keeps it from reaching other
        // tests.
        UserDefaults::remove("AppleLanguages");
        m_user.reset();
    }

    // Refers to the request of the newest post, so something must have been posted before.
    const Request& last() const { return *m_transport->last().request; }
    QString lastUrl() const { return m_transport->last().url.toString(); }

    std::unique_ptr<SignedInUser> m_user;
    FakeTransport* m_transport = nullptr;
    Recorder m_recorder;
};

// The fields that start a send through service 4 in these tests. The number goes out without its
// plus sign, and the entry marked true is the user's password. A test with another service id or
// receiver has to write its own list.
const QList<ExpectedField> Head = {
    {"s", "4"}, {"e", "anna"}, {"d", "pw 1", true}, {"n", "393331234567"}, {"t", "hello"}};

TEST_F(MessageRequestsTest, TheSendCarriesTheOptionalFieldsTheServiceTakes) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The letters in optionals name the account fields the service takes: here u, p, f and b all
    // appear in the request. The fields q and w are sent whether or not they are listed.
    const MessagePtr full = messageFor(4, "u&p&f&b", 160);
    full->setPicture(picture);
    // Collects what is logged from here on. The loop further down searches those lines for the
    // encrypted forms of the site's password and the user's, neither of which may appear.
    LogCapture log;
    MessageManager::sendMessage(full, &m_recorder);
    expectFields(last(), "g",
                 Head + QList<ExpectedField>{{"u", "site-user"},
                                             {"p", "site pw", true},
                                             {"q", "1"},
                                             {"w", "320"},
                                             {"f", "-- anna"},
                                             {"b", "393330000000"},
                                             {"I", full->base64Picture()}});
    EXPECT_TRUE(last().dynamicFields().last().base64());
    // The expected picture above is taken from the message itself, so an empty one on both sides
    // would match; this rules that out.
    EXPECT_FALSE(full->base64Picture().isEmpty());
    EXPECT_EQ(lastUrl(), RequestManager::mainEndpoint());
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(Request::mirvoEncrypt("site pw"))) << line.toStdString();
        EXPECT_FALSE(line.contains(Request::mirvoEncrypt("pw 1"))) << line.toStdString();
    }

    // The account is as full as before, but the service lists only u, so password, signature and
    // sender number stay out of the request.
    MessageManager::sendMessage(messageFor(4, "u", 160), &m_recorder);
    expectFields(last(), "g",
                 Head + QList<ExpectedField>{{"u", "site-user"}, {"q", "1"}, {"w", "320"}});

    // An operator's site goes to the second endpoint.
    MessageManager::sendMessage(messageFor(12, "u&p", 160), &m_recorder);
    EXPECT_EQ(lastUrl(), RequestManager::optionalEndpoint());
}

TEST_F(MessageRequestsTest, CutsTheTextToTheServicesLengthInTheMessageItself) {
    // This character takes two UTF-16 units in a QString, so a cut can fall between its halves.
    const QString smile = QString::fromUtf8("😀");
    struct Case {
        QString text;
        int maxLength;
        QString sent;
    };
    // The length counts UTF-16 units. With 159 letters and the smile the text has 161, and a cut
    // at 160 would split the pair, so the whole character goes and 159 remain. With 158 letters
    // the smile ends exactly at 160 and only the "b" is lost. Zero and negative lengths mean no
    // cut.
    const Case cases[] = {
        {QString(200, 'a'), 160, QString(160, 'a')},
        {QString(200, 'a'), 0, QString(200, 'a')},  // no known length: nothing is lost
        {QString(200, 'a'), -1, QString(200, 'a')},
        {QString(159, 'a') + smile, 160, QString(159, 'a')},  // never half a character
        {QString(158, 'a') + smile + "b", 160, QString(158, 'a') + smile},
        {QString(160, 'a'), 160, QString(160, 'a')},
    };
    for (const Case& c : cases) {
        const MessagePtr message = messageFor(4, "u", c.maxLength);
        message->setContent(c.text);
        MessageManager::sendMessage(message, &m_recorder);
        // Index 4 is the text, after the four fields s, e, d and n.
        EXPECT_EQ(last().dynamicFields()[4].value(), c.sent) << c.maxLength;
        // The message is changed along with the request, so what the caller keeps matches what was
        // sent.
        EXPECT_EQ(message->content(), c.sent) << c.maxLength;
    }
}

TEST_F(MessageRequestsTest, ATrackingMessageSignsWithTheTwitterLogin) {
    auto twitter = std::make_shared<SocialService>();
    twitter->setSId(100);
    twitter->setName("Twitter");
    twitter->setUsername("anna_tw");
    twitter->setPassword("tw pw");
    twitter->setActive(1);
    // Saved before the send, which takes the login from the stored network and not from the
    // message's account.
    ASSERT_GE(AccountManager::saveSocialService(twitter), 0);

    // The account still holds "site-user" and "site pw"; the expected fields below show the
    // network's login in their place, while the signature remains the account's. The sender number
    // is absent because b is not listed.
    const MessagePtr message = messageFor(201, "u&p&f", 140, "2288");
    ASSERT_TRUE(message->isTwitterTracking());
    MessageManager::sendMessage(message, &m_recorder);
    expectFields(last(), "g",
                 {{"s", "201"},
                  {"e", "anna"},
                  {"d", "pw 1", true},
                  {"n", message->receivers().first()->formattedPhoneNumber()},
                  {"t", "hello"},
                  {"u", "anna_tw"},
                  {"p", "tw pw", true},
                  {"q", "1"},
                  {"w", "320"},
                  {"f", "-- anna"}});
    EXPECT_EQ(lastUrl(), RequestManager::mainEndpoint());
    m_transport->answer("r=22");
    EXPECT_EQ(m_recorder.calls, QStringList({"sent 22 Standard"}));
}

TEST_F(MessageRequestsTest, EachReplyCodeReachesItsCallback) {
    struct Case {
        int serviceId;
        QByteArray reply;  // empty: the connection fails
        QString call;
        bool badge = false;
    };
    // Codes 22 and 23 mean sent, 25 asks for a captcha, 20 is a plain success and 98 brings a text
    // of its own; 37 stands for a code without special handling. Services 3 and 4 report the
    // service name with the sent message, service 12 reports null. Values are decoded on the way,
    // so %2B reaches the delegate as a plus sign and the one in "Not+now" as a space.
    const Case cases[] = {
        {4, "r=22&c=0%2C05", "sent 22 Standard"},
        {3, "r=23", "sent 23 Standard"},
        {12, "r=22", "sent 22 (nil)"},
        {4, "r=25&i=iVBOR%2Bw&z=abc", "captcha iVBOR%2Bw abc"},
        {4, "r=20", "success", true},
        {4, "r=98&t=Not+now", "special Not now"},
        {4, "r=37", "error 37"},
        {4, "", "error 0"},
    };
    for (const Case& c : cases) {
        m_recorder.calls.clear();
        // Starting from 7 makes both outcomes visible: code 20 sets the badge to 0, and the other
        // replies must leave it alone.
        Badge::setNumber(7);
        MessageManager::sendMessage(messageFor(c.serviceId, "u", 160), &m_recorder);
        if (c.reply.isEmpty()) {
            m_transport->fail();
        } else {
            m_transport->answer(c.reply);
        }
        EXPECT_EQ(m_recorder.calls, QStringList({c.call})) << c.reply.toStdString();
        EXPECT_EQ(Badge::number(), c.badge ? 0 : 7) << c.reply.toStdString();
    }
    // An empty reply has no code: 0.
    m_recorder.calls.clear();
    // Sent outside the table, where an empty reply stands for a failed connection. Both end with
    // the same code.
    MessageManager::sendMessage(messageFor(4, "u", 160), &m_recorder);
    m_transport->answer("");
    EXPECT_EQ(m_recorder.calls, QStringList({"error 0"}));
}

TEST_F(MessageRequestsTest, TheCaptchaRequestsGoToTheSecondEndpoint) {
    // Neither captcha request carries the user's name or password; the session in z ties it to the
    // message that asked for the captcha. The first argument goes out as p, a name that a normal
    // send uses for the site password.
    MessageManager::sendCaptcha("4711", "sess", &m_recorder);
    expectFields(last(), "h", {{"p", "4711"}, {"z", "sess"}});
    EXPECT_EQ(lastUrl(), RequestManager::optionalEndpoint());
    m_transport->answer("r=22");
    MessageManager::refreshCaptchaForSession("sess", &m_recorder);
    expectFields(last(), "i", {{"z", "sess"}});
    EXPECT_EQ(lastUrl(), RequestManager::optionalEndpoint());
    m_transport->answer("r=25&i=AAAA&z=sess");
    // The list was not cleared in between, so it shows both replies in order. The sent text is
    // null because this request has no message to take a service name from.
    EXPECT_EQ(m_recorder.calls, QStringList({"sent 22 (nil)", "captcha AAAA sess"}));
}

TEST_F(MessageRequestsTest, TheInboxDownloadSendsTheMarkersAndHasOnlyTwoAnswers) {
    // With no markers saved yet, o and os go out as "0" and not as empty fields.
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    expectFields(last(), "l",
                 {{"e", "anna"}, {"d", "pw 1", true}, {"n", "0"}, {"o", "0"}, {"os", "0"}});
    EXPECT_EQ(lastUrl(), RequestManager::mainEndpoint());
    // The next download picks up both saved markers: 1234 goes out as o and 99 as os.
    SettingsManager::writeValue("1234", SettingsKeys::LastMirvoInDownload);
    SettingsManager::writeValue("99", SettingsKeys::LastTwitterId);
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    expectFields(last(), "l",
                 {{"e", "anna"}, {"d", "pw 1", true}, {"n", "0"}, {"o", "1234"}, {"os", "99"}});

    struct Case {
        QByteArray reply;
        QString call;
    };
    // Code 20 is the one success. Codes 22, 23, 25 and 98, which have callbacks of their own after
    // a send, are plain errors here, even when the reply carries a captcha's fields.
    const Case cases[] = {{"r=20&t=5", "success"}, {"r=22", "error 22"},
                          {"r=23", "error 23"},    {"r=25&i=x&z=y", "error 25"},
                          {"r=98", "error 98"},    {"r=37", "error 37"},
                          {"", "error 0"}};
    for (const Case& c : cases) {
        m_recorder.calls.clear();
        MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
        if (c.reply.isEmpty()) {
            m_transport->fail();
        } else {
            m_transport->answer(c.reply);
        }
        EXPECT_EQ(m_recorder.calls, QStringList({c.call})) << c.reply.toStdString();
    }
}

TEST_F(MessageRequestsTest, AMessageWithoutAccountOrReceiverReportsLater) {
    const MessagePtr noReceiver = messageFor(4, "u", 160);
    noReceiver->setReceivers({});
    const MessagePtr noAccount = messageFor(4, "u", 160);
    noAccount->setAccount(nullptr);
    // Three ways to have nothing to send: no receiver, no account and no message at all. They get
    // a null result at once and error 0 from the event loop, the same code as a failed connection.
    for (const MessagePtr& message : {noReceiver, noAccount, MessagePtr()}) {
        m_recorder.calls.clear();
        EXPECT_EQ(MessageManager::sendMessage(message, &m_recorder), nullptr);
        EXPECT_TRUE(m_recorder.calls.isEmpty());  // never inside the call
        QCoreApplication::processEvents();
        EXPECT_EQ(m_recorder.calls, QStringList({"error 0"}));
    }
    // The transport kept no post from any of the three rounds.
    EXPECT_TRUE(m_transport->posts().isEmpty());
    EXPECT_EQ(noReceiver->content(), "hello");
}

TEST_F(MessageRequestsTest, ADelegateGoneBeforeTheReplyHearsNothing) {
    // Declared before the recorder so that it is still there when a late call would write to it.
    QStringList journal;
    auto recorder = std::make_unique<Recorder>();
    recorder->journal = &journal;
    MessageManager::sendMessage(messageFor(4, "u", 160), recorder.get());
    MessageManager::downloadInboxMessagesWithDelegate(recorder.get());
    // This one is refused without a post, so its error waits in the event loop when the recorder
    // is deleted. It covers the delayed report, while the two requests before cover replies from
    // the network.
    const MessagePtr refused = messageFor(4, "u", 160);
    refused->setReceivers({});
    MessageManager::sendMessage(refused, recorder.get());
    // A live probe beside it: its replies show that the replies were delivered at all.
    Recorder probe;
    MessageManager::sendMessage(messageFor(4, "u", 160), &probe);
    recorder.reset();
    // The index counts posts in the order they were sent: the send is 0, the download 1. The
    // refused message made none, so the probe's is 2.
    m_transport->answer("r=22", 0);
    m_transport->answer("r=20", 1);
    m_transport->answer("r=22", 2);
    // Runs the loop so that the delayed error has its chance to arrive; checking the journal
    // before this would prove nothing about it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(journal.isEmpty()) << journal.join(", ").toStdString();
    EXPECT_EQ(probe.calls, QStringList({"sent 22 Standard"}));
}

TEST_F(MessageRequestsTest, ThePopupTextFollowsTheDevicesLanguage) {
    struct Case {
        QString language;
        int code;
        bool found;
    };
    // A text is found only when both language and code match. German has none for code 1 and
    // Italian none for code 99, and neither falls back to another entry: the result is null.
    const Case cases[] = {{"it", 1, true}, {"en", 1, true}, {"de", 1, false}, {"it", 99, false}};
    for (const Case& c : cases) {
        UserDefaults::setValue("AppleLanguages", QStringList{c.language});
        const QString text = MessageManager::viralPopupTextForCode(c.code);
        EXPECT_EQ(!text.isNull(), c.found) << c.language.toStdString() << c.code;
    }
    UserDefaults::setValue("AppleLanguages", QStringList{"it"});
    // The first table shows only that some text was found; its opening word shows that it is the
    // Italian one.
    EXPECT_TRUE(MessageManager::viralPopupTextForCode(1).startsWith("Invita"));
    // The language is a bound value, never SQL.
    UserDefaults::setValue("AppleLanguages", QStringList{"x' OR '1'='1"});
    // Pasted into the query, this value would make the condition true and return a row. As a bound
    // value it is just a language that matches nothing.
    EXPECT_TRUE(MessageManager::viralPopupTextForCode(1).isNull());
}
}  // namespace
