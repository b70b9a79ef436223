#include <gtest/gtest.h>

#include "model/PercentDecoding.h"

namespace {
struct Case {
    const char* text;
    std::optional<const char*> strict;
    const char* lenient;
};

// Texts from outside: broken escapes and bytes that are not UTF-8 among sound ones.
TEST(PercentDecoding, StrictRefusesWhatLenientKeepsAsItStands) {
    const Case cases[] = {
        {"caff%C3%A8+100%25", "caff\xC3\xA8+100%", "caff\xC3\xA8+100%"},
        {"", "", ""},
        {"gi\xC3\xA0 gi\xC3\xB9", "gi\xC3\xA0 gi\xC3\xB9", "gi\xC3\xA0 gi\xC3\xB9"},
        {"%zz1", std::nullopt, "%zz1"},
        {"end%4", std::nullopt, "end%4"},
        {"end%", std::nullopt, "end%"},
        {"%e2%82%ac", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"%C3", std::nullopt, "\xEF\xBF\xBD"},
        {"a%FFb", std::nullopt,
         "a\xEF\xBF\xBD"
         "b"},
        // Characters outside the BMP, raw and escaped, beside broken escapes.
        {"ciao \xF0\x9F\x98\x80", "ciao \xF0\x9F\x98\x80", "ciao \xF0\x9F\x98\x80"},
        {"\xF0\x9F\x98\x80%F0%9F%98%80\xF0\x9F\x8D\x95",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x8D\x95",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x8D\x95"},
        {"\xF0\x9F\x98\x80%zz\xF0\x9F\x98\x80", std::nullopt,
         "\xF0\x9F\x98\x80%zz\xF0\x9F\x98\x80"},
        // A cut sequence: each of its bytes becomes U+FFFD; what follows is kept.
        {"%F0%9F%98\xF0\x9F\x98\x80", std::nullopt,
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::optional<QString> strict = percentDecoded(text);
        if (c.strict) {
            ASSERT_TRUE(strict.has_value()) << c.text;
            EXPECT_EQ(*strict, QString::fromUtf8(*c.strict)) << c.text;
        } else {
            EXPECT_FALSE(strict.has_value()) << c.text;
        }
        const std::optional<QString> lenient = percentDecoded(text, PercentDecoding::Lenient);
        ASSERT_TRUE(lenient.has_value()) << c.text;
        EXPECT_EQ(*lenient, QString::fromUtf8(c.lenient)) << c.text;
    }
}
}  // namespace
