// The local service's answers to sending, captchas, credit, invitations, social posts, the
// anti-spam filter, the service list, announcements and the device token, spoken to as the
// client speaks (its own scrambler), without the client's managers.
#include <QDir>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "service/Request.h"
#include "service/Response.h"
#include "support/LocalService.h"

namespace {
// Posts raw form bodies to the local service and checks the result codes and fields, one group of
// actions per test. A new service is started for each test with anna at 0.12 and bruno at 1.00,
// and the amounts expected later follow from these balances. ask encodes a list of values and
// parses the reply, askAs puts the sign-in in front, and send and credit build on askAs. Requests
// within a test depend on their order, because credit, invitations, captchas and scripted failures
// carry over.
struct Value {
    QString name;
    QString value;
    // Set for passwords and the device token, which go through the client's scrambler; a value
    // without it is percent-encoded instead. One body can mix both.
    bool scrambled = false;
};

// Sixteen hex digits four times, 64 characters in all. The push test also uses it as the name of
// the socket it listens on.
const QString Token = QString("0a1b2c3d4e5f6071").repeated(4);

class LocalServiceRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on against a
        // service that did not start.
        ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
        ASSERT_TRUE(m_service.addUser("anna", "pw-anna", "393331111111", "0.12"));
        ASSERT_TRUE(m_service.addUser("bruno", "pw-bruno", "+393332222222", "1.00"));
    }

    // Adds no sign-in of its own. Tests call it directly to send a wrong password, and for the
    // captcha actions h and i, which carry just the session.
    Response ask(const QString& action, const QList<Value>& values) {
        QByteArray body = "i=1&c=16&v=2421&l=2&a=" + action.toLatin1();
        for (const Value& v : values) {
            body += "&" + QUrl::toPercentEncoding(v.name) + "=" +
                    (v.scrambled ? Request::mirvoEncrypt(v.value).toLatin1()
                                 : QUrl::toPercentEncoding(v.value));
        }
        return Response::responseFromString(QString::fromUtf8(m_service.post("/b.php", body).body));
    }
    // Signed in as the user, then the fields.
    Response askAs(const QString& user, const QString& action, const QList<Value>& values = {}) {
        // The password is derived from the name, so this works only for users added with "pw-"
        // plus their name, as carla is later.
        QList<Value> all = {{"e", user}, {"d", "pw-" + user, true}};
        all += values;
        return ask(action, all);
    }
    // Service 4 is the tier that costs 0.05, which the credit sums in these tests rely on.
    Response send(const QString& user, const QString& number, const QString& text,
                  const QString& service = "4") {
        return askAs(
            user, "g",
            {{"s", service}, {"n", number}, {"t", text}, {"u", ""}, {"q", "1"}, {"w", "320"}});
    }
    // Returned as the text the service sent, with two decimals, so tests compare strings and need
    // no rounding.
    QString credit(const QString& user) { return askAs(user, "j").fieldValueForKey("s"); }

    LocalService m_service;
};

TEST_F(LocalServiceRequestsTest, ASendCostsCreditUntilNoneIsLeft) {
    // 0.12 buys two messages of 0.05 on the standard tier.
    const Response first = send("anna", "393332222222", "one");
    EXPECT_EQ(first.intCode(), 22);
    // c is the price of this message and n how many more the rest pays for: 0.12 - 0.05 leaves
    // 0.07, enough for one; the second send leaves 0.02, enough for none.
    EXPECT_EQ(first.fieldValueForKey("c"), "0.05");
    EXPECT_EQ(first.fieldValueForKey("n"), "1");
    EXPECT_EQ(send("anna", "393332222222", "two").fieldValueForKey("n"), "0");
    // A refused send takes nothing, so the credit stays at 0.02.
    EXPECT_EQ(send("anna", "393332222222", "three").intCode(), 91);
    EXPECT_EQ(credit("anna"), "0.02");
    // Operator sites cost the service's credit nothing.
    EXPECT_EQ(send("anna", "393332222222", "four", "12").intCode(), 22);
}

TEST_F(LocalServiceRequestsTest, ItsThreeOwnTiersCostWhatItsListSays) {
    const auto services = askAs("bruno", "o", {{"f", "0"}}).structureListForKey("s_");
    int ownTiers = 0;
    for (const auto& service : services) {
        const int id = service.value("s").toInt();
        // Ids from 10 up are operator sites, which do not draw on this credit, so there is no
        // price to compare.
        if (id >= 10) {
            continue;
        }
        ++ownTiers;
        // Compared in whole hundredths, because a difference of doubles such as 1.00 - 0.95 is not
        // exact. The list gives its costs in the same unit: 5 there has to come back as "0.05" in
        // the reply to the send.
        const int before = qRound(credit("bruno").toDouble() * 100);
        const Response sent = send("bruno", "393331111111", "priced", service.value("s"));
        ASSERT_EQ(sent.intCode(), 22) << id;
        const int cost = service.value("c").toInt();
        EXPECT_EQ(before - qRound(credit("bruno").toDouble() * 100), cost) << id;
        EXPECT_EQ(sent.fieldValueForKey("c"), QString::number(cost / 100.0, 'f', 2)) << id;
    }
    // Without this count the test would also pass on an empty list, where the loop checks nothing.
    EXPECT_EQ(ownTiers, 3);
}

TEST_F(LocalServiceRequestsTest, RefusesSendsItCannotMake) {
    struct Case {
        const char* what;
        QString user;
        QString service;
        QString number;
        QString text;
        int code;
    };
    // The length limit is tested from both sides: 161 letters are refused, while 160 emoji pass
    // although each takes two QChars, which makes that string 320 units long.
    const Case cases[] = {
        {"unknown service", "anna", "77", "393332222222", "x", 31},
        {"no number", "anna", "4", "", "x", 32},
        {"letters for a number", "anna", "4", "39abc", "x", 32},
        {"text over 160", "anna", "4", "393332222222", QString(161, 'x'), 34},
        // 160 characters outside the basic plane are 160, however many bytes.
        {"160 wide characters", "bruno", "4", "393331111111", QString::fromUtf8("😀").repeated(160),
         22},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(send(c.user, c.number, c.text, c.service).intCode(), c.code) << c.what;
    }
    // Goes through ask because askAs would supply the right password.
    EXPECT_EQ(ask("g", {{"e", "anna"}, {"d", "wrong", true}, {"s", "4"}, {"n", "393"}, {"t", "x"}})
                  .intCode(),
              35);
}

TEST_F(LocalServiceRequestsTest, AnnouncesAMessageOnTheReceiversPushInlet) {
    // The service learns bruno's token here; the inlet below has to listen under that same token
    // to receive his announcements.
    ASSERT_EQ(askAs("bruno", "aa", {{"t", Token, true}}).intCode(), 20);
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mirvo";
    // The folder has to exist first, since listening on a path does not create its parent folders.
    ASSERT_TRUE(QDir().mkpath(folder));
    QLocalServer inlet;
    QLocalServer::removeServer(folder + "/" + Token);  // left by a run that ended badly
    ASSERT_TRUE(inlet.listen(folder + "/" + Token)) << inlet.errorString().toStdString();
    QByteArray payload;
    QObject::connect(&inlet, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = inlet.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead,
                         [&payload, socket] { payload += socket->readAll(); });
    });

    EXPECT_EQ(send("anna", "393332222222", "hello").intCode(), 22);
    // The payload may arrive in several pieces, so the test waits for its closing braces. The wait
    // also runs the event loop, which delivers the inlet's signals.
    ASSERT_TRUE(QTest::qWaitFor([&] { return payload.endsWith("}}"); }, 5000));
    EXPECT_EQ(payload, R"({"aps":{"alert":"New message from anna","badge":1,"sound":"default"}})");

    // A message to someone without a token goes nowhere but the inbox.
    payload.clear();
    EXPECT_EQ(send("bruno", "393331111111", "back").intCode(), 22);
    // Nothing signals that an announcement was left out, so the test gives one 100 ms to turn up.
    QTest::qWait(100);
    EXPECT_TRUE(payload.isEmpty());
}

TEST_F(LocalServiceRequestsTest, HoldsASendBehindACaptchaUntilItIsRead) {
    ASSERT_TRUE(m_service.armCaptcha());
    const Response held = send("bruno", "393331111111", "after the captcha");
    // Code 25 means held, not refused: the reply carries a session in z and a picture in i, and
    // the message goes out once h brings the right text for that session.
    ASSERT_EQ(held.intCode(), 25);
    const QString session = held.fieldValueForKey("z");
    ASSERT_EQ(session.size(), 32);
    // The picture is base64 inside percent-encoding, so the escapes have to be undone first:
    // base64 may contain plus, slash and equals signs.
    const QImage picture = QImage::fromData(
        QByteArray::fromBase64(
            QUrl::fromPercentEncoding(held.fieldValueForKey("i").toLatin1()).toLatin1()),
        "PNG");
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), picture.height());
    EXPECT_EQ(credit("bruno"), "1.00");  // nothing went out yet

    const QString first = m_service.captchaAnswer(session);
    ASSERT_EQ(first.size(), 5);
    // Action i draws a new text under the same session, and the earlier answer stops being valid.
    const Response renewed = ask("i", {{"z", session}});
    ASSERT_EQ(renewed.intCode(), 25);
    EXPECT_EQ(renewed.fieldValueForKey("z"), session);
    const QString second = m_service.captchaAnswer(session);
    if (second != first) {  // one time in 100000 the new text is the old one
        // A wrong text gives 48 but does not end the session, as the correct answer right after it
        // is still accepted.
        EXPECT_EQ(ask("h", {{"p", first}, {"z", session}}).intCode(), 48);
    }
    const Response sent = ask("h", {{"p", second}, {"z", session}});
    EXPECT_EQ(sent.intCode(), 22);
    // The held message is charged now: 1.00 - 0.05 leaves 0.95, which pays for 19 more.
    EXPECT_EQ(sent.fieldValueForKey("n"), "19");
    EXPECT_EQ(credit("bruno"), "0.95");
    // The captcha was used up, and the next send goes straight out.
    EXPECT_EQ(ask("h", {{"p", second}, {"z", session}}).intCode(), 52);
    // A session that was never issued gets the same 52 as one already used up.
    EXPECT_EQ(ask("i", {{"z", "nosuchsession"}}).intCode(), 52);
    EXPECT_EQ(send("bruno", "393331111111", "no captcha").intCode(), 22);
}

TEST_F(LocalServiceRequestsTest, MovesCreditInHundredths) {
    ASSERT_TRUE(m_service.addUser("carla", "pw-carla", "393333333333", ""));
    struct Case {
        QList<Value> fields;
        int code;
        const char* left;  // bruno's credit after it, in s
    };
    // The cases share one balance, so their order matters: 1.00 - 0.25 - 0.50 leaves 0.25, and 26
    // hundredths is then one too many. A receiver is named by user in u or by number in p, with
    // separate codes for an unknown one (112 and 111) and for sending to oneself (114). Amounts
    // are whole hundredths above zero, so "10.50" and "0" are wrong input.
    const Case cases[] = {
        {{{"m", "1"}, {"s", "25"}, {"u", "carla"}}, 20, "0.75"},
        {{{"m", "1"}, {"s", "50"}, {"p", "393333333333"}}, 20, "0.25"},
        {{{"m", "1"}, {"s", "26"}, {"u", "carla"}}, 110, "0.25"},
        {{{"m", "1"}, {"s", "1"}, {"u", "nobody"}}, 112, "0.25"},
        {{{"m", "1"}, {"s", "1"}, {"p", "390000000"}}, 111, "0.25"},
        {{{"m", "1"}, {"s", "1"}, {"u", "bruno"}}, 114, "0.25"},
        {{{"m", "1"}, {"s", "10.50"}, {"u", "carla"}}, 31, "0.25"},
        {{{"m", "1"}, {"s", "0"}, {"u", "carla"}}, 31, "0.25"},
    };
    for (const Case& c : cases) {
        const Response reply = askAs("bruno", "k", c.fields);
        EXPECT_EQ(reply.intCode(), c.code) << c.left;
        // Refusals also state the balance, which shows that they moved nothing.
        EXPECT_EQ(reply.fieldValueForKey("s"), c.left);
    }
    // Exactly the two accepted transfers, 25 + 50 hundredths.
    EXPECT_EQ(credit("carla"), "0.75");
    // The text for the user has a decimal comma, while the s field keeps the point.
    EXPECT_EQ(QUrl::fromPercentEncoding(askAs("carla", "j").fieldValueForKey("t").toLatin1()),
              "Your credit: 0,75 euro");
}

TEST_F(LocalServiceRequestsTest, AnswersInvitationsAndSocialPostsPerEntry) {
    const Response allNew =
        askAs("anna", "r", {{"t", "1"}, {"n", "Anna"}, {"s[0][n]", "393334444444"}});
    EXPECT_EQ(allNew.intCode(), 20);
    // The second number is bruno's, who is already a user, hence 141. When entries end differently
    // the whole reply is 70 and s_ holds one code per entry, in request order.
    const Response mixed =
        askAs("anna", "r", {{"t", "1"}, {"s[0][n]", "393335555555"}, {"s[1][n]", "393332222222"}});
    EXPECT_EQ(mixed.intCode(), 70);
    EXPECT_EQ(mixed.arrayForKey("s_"), QStringList({"20", "141"}));

    // The invitations are used up part-way through a request, then altogether.
    ASSERT_TRUE(m_service.setInviteLimit("anna", 3));
    // The limit counts invitations already made. Two went out above, and the 141 did not count, so
    // a limit of 3 leaves one: the first entry succeeds and the second gets 140.
    const Response partly =
        askAs("anna", "r", {{"t", "1"}, {"s[0][n]", "393336666666"}, {"s[1][n]", "393337777777"}});
    EXPECT_EQ(partly.intCode(), 70);
    EXPECT_EQ(partly.arrayForKey("s_"), QStringList({"20", "140"}));
    const Response none = askAs("anna", "r", {{"t", "1"}, {"s[0][n]", "393338888888"}});
    // With no invitation left at the start, the request as a whole is answered 140 and has no list
    // of entries.
    EXPECT_EQ(none.intCode(), 140);
    EXPECT_TRUE(none.arrayForKey("s_").isEmpty());

    EXPECT_EQ(askAs("anna", "s", {{"t", "hi"}, {"s[0][i]", "101"}, {"s[0][u]", ""}}).intCode(), 20);
    const Response posted = askAs("anna", "s",
                                  {{"t", "hi"},
                                   {"s[0][i]", "100"},
                                   {"s[0][u]", "anna"},
                                   {"s[0][p]", "", true},
                                   {"s[1][i]", "101"},
                                   {"s[1][u]", ""},
                                   {"s[2][i]", "555"}});
    EXPECT_EQ(posted.intCode(), 70);
    const auto results = posted.structureListForKey("s_");
    // A fatal check, since the lines below index into the list. Each result names its network in i
    // and carries its own code in r; the unknown network 555 gets 31 without stopping the others.
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].value("i"), "100");
    EXPECT_EQ(results[0].value("r"), "37");
    EXPECT_EQ(results[1].value("r"), "20");
    EXPECT_EQ(results[2].value("r"), "31");
}

TEST_F(LocalServiceRequestsTest, RecordsSocialPostsAndFailsAScriptedNetworkOnce) {
    // Arms one failure for network 100 only, so the same request can still succeed for 101.
    ASSERT_TRUE(m_service.failSocialNetwork(100, 48));
    const QList<Value> both = {{"t", "status"},    {"f", "iVBORw0KGgo="}, {"T", "2"},
                               {"s[0][i]", "100"}, {"s[0][u]", "anna"},   {"s[0][p]", "tw", true},
                               {"s[1][i]", "101"}, {"s[1][u]", "anna"},   {"s[1][p]", "fb", true}};
    const Response partly = askAs("anna", "s", both);
    EXPECT_EQ(partly.intCode(), 70);
    const auto results = partly.structureListForKey("s_");
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].value("r"), "48");
    EXPECT_EQ(results[1].value("r"), "20");
    // Only the accepted post is recorded; the failed one for network 100 leaves no entry.
    EXPECT_EQ(m_service.socialPosts(), QStringList{"anna\t101\t1\tstatus"});
    // The failure is used once: the retry goes through.
    EXPECT_EQ(askAs("anna", "s", both.mid(0, 6)).intCode(), 20);
    EXPECT_EQ(m_service.socialPosts().size(), 2);
    // A scripted 70 without entries, as the client must also understand.
    ASSERT_TRUE(m_service.scriptReply("s", 70));
    const Response bare = askAs("anna", "s", both);
    EXPECT_EQ(bare.intCode(), 70);
    EXPECT_TRUE(bare.structureListForKey("s_").isEmpty());
    // A negative network id is turned down when the failure is set up.
    EXPECT_FALSE(m_service.failSocialNetwork(-1, 48));
}

TEST_F(LocalServiceRequestsTest, KeepsFilterAnnouncementsAndToken) {
    EXPECT_EQ(
        askAs("anna", "m", {{"n", "1"}, {"s[0][p]", "393332222222"}, {"s[0][r]", "0"}}).intCode(),
        20);
    // An entry without its number p is wrong input.
    EXPECT_EQ(askAs("anna", "m", {{"n", "1"}, {"s[0][r]", "0"}}).intCode(), 31);

    // Before any setting the user's own number is listed, push chosen.
    Response status = askAs("anna", "t");
    EXPECT_EQ(status.fieldValueForKey("n"), "1");
    EXPECT_EQ(status.arrayForKey("p_n"), QStringList({"393331111111"}));
    EXPECT_FALSE(status.fieldValueForKey("o").isEmpty());
    EXPECT_FALSE(status.fieldValueForKey("s").isEmpty());

    // The s and o values just read are sent back as they came. The two numbers replace the whole
    // list, so anna's own number is gone from the next status.
    EXPECT_EQ(askAs("anna", "u",
                    {{"s", status.fieldValueForKey("s")},
                     {"o", status.fieldValueForKey("o")},
                     {"p[0][n]", "393336666666"},
                     {"p[0][a]", "2"},
                     {"p[0][s]", "1"},
                     {"p[1][n]", "393337777777"},
                     {"p[1][a]", "3"},
                     {"p[1][s]", "1"},
                     {"n", "0"}})
                  .intCode(),
              20);
    status = askAs("anna", "t");
    EXPECT_EQ(status.fieldValueForKey("n"), "0");
    EXPECT_EQ(status.arrayForKey("p_n"), QStringList({"393336666666", "393337777777"}));
    // Each p_a value belongs to the number at the same position in p_n, so both lists have to keep
    // the order in which they were sent.
    EXPECT_EQ(status.arrayForKey("p_a"), QStringList({"2", "3"}));
    EXPECT_EQ(askAs("anna", "u", {{"n", "7"}}).intCode(), 31);

    EXPECT_EQ(askAs("anna", "aa", {{"t", Token, true}}).intCode(), 20);
    // The token has to arrive as bare hex digits; the form in angle brackets is refused.
    EXPECT_EQ(askAs("anna", "aa", {{"t", "<0a1b>", true}}).intCode(), 31);
    // The token was sent scrambled, and its plain form must not reach the log after the service
    // has read it.
    EXPECT_FALSE(m_service.log().contains(Token));
}

TEST_F(LocalServiceRequestsTest, ListsItsConfigurationWithItsOwnHost) {
    const Response list = askAs("anna", "o", {{"f", "0"}});
    ASSERT_EQ(list.intCode(), 20);
    // Both fields have to name the host this instance runs on, not a fixed address.
    EXPECT_EQ(list.fieldValueForKey("dr"), m_service.host());
    EXPECT_EQ(list.fieldValueForKey("dm"), m_service.host());
    const auto services = list.structureListForKey("s_");
    // Stops the test before services[0] is read from a list that is too short.
    ASSERT_GE(services.size(), 3);
    EXPECT_EQ(services[0].value("s"), "3");
    EXPECT_FALSE(list.arrayForKey("p_").isEmpty());
    EXPECT_EQ(list.structureListForKey("t_").size(), 2);
    EXPECT_FALSE(list.fieldValueForKey("am_").isEmpty());
    // The list is given out only after a valid sign-in.
    EXPECT_EQ(ask("o", {{"e", "anna"}, {"d", "bad", true}}).intCode(), 35);
}
}  // namespace
