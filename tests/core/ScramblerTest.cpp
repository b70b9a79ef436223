#include <QByteArray>

#include <gtest/gtest.h>

#include <vector>

#include "MirvoBuildConfig.h"
#include "service/Request.h"

namespace {
class ScramblerTest : public ::testing::Test {
protected:
    void TearDown() override {
        Request::setRandomSource({});
        Request::setScramblerKey({});
    }

    // Feeds the scrambler the given raw values, in order.
    void feed(std::vector<quint32> values) {
        auto next = std::make_shared<size_t>(0);
        Request::setRandomSource([values, next]() { return values.at((*next)++ % values.size()); });
    }
};

TEST_F(ScramblerTest, KnownAnswerWithAFixedKeyAndRandomValues) {
    Request::setScramblerKey("fedcba98765432100123456789abcdef");
    // 4294967295 and 4294967292 lie in the incomplete last block of 93 and are drawn again;
    // 93 wraps to 0.
    feed({0, 92, 4294967295u, 93, 10, 1, 4294967292u, 2, 3, 4});
    EXPECT_EQ(Request::mirvoEncrypt("Aé"), "F%19DI%23%A2%90%19%15%15%11");
}

// Undoes the scrambling with the build's key: the text, and the four random codes either side.
struct Unscrambled {
    QByteArray text;
    std::vector<int> outer;
};

Unscrambled unscramble(const QString& scrambled) {
    const QByteArray key = MIRVO_SCRAMBLER_KEY;
    const QByteArray codes = QByteArray::fromPercentEncoding(scrambled.toLatin1());
    Unscrambled result;
    const qsizetype n = codes.size() - 8;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int value =
            static_cast<unsigned char>(codes[i]) ^ static_cast<unsigned char>(key[i % key.size()]);
        if (i < 4 || i >= n + 4) {
            result.outer.push_back(value);
        } else {
            result.text.append(static_cast<char>(value));
        }
    }
    return result;
}

TEST_F(ScramblerTest, TextsComeBackWithEightPrintableRandomCodes) {
    const QString texts[] = {
        "",
        "p",
        "password with blanks & signs +/=%",
        "città è già più così",
        QString("x").repeated(70),  // longer than the key: positions wrap
        "😀 ✓",
    };
    for (const QString& text : texts) {
        const QString scrambled = Request::mirvoEncrypt(text);
        const QByteArray codes = QByteArray::fromPercentEncoding(scrambled.toLatin1());
        EXPECT_EQ(codes.size(), text.toUtf8().size() + 8) << text.toStdString();
        const Unscrambled back = unscramble(scrambled);
        EXPECT_EQ(back.text, text.toUtf8());
        ASSERT_EQ(back.outer.size(), 4u + 4u);
        for (const int code : back.outer) {
            EXPECT_GE(code, 32);
            EXPECT_LE(code, 124);
        }
        // Only unreserved characters and escapes reach the wire.
        for (const QChar c : scrambled) {
            EXPECT_TRUE(c.isLetterOrNumber() || QString("-._%").contains(c)) << text.toStdString();
        }
    }
}

TEST_F(ScramblerTest, TheSameTextScramblesDifferentlyEachTime) {
    EXPECT_NE(Request::mirvoEncrypt("secret"), Request::mirvoEncrypt("secret"));
}
}  // namespace
