/*
 * Checks two text rules as tables of input and expected result: which typed transfer amounts are
 * accepted, and which figure is cut out of a credit sentence for display. Accepted amounts are
 * also passed through CreditManager, so both steps must agree on the hundredths.
 */
#include <gtest/gtest.h>

#include "managers/CreditManager.h"
#include "screens/credit/CreditRules.h"

namespace {
struct AmountCase {
    const char* typed;
    // -1: refused before any request.
    qint64 hundredths;
};

TEST(CreditRulesTest, TransferAmountsAreWholeDecimalsAboveZeroSentInHundredths) {
    // A single decimal counts as tenths, so "2,5" is 250 and not 205. A separator needs digits on
    // both sides and at most two after it.
    const AmountCase cases[] = {
        {"10", 1000}, {"2,5", 250},  {"10,50", 1050}, {"0,50", 50}, {"10.50", 1050},
        {"0.5", 50},  {"007", 700},  {"1abc", -1},    {"0", -1},    {"0,00", -1},
        {"-1", -1},   {"1,234", -1}, {",", -1},       {"", -1},     {"abc", -1},
        {" 10", -1},  {"1,2,3", -1}, {"1.", -1},      {",5", -1},   {"+5", -1},
    };
    for (const AmountCase& c : cases) {
        const std::optional<QString> amount = CreditRules::transferAmount(c.typed);
        // A refused amount is an empty optional, so the loop moves on before anything dereferences
        // it.
        if (c.hundredths < 0) {
            EXPECT_FALSE(amount.has_value()) << c.typed;
            continue;
        }
        ASSERT_TRUE(amount.has_value()) << c.typed;
        // What the screen passes on is what the core sends.
        EXPECT_EQ(CreditManager::amountInHundredths(*amount), c.hundredths) << c.typed;
    }
}

TEST(CreditRulesTest, TheCreditRowTakesTheFigureAfterTheColonUpToEuroOrTheEnd) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Credito: 12,50 euro", "€ 12,50"},
        {"Your credit: 12,50", "€ 12,50"},
        {"x: 5 euro", "€ 5"},
        {"x: 5 euro left: 3 euro", "€ 5"},
        {":", "-"},
        {"x:", "-"},
        {"x: ", "-"},
        {"x:5", "-"},
        {"x: 5", "€ 5"},
        {"12,50 euro", "-"},
        {"", "-"},
        {"Credit: 1.234,50 euro", "€ 1.234,50"},
        // Anything but a figure is no amount.
        {"Credit: euro", "-"},
        {"Credit: -5 euro", "-"},
        {"Credit: abc", "-"},
        {"Credit: 5,", "-"},
        {"Credit: 5 abc", "-"},
        {"Credit: ,5 euro", "-"},
    };
    // The euro sign takes several bytes in UTF-8, so both texts are decoded explicitly before they
    // are compared.
    for (const auto& c : cases) {
        EXPECT_EQ(CreditRules::creditShown(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown))
            << c.text;
    }
}
}  // namespace
