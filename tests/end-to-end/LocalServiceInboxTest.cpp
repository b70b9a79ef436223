// The local service's inbox download and address-book analysis, spoken to as the client
// speaks, without the client's managers.
#include <QUrl>

#include <gtest/gtest.h>

#include "service/Request.h"
#include "service/Response.h"
#include "support/LocalService.h"

namespace {
// Each test starts its own local service with two users and posts form bodies straight to it, so
// the raw reply fields can be checked. askAs signs a request in and parses the reply; download
// narrows it to the inbox action with a marker. One test fills bruno's inbox, reads it, and hands
// the returned marker back to show that nothing comes twice. The other sends address-book entries
// and compares the answers by position.
class LocalServiceInboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
        ASSERT_TRUE(m_service.addUser("anna", "pw-anna", "393331111111", "5"));
        // Stored with a plus, though the tests address him as 393332222222: the service has to
        // treat both forms as one number.
        ASSERT_TRUE(m_service.addUser("bruno", "pw-bruno", "+393332222222", "5"));
    }

    // Signed in as the user (e, then the scrambled d), then the fields as they stand.
    Response askAs(const QString& user, const QString& action,
                   const QList<std::pair<QString, QString>>& fields, const QString& password = {}) {
        // A null password stands for "pw-" plus the user name. The scrambled value goes in just as
        // mirvoEncrypt returns it, without the percent-encoding the other fields get.
        QByteArray body =
            "i=1&c=16&v=2421&l=2&a=" + action.toLatin1() + "&e=" + user.toLatin1() +
            "&d=" + Request::mirvoEncrypt(password.isNull() ? "pw-" + user : password).toLatin1();
        for (const auto& [name, value] : fields) {
            body += "&" + QUrl::toPercentEncoding(name) + "=" + QUrl::toPercentEncoding(value);
        }
        return Response::responseFromString(QString::fromUtf8(m_service.post("/b.php", body).body));
    }
    Response download(const QString& user, const QString& marker) {
        return askAs(user, "l", {{"n", "0"}, {"o", marker}, {"os", "4"}});
    }

    LocalService m_service;
};
}  // namespace

TEST_F(LocalServiceInboxTest, TheDownloadBringsWhatArrivedAfterTheMarker) {
    ASSERT_TRUE(m_service.deliver("anna", "393332222222", "ciao & più"));
    const Response sent = askAs("anna", "g",
                                {{"s", "4"},
                                 {"n", "393332222222"},
                                 {"t", "second one"},
                                 {"u", ""},
                                 {"q", "1"},
                                 {"w", "320"}});
    ASSERT_EQ(sent.intCode(), 22) << m_service.log().toStdString();

    const Response first = download("bruno", "0");
    ASSERT_EQ(first.intCode(), 20);
    EXPECT_FALSE(first.fieldValueForKey("t").isEmpty());
    EXPECT_EQ(first.fieldValueForKey("os"), "4");
    // Parsing leaves values percent-encoded, so this one is decoded before the comparison, while
    // m_b1 below is compared in its encoded form.
    EXPECT_EQ(QByteArray::fromPercentEncoding(first.fieldValueForKey("m_b0").toUtf8()),
              QString("ciao & più").toUtf8());
    EXPECT_EQ(first.fieldValueForKey("m_f0"), "anna");
    EXPECT_EQ(first.fieldValueForKey("m_p0"), "393331111111");
    EXPECT_EQ(first.fieldValueForKey("m_b1"), "second%20one");
    EXPECT_TRUE(first.fieldValueForKey("m_b2").isNull());

    const QString marker = first.fieldValueForKey("o");
    // With nothing new the marker comes back unchanged, so a client can store whatever it
    // receives.
    const Response again = download("bruno", marker);
    EXPECT_EQ(again.fieldValueForKey("o"), marker);
    EXPECT_TRUE(again.fieldValueForKey("m_b0").isNull());
    // A marker that is no number asks for everything; the sender's own inbox stays empty.
    EXPECT_EQ(download("bruno", "x1").fieldValueForKey("m_b1"), "second%20one");
    EXPECT_TRUE(download("anna", "0").fieldValueForKey("m_b0").isNull());
    EXPECT_EQ(askAs("bruno", "l", {{"o", "0"}}, "wrong").intCode(), 35);
}

TEST_F(LocalServiceInboxTest, TheAnalysisAnswersEachNumberInOrder) {
    // Five indices go in and four answers come out: the gap at 2 is harmless and the entry under x
    // is dropped, but "not a number" keeps its place with flag 0 and operator 1. Only bruno's
    // number gets flag 1.
    const Response reply = askAs("anna", "n",
                                 {{"n[1][p]", "393332222222"},
                                  {"n[1][n]", "Bruno"},
                                  {"n[3][p]", "393471234567"},
                                  {"n[4][p]", "not a number"},
                                  {"n[x][p]", "393332222222"},
                                  {"n[5][p]", "41791234567"}});
    ASSERT_EQ(reply.intCode(), 20);
    QStringList flags;
    QStringList operators;
    for (const Field& field : reply.allFieldsForKey("s_")) {
        flags << field.value();
    }
    for (const Field& field : reply.allFieldsForKey("o_")) {
        operators << field.value();
    }
    EXPECT_EQ(flags, QStringList({"1", "0", "0", "0"}));
    EXPECT_EQ(operators, QStringList({"2", "3", "1", "1"}));
    EXPECT_EQ(askAs("anna", "n", {{"n[0][p]", "393332222222"}}, "wrong").intCode(), 35);
}
