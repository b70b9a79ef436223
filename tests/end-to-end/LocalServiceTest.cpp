// The local service itself: the protocol side it speaks, its control endpoint, and what it
// does with input it cannot read.
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include "MirvoBuildConfig.h"
#include "service/Request.h"
#include "support/LocalService.h"

namespace {
const QByteArray Fixed = "i=1&c=16&v=2421&l=2&a=";

// Scrambled by the client's own scrambler, so these tests show the service inverts it.
QByteArray scrambled(const QString& text) {
    return Request::mirvoEncrypt(text).toLatin1();
}

QByteArray loginBody(const QString& name, const QByteArray& scrambledPassword) {
    return Fixed + "e&d=" + scrambledPassword + "&e=" + QUrl::toPercentEncoding(name);
}

class LocalServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
    }

    QByteArray answer(const QByteArray& body) { return m_service.post("/b.php", body).body; }

    LocalService m_service;
};

TEST_F(LocalServiceTest, AnswersTheConnectionTest) {
    const LocalService::Reply reply = m_service.post("/b.php", Fixed + "a");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "r=21");
}

TEST_F(LocalServiceTest, AnswersABodyItCannotReadWithWrongInput) {
    const QByteArray cases[] = {
        "",
        "garbage",
        "&&&",
        "i=1&c=16&v=2421&l=2&a=a&",                // an empty last part
        "i=1&c=16&v=2421&l=2&a=a&=x",              // an empty name
        "i=1&c=16&v=2421&l=2&a=a&t=%zz",           // a broken escape
        "i=1&c=16&v=2421&l=2&a=a&t=%4",            // a cut escape
        "i=1&c=16&v=2421&l=2&a=a&t=%FF",           // not UTF-8
        "i=1&c=16&v=2421&l=2&a=",                  // no action
        "c=16&i=1&v=2421&l=2&a=a",                 // the fixed fields out of order
        "i=1&c=16&a=a",                            // fixed fields missing
        "i=1&c=16&v=2421&l=2&a=zz",                // an action the service does not know
        "i=1&c=16&v=2421&l=2&a=e&d=secret&e=bob",  // a password that is not scrambled
        // Nine codes that unscramble to zeros: no padding the scrambler writes.
        Fixed + "e&d=" + QByteArray(MIRVO_SCRAMBLER_KEY).left(9).toPercentEncoding() + "&e=bob",
        QByteArray("\x00\xff\xfe=\x01&\x80", 7),
    };
    for (const QByteArray& body : cases) {
        EXPECT_EQ(answer(body), "r=31") << body.toStdString();
    }
    // Still serving.
    EXPECT_EQ(answer(Fixed + "a"), "r=21");
}

TEST_F(LocalServiceTest, LogsInAUserWhosePasswordHasNonAsciiLetters) {
    const QString password = QString::fromUtf8("pässwörd-€-日本-😀");
    ASSERT_TRUE(m_service.addUser("anna", password, "393331234567", "5.00", "3"));
    ASSERT_TRUE(m_service.addUser("bruno", "plain"));

    struct Case {
        const char* name;
        QString password;
        QByteArray reply;
    };
    const Case cases[] = {
        {"anna", password, "r=20&p=393331234567&g=3"},
        {"bruno", "plain", "r=20"},  // nothing known about the number or free messages
        {"anna", QString::fromUtf8("passwörd-€-日本-😀"), "r=35"},
        {"anna", password + "x", "r=35"},
        {"anna", "", "r=35"},
        {"nobody", password, "r=35"},  // the same answer as a wrong password
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answer(loginBody(c.name, scrambled(c.password))), c.reply) << c.name;
    }
    EXPECT_EQ(answer(Fixed + "e&d=" + scrambled(password)), "r=31");  // no user name
    EXPECT_EQ(answer(Fixed + "e&e=anna"), "r=31");                    // no password
}

TEST_F(LocalServiceTest, LeavesScrambledValuesOutOfItsLog) {
    ASSERT_TRUE(m_service.addUser("anna", "Secret-word"));
    const QByteArray password = scrambled("Secret-word");
    ASSERT_EQ(answer(loginBody("anna", password)), "r=20");

    const QString log = m_service.log();
    EXPECT_TRUE(log.contains("a=e&d=&e=anna")) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromLatin1(password)));
    EXPECT_FALSE(log.contains("Secret-word"));
}

TEST_F(LocalServiceTest, KeepsNoPasswordInTheClear) {
    ASSERT_TRUE(m_service.addUser("anna", "Secret-word"));
    m_service.stop();

    QFile file(m_service.stateDir() + "/local-service.sqlite");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Secret-word"));
}

TEST_F(LocalServiceTest, KeepsItsUsersAcrossARestart) {
    ASSERT_TRUE(m_service.addUser("anna", "first"));
    ASSERT_TRUE(m_service.addUser("anna", "second", "391234"));  // replaces the first
    ASSERT_TRUE(m_service.restart()) << m_service.errorString().toStdString();

    EXPECT_EQ(answer(loginBody("anna", scrambled("first"))), "r=35");
    EXPECT_EQ(answer(loginBody("anna", scrambled("second"))), "r=20&p=391234");
}

TEST_F(LocalServiceTest, PlaysScriptedRepliesOnceEachInOrder) {
    ASSERT_TRUE(m_service.scriptReply("a", 75, "t=Back+soon&n=2"));
    ASSERT_TRUE(m_service.scriptReply("a", 71));
    ASSERT_TRUE(m_service.scriptReply("e", 74));

    EXPECT_EQ(answer(Fixed + "a"), "r=75&t=Back+soon&n=2");
    EXPECT_EQ(answer(Fixed + "a"), "r=71");
    EXPECT_EQ(answer(Fixed + "a"), "r=21");  // the script is used up
    EXPECT_EQ(answer(loginBody("nobody", scrambled("x"))), "r=74");
}

// The delayed reply is held while a later request is answered: seen by order, not by a clock.
TEST_F(LocalServiceTest, DelaysAReplyWhenAsked) {
    // Long enough that the second answer comes first also on a busy machine.
    ASSERT_TRUE(m_service.delayNext("a", 20000));
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QString("http://%1/b.php").arg(m_service.host())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    std::unique_ptr<QNetworkReply> held(network.post(request, Fixed + "a"));
    bool sent = false;
    QObject::connect(
        held.get(), &QNetworkReply::uploadProgress,
        [&sent](qint64 done, qint64 total) { sent = sent || (total > 0 && done == total); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent; }, 10000));

    EXPECT_EQ(answer(Fixed + "a"), "r=21");
    EXPECT_FALSE(held->isFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return held->isFinished(); }, 60000));
    EXPECT_EQ(held->readAll(), "r=21");
}

TEST_F(LocalServiceTest, CutsTheConnectionHalfWayThroughAReply) {
    ASSERT_TRUE(m_service.scriptNext({"a", 75, "t=A+long+enough+text", 0, true}));
    const LocalService::Reply cut = m_service.post("/b.php", Fixed + "a");
    EXPECT_NE(cut.error, QNetworkReply::NoError);
    EXPECT_TRUE(QByteArray("r=75&t=A+long+enough+text").startsWith(cut.body));
    EXPECT_LT(cut.body.size(), 25);

    EXPECT_EQ(answer(Fixed + "a"), "r=21");
}

TEST_F(LocalServiceTest, RefusesControlCallsItCannotFollow) {
    const QByteArray cases[] = {
        "op=dance",
        "name=anna&password=x",
        "op=add-user&password=x",
        "op=add-user&name=anna",
        "op=script&code=20",
        "op=script&action=a&code=abc",
        "op=script&action=a&code=-1",
        "op=script&action=a&delay=600001",
        "op=script&action=a&cut=yes",
        "garbage",
    };
    for (const QByteArray& body : cases) {
        EXPECT_EQ(m_service.post("/control", body).status, 400) << body.toStdString();
    }
    // Nothing was scripted by the refused calls.
    EXPECT_EQ(answer(Fixed + "a"), "r=21");
}
}  // namespace
