/*
 * Checks how a reply string becomes a code and a list of fields, and how callers get values back
 * out. Parsing is lenient: malformed pieces are dropped or cut short, and an object results even
 * from an empty or foreign body. The lookups then work on the parsed fields, by exact name, by
 * prefix, or grouped by the index at the end of the name. The last test covers the way from a code
 * to the text shown to the user.
 */
#include <gtest/gtest.h>

#include "service/Response.h"

namespace {
// Writes the fields as name:value joined by "|", so that one comparison covers their number,
// order, names and values.
QString fieldsOf(const Response& response) {
    QStringList parts;
    for (const Field& field : response.fieldList()) {
        parts.append(field.name() + ":" + field.value());
    }
    return parts.join("|");
}

TEST(ResponseTest, ParsesRepliesAsTheServiceWritesThem) {
    // A value ends at its second "=", so "i=a=b=c" gives just "a", and a piece without "=" is
    // dropped. The last r wins. In fields "+" becomes a space while escapes such as %C3 stay as
    // they are. The code keeps its "+", and its number comes from the leading digits: "2+0" gives
    // 2.
    struct Case {
        QString reply;
        QString code;
        int intCode;
        QString fields;
    } cases[] = {
        {"r=22&n=5&t=Hello+world", "22", 22, "n:5|t:Hello world"},
        {"r=20&x", "20", 20, ""},
        {"", "", 0, ""},
        {QString(), "", 0, ""},
        {"=v", "", 0, ":v"},
        {"i=abc=", "", 0, "i:abc"},
        {"i=a=b=c&j=", "", 0, "i:a|j:"},
        {"r=2+0", "2+0", 2, ""},
        {"r=abc", "abc", 0, ""},
        {"r=20&r=35", "35", 35, ""},
        {"&&r=21&&", "21", 21, ""},
        {"t=%C3%A9+a%2Bb", "", 0, "t:%C3%A9 a%2Bb"},
        {"<html><body>Bad gateway</body></html>", "", 0, ""},
        {"p_n=1&p_a=2&p_n=3", "", 0, "p_n:1|p_a:2|p_n:3"},
    };
    for (const Case& c : cases) {
        const Response response = Response::responseFromString(c.reply);
        // The code field keeps its name even when the reply has no r.
        EXPECT_EQ(response.code().name(), "r");
        EXPECT_EQ(response.code().value(), c.code) << c.reply.toStdString();
        EXPECT_EQ(response.intCode(), c.intCode) << c.reply.toStdString();
        EXPECT_EQ(fieldsOf(response), c.fields) << c.reply.toStdString();
    }
}

TEST(ResponseTest, LookupsByNameAndPrefix) {
    const Response response = Response::responseFromString("r=20&p_n=111&p_a=1&p_n=222&p_nx=9");
    EXPECT_EQ(response.fieldValueForKey("p_n"), "111");
    // An exact name is needed here, so "p" finds nothing although several names begin with it. The
    // code is not among the fields, which is why "r" gives null too.
    EXPECT_TRUE(response.fieldValueForKey("p").isNull());
    EXPECT_TRUE(response.fieldValueForKey("r").isNull());
    EXPECT_EQ(response.allFieldsForKey("p_n").size(), 2);
    EXPECT_EQ(response.allFieldsForKey("p_n").at(1).value(), "222");
    EXPECT_TRUE(response.allFieldsForKey("nothing").isEmpty());
    // This lookup goes by prefix, so "p_n" also takes in the 9 of p_nx, unlike allFieldsForKey
    // above.
    EXPECT_EQ(response.arrayForKey("p_n"), (QStringList{"111", "222", "9"}));
    EXPECT_EQ(response.arrayForKey("p_"), (QStringList{"111", "1", "222", "9"}));
}

TEST(ResponseTest, StructureListsGatherOneDictionaryPerIndex) {
    // The list grows by one entry at a time and in reply order: s_i1 arriving before s_i0 finds an
    // empty list and is lost. A repeated name overwrites the earlier value. An ending that is no
    // number counts as index 0, which is how s_ix replaces "again".
    struct Case {
        QString reply;
        QList<Response::Structure> expected;
    } cases[] = {
        {"s_i0=a&s_r0=20&s_i1=b&s_r1=37", {{{"i", "a"}, {"r", "20"}}, {{"i", "b"}, {"r", "37"}}}},
        // Indices past the end, a bare prefix and negative indices are left out.
        {"s_i1=late&s_i0=a&s_=x&s_i-1=neg&s_i5=gap", {{{"i", "a"}}}},
        {"s_i0=a&s_i0=again&s_ix=notanumber", {{{"i", "notanumber"}}}},
        {"x=1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Response::responseFromString(c.reply).structureListForKey("s_"), c.expected)
            << c.reply.toStdString();
    }

    // Eleven entries bring in an index of two digits: ns_n10 must land at position 10 with the
    // value 100, not at position 1.
    QString eleven;
    for (int i = 0; i <= 10; ++i) {
        eleven += QString("&ns_n%1=%2").arg(QString::number(i), QString::number(i * 10));
    }
    const auto list = Response::responseFromString(eleven).structureListForKey("ns_");
    ASSERT_EQ(list.size(), 11);
    EXPECT_EQ(list.at(10).value("n"), "100");
}

TEST(ResponseTest, CodesMapToTheirKeysAndOthersToTheGenericText) {
    struct Case {
        int code;
        const char* key;
    } cases[] = {
        // The client's own: a request withheld for a password it could not read.
        {-1, "CredentialStoreUnavailable"},
        {0, "GENERIC_NETWORK_ERROR"},
        {20, "OK_GENERIC"},
        {25, "OK_CAPTCHA"},
        {35, "KO_MIRVO_WRONG_USER_OR_PASS"},
        {52, "KO_CAPTCHA_GENERIC_ERROR"},
        {55, "KO_USERNAME_NOT_AVAILABLE"},
        {98, "KO_INVALID_COMMAND"},
        {127, "KO_MIRVOIN_RECIPIENT_NO_BUZZ"},
        {172, "KO_NO_VERIFICATION_CODE_FOUND"},
        {1, nullptr},
        {53, nullptr},
        {99, nullptr},
        {173, nullptr},
        {-2, nullptr},
    };
    for (const Case& c : cases) {
        // Null stands for a code without a text of its own, so callers have to check before using
        // the key.
        const char* key = Response::keyForResponseCode(c.code);
        if (c.key) {
            ASSERT_NE(key, nullptr) << c.code;
            EXPECT_STREQ(key, c.key);
            EXPECT_EQ(Response::alertStringFromResponseCode(c.code), qtTrId(c.key));
        } else {
            EXPECT_EQ(key, nullptr) << c.code;
            // The number is added to the generic text, for example " (53)", so that an unknown
            // code can still be told from the others.
            EXPECT_EQ(Response::alertStringFromResponseCode(c.code),
                      qtTrId("GENERIC_ERROR_STRING") + QString(" (%1)").arg(c.code));
        }
    }
}

}  // namespace
