/*
 * Pins down the Base64 coder and the prefix and suffix checks on byte arrays. Encoding can break
 * lines and follows its own rule for where they end; decoding skips characters it does not know
 * but gives nothing for text outside ASCII. The round trip joins both directions and compares the
 * unbroken form with Qt's encoder.
 */
#include <gtest/gtest.h>

#include "model/NSDataAdditions.h"
#include "support/TestSupport.h"

// A break follows as soon as the count reaches the line length, also at the very end: "abcdef"
// with 4 ends in a newline. "abcdefa" with 8 does not, as its last line has only 4 characters.
TEST(NSDataAdditionsTest, EncodesTheStandardVectors) {
    struct Case {
        QByteArray data;
        unsigned lineLength;
        QString text;
    } cases[] = {
        {"abc", 0, "YWJj"},
        {"ab", 0, "YWI="},
        {"a", 0, "YQ=="},
        {"", 0, ""},
        {"abcdef", 4, "YWJj\nZGVm\n"},
        // The count steps by 4, so a length of 6 breaks after 8 characters.
        {"abcdefabcdef", 6, "YWJjZGVm\nYWJjZGVm\n"},
        {"abcdefa", 8, "YWJjZGVm\nYQ=="},
        {QByteArray("\xff\x00\xfe", 3), 0, "/wD+"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NSDataAdditions::base64EncodingWithLineLength(c.data, c.lineLength), c.text)
            << c.data.toHex().constData() << " / " << c.lineLength;
    }
    EXPECT_EQ(NSDataAdditions::base64Encoding("abc"), "YWJj");
}

TEST(NSDataAdditionsTest, DecodesLeniently) {
    struct Case {
        QString text;
        QByteArray data;
    } cases[] = {
        {"YWJj", "abc"},
        {"YW Jj", "abc"},
        {"YWJj\nZGVm\n", "abcdef"},
        {"YWI", ""},  // an unfinished group without "=" is dropped
        {"YWI=", "ab"},
        {"YQ==", "a"},
        {"YQ==YWJj", "a"},  // the first "=" ends the text
        {"Y=", "`"},        // one value before "=" still gives a byte
        {"=YWJj", ""},
        {"YW*J-j", "abc"},
        {QString::fromUtf8("YWJj\xc3\xa8"), ""},  // a character outside ASCII: no data at all
        {QString::fromUtf8("\xc3\xa8YWJj"), ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NSDataAdditions::dataWithBase64EncodedString(c.text), c.data)
            << c.text.toStdString();
    }
}

TEST(NSDataAdditionsTest, EveryByteValueRoundTrips) {
    QByteArray data;
    // 7 has no common factor with 256, so the 769 bytes run through all values three times. The
    // one byte left over makes the text end in padding.
    for (int i = 0; i < 256 * 3 + 1; ++i) {
        data.append(char(i * 7 % 256));
    }
    for (unsigned length : {0u, 4u, 64u, 76u}) {
        const QString text = NSDataAdditions::base64EncodingWithLineLength(data, length);
        EXPECT_EQ(NSDataAdditions::dataWithBase64EncodedString(text), data) << length;
        if (length == 0) {
            EXPECT_EQ(text, QString::fromLatin1(data.toBase64()));
        }
    }
}

TEST(NSDataAdditionsTest, PrefixAndSuffixNeedANonEmptyPatternThatFits) {
    const QByteArray data = "abcdef";
    EXPECT_TRUE(NSDataAdditions::hasPrefix(data, "abc"));
    EXPECT_FALSE(NSDataAdditions::hasPrefix(data, "bc"));
    EXPECT_FALSE(NSDataAdditions::hasPrefix(data, ""));
    EXPECT_FALSE(NSDataAdditions::hasPrefix(data, "abcdefg"));
    EXPECT_TRUE(NSDataAdditions::hasPrefix(data, data));
    EXPECT_TRUE(NSDataAdditions::hasSuffix(data, "ef"));
    EXPECT_FALSE(NSDataAdditions::hasSuffix(data, "de"));
    // A null pattern is refused even with a length, so nothing is read through it.
    EXPECT_FALSE(NSDataAdditions::hasSuffixBytes(data, nullptr, 2));
    // Only the given two bytes count; the "X" after them is not compared.
    EXPECT_TRUE(NSDataAdditions::hasPrefixBytes(data, "abX", 2));
}
