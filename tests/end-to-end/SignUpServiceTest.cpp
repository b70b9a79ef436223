// The local service's side of signing up, texting an activation code and activating a number.
#include <QUrl>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "service/Request.h"
#include "support/LocalService.h"
#include "support/UserSignUp.h"

namespace {
// Posts hand-built form bodies to the service and compares each reply text exactly, so the
// protocol is tested without the client's own request code. The helpers below append an operation
// letter and its fields to this common prefix, whose last field, a, is left open for that letter:
// w signs up, y asks for a code, z activates and e logs in. The service keeps what earlier
// requests stored, so the order of requests within a test is part of what it checks.
const QByteArray Fixed = "i=1&c=16&v=2421&l=2&a=";

// Encodes reserved characters so they survive form decoding: the plus in +393339999999 goes out as
// %2B, where a bare plus could be read as a space.
QByteArray plain(const QString& text) {
    return QUrl::toPercentEncoding(text);
}
QByteArray scrambled(const QString& text) {
    return Request::mirvoEncrypt(text).toLatin1();
}

// The number travels readable here but scrambled in a code request. Stage 0 only checks the
// details; stage 1 stores the sign-up and texts the code.
QByteArray signUp(const QString& name, const QString& number, const QString& email,
                  const QString& stage) {
    return Fixed + "w&n=" + plain(number) + "&e=" + plain(name) + "&m=" + plain(email) +
           "&p=" + plain(stage);
}
QByteArray codeRequest(const QString& name, const QString& password, const QString& number) {
    return Fixed + "y&d=" + scrambled(password) + "&e=" + plain(name) +
           "&p=3&n=" + scrambled(number);
}
// With noPassword "1" the code becomes the user's password; with "0" the existing password stays.
QByteArray activation(const QString& name, const QString& code, const QString& noPassword) {
    return Fixed + "z&e=" + plain(name) + "&p=" + scrambled(code) + "&g=" + noPassword.toLatin1();
}
QByteArray login(const QString& name, const QString& password) {
    return Fixed + "e&d=" + scrambled(password) + "&e=" + plain(name);
}

class SignUpServiceTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test posts to a service that
    // did not start.
    void SetUp() override {
        ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
    }

    QByteArray answer(const QByteArray& body) { return m_service.post("/b.php", body).body; }

    // The texts waiting in the number's inbox at the service.
    QStringList inboxOf(const QString& number) {
        QStringList texts;
        sqlite3* db = nullptr;
        const QByteArray path = (m_service.stateDir() + "/local-service.sqlite").toUtf8();
        // Read-only access neither creates nor changes the database the service is working with.
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT body FROM inbox WHERE receiver = ?1 ORDER BY id", -1,
                               &statement, nullptr);
            const QByteArray key = number.toUtf8();
            sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite's text pointer is valid only until the next step or finalize, so the text
                // is copied at once.
                texts << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
            // The statement must go before the connection: sqlite3_close refuses to close while
            // one is still open.
            sqlite3_finalize(statement);
        }
        // Stands outside the condition because a failed open can still hand back a handle that
        // needs closing; closing null does nothing.
        sqlite3_close(db);
        return texts;
    }

    LocalService m_service;
};

TEST_F(SignUpServiceTest, ChecksTheDetailsOfASignUp) {
    ASSERT_TRUE(m_service.addUser("anna", "pw", "393331111111"));
    // An earlier sign-up, not yet activated, holds its e-mail but not its number.
    ASSERT_EQ(answer(signUp("carla", "393332222222", "carla@example.com", "1")), "r=20");

    // The rows run in order against one service. Most refused rows spoil a single detail of the
    // valid first row. Accepted stage 0 rows store nothing, which is why bruno can be reused
    // without getting 55, the reply for a taken name.
    struct Case {
        QByteArray body;
        QByteArray reply;
    } cases[] = {
        {signUp("bruno", "393339999999", "bruno@example.com", "0"), "r=20"},
        {signUp("br", "393339999999", "bruno@example.com", "0"), "r=65"},
        {signUp("bru no", "393339999999", "bruno@example.com", "0"), "r=56"},
        {signUp(QString::fromUtf8("brunò"), "393339999999", "bruno@example.com", "0"), "r=56"},
        {signUp("anna", "393339999999", "anna@example.com", "0"), "r=55"},
        {signUp("bruno", "393339999999", "bruno.example.com", "0"), "r=59"},
        {signUp("bruno", "393339999999", "bruno@example", "0"), "r=59"},
        {signUp("bruno", "393339999999", "a@b@example.com", "1"), "r=59"},
        {signUp("bruno", "393339999999", "carla@example.com", "0"), "r=64"},
        {signUp("bruno", "3933399", "bruno@example.com", "0"), "r=60"},
        {signUp("bruno", "+393339999999", "bruno@example.com", "0"), "r=60"},
        {signUp("bruno", "393331111111", "bruno@example.com", "1"), "r=61"},
        {signUp("bruno", "393332222222", "bruno@example.com", "0"), "r=20"},
        {signUp("bruno", "393339999999", "bruno@example.com", "2"), "r=31"},
        {Fixed + "w&n=393339999999&e=bruno&p=0", "r=31"},
        // Signing up again before the activation replaces the earlier sign-up.
        {signUp("carla", "393333333333", "carla@example.com", "0"), "r=20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answer(c.body), c.reply) << c.body.toStdString();
    }
    // The first stage and the refused sign-ups texted nothing.
    EXPECT_TRUE(UserSignUp::codesTextedTo(m_service, "393339999999").isEmpty());
    // 69 is the reply for an unknown name: passing stage 0 left no user behind.
    EXPECT_EQ(answer(codeRequest("bruno", "", "393339999999")), "r=69");
}

TEST_F(SignUpServiceTest, TextsACodeThatActivatesTheNumberAndBecomesThePassword) {
    ASSERT_EQ(answer(signUp("bruno", "393339999999", "bruno@example.com", "0")), "r=20");
    ASSERT_EQ(answer(signUp("bruno", "393339999999", "bruno@example.com", "1")), "r=20");
    const QStringList codes = UserSignUp::codesTextedTo(m_service, "393339999999");
    // Two accepted requests but one text: only stage 1 sends a code.
    ASSERT_EQ(codes.size(), 1) << m_service.log().toStdString();
    const QString code = codes.first();
    // The code stands for an SMS to the phone: printed and told to tests, never in the inbox.
    EXPECT_TRUE(inboxOf("393339999999").isEmpty());
    EXPECT_EQ(m_service.activationCode("bruno"), code);

    // No password until the activation, so no login either.
    EXPECT_EQ(answer(login("bruno", "")), "r=35");
    EXPECT_EQ(answer(login("bruno", code)), "r=35");
    // Always differs from the real code: 000000 gives 111111, and any other code gives 000000.
    const QString wrong = code == "000000" ? "111111" : "000000";
    EXPECT_EQ(answer(activation("bruno", wrong, "1")), "r=171");
    // The right code under an unknown name is refused and not used up, as the next activation
    // shows.
    EXPECT_EQ(answer(activation("nobody", code, "1")), "r=69");
    EXPECT_EQ(answer(activation("bruno", code, "1")), "r=20&p=393339999999&g=5");
    // The code is used up; the number belongs to bruno now.
    EXPECT_TRUE(m_service.activationCode("bruno").isEmpty());
    // 172 means no code is waiting, unlike 171 for a wrong one.
    EXPECT_EQ(answer(activation("bruno", code, "1")), "r=172");
    EXPECT_EQ(answer(login("bruno", code)), "r=20&p=393339999999&g=5");
    // The number and e-mail are new, so only the name can clash; the next request reverses this
    // and clashes on the number alone.
    EXPECT_EQ(answer(signUp("bruno", "393338888888", "b2@example.com", "0")), "r=55");
    EXPECT_EQ(answer(signUp("dario", "393339999999", "d@example.com", "0")), "r=61");
    // The log holds the code's message but no scrambled value.
    EXPECT_FALSE(m_service.log().contains(QString::fromLatin1(scrambled(code))));
}

TEST_F(SignUpServiceTest, AUserWaitingForActivationAsksForACodeWithThePassword) {
    ASSERT_TRUE(m_service.addUser("anna", "Secret-word", "393331111111", "", "2", false));
    // The password is judged first: 63, waiting for activation, is told only to a user who gave
    // the right one.
    EXPECT_EQ(answer(login("anna", "Secret-word")), "r=63");
    EXPECT_EQ(answer(login("anna", "wrong")), "r=35");

    struct Case {
        QByteArray body;
        QByteArray reply;
    } refused[] = {
        {codeRequest("anna", "wrong", "393334444444"), "r=35"},
        {codeRequest("anna", "", "393334444444"), "r=35"},
        {codeRequest("nobody", "Secret-word", "393334444444"), "r=69"},
        {codeRequest("anna", "Secret-word", "33344"), "r=60"},
        {Fixed + "y&d=" + scrambled("Secret-word") + "&e=anna&p=2&n=" + scrambled("393334444444"),
         "r=31"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(answer(c.body), c.reply) << c.body.toStdString();
    }
    // Searches the whole log, so it has to come before the first accepted request below.
    EXPECT_TRUE(m_service.log().indexOf("sms to") < 0);

    // The user may confirm another number than the one known; a new code replaces the last.
    ASSERT_EQ(answer(codeRequest("anna", "Secret-word", "393334444444")), "r=20");
    ASSERT_EQ(answer(codeRequest("anna", "Secret-word", "393334444444")), "r=20");
    const QStringList codes = UserSignUp::codesTextedTo(m_service, "393334444444");
    ASSERT_EQ(codes.size(), 2);
    EXPECT_TRUE(inboxOf("393334444444").isEmpty());
    EXPECT_EQ(m_service.activationCode("anna"), codes[1]);
    // Two codes may happen to be equal, and then the first would activate the number instead of
    // being refused.
    if (codes[0] != codes[1]) {
        EXPECT_EQ(answer(activation("anna", codes[0], "0")), "r=171");
    }
    // The reply carries the newly confirmed number, not the 393331111111 the user was added with.
    EXPECT_EQ(answer(activation("anna", codes[1], "0")), "r=20&p=393334444444&g=2");
    // The password stays what it was.
    EXPECT_EQ(answer(login("anna", "Secret-word")), "r=20&p=393334444444&g=2");
}

TEST_F(SignUpServiceTest, LimitsCodesAndWrongTries) {
    ASSERT_TRUE(m_service.addUser("anna", "pw", "393331111111", "", "", false));
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(answer(codeRequest("anna", "pw", "393331111111")), "r=20") << i;
    }
    EXPECT_EQ(answer(codeRequest("anna", "pw", "393331111111")), "r=170");
    // The fifth code is the valid one, since each new code replaces the last.
    const QString code = UserSignUp::codesTextedTo(m_service, "393331111111").last();
    const QString wrong = code == "000000" ? "111111" : "000000";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(answer(activation("anna", wrong, "0")), "r=171") << i;
    }
    // An empty code counts as a try too: four wrong ones plus this make five.
    EXPECT_EQ(answer(activation("anna", "", "0")), "r=171");
    // Five wrong tries end the code: even the right one no longer counts.
    EXPECT_EQ(answer(activation("anna", code, "0")), "r=172");
    EXPECT_EQ(answer(login("anna", "pw")), "r=63");
    // No code is waiting any more, yet the reply is 31 and not 172: the malformed g field is
    // rejected before the code is looked at.
    EXPECT_EQ(answer(Fixed + "z&e=anna&p=" + scrambled(code) + "&g=x"), "r=31");
}
}  // namespace
