/*
 * Covers the decisions made before a composed message is sent: whether sending is allowed, which
 * service id it uses, whether the signature is offered, and which special number status the
 * recipients give. The fixture loads two mobile prefixes for the number checks and resets the
 * special numbers afterwards, since they are reached through static calls and would outlive the
 * test.
 */
#include <gtest/gtest.h>

#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "screens/composer/ComposerSendChecks.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
QList<ContactPtr> numbers(const QStringList& list) {
    QList<ContactPtr> contacts;
    for (const QString& number : list) {
        contacts.append(MirvoContact::create(number, QString()));
    }
    return contacts;
}

// The mobile prefixes that judge the numbers come from the settings.
class ComposerSendChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SettingsManager::writeValue("333,347", "prefix_list");
        MirvoContact::initPrefixList();
    }
    void TearDown() override { SpecialNumbersManager::reset(); }
};

TEST_F(ComposerSendChecksTest, ChecksRunInTheirOrder) {
    struct Case {
        QStringList recipients;
        const char* text;
        ComposerSendChecks::Verdict verdict;
    };
    // The order shows where two problems meet: no recipient wins over an empty text, and so does
    // the invalid "12". A bad number after a good one still stops the send, so checking the first
    // recipient alone would not do.
    const Case cases[] = {
        {{}, "", ComposerSendChecks::NoRecipient},
        {{}, "hi", ComposerSendChecks::NoRecipient},
        {{"12"}, "", ComposerSendChecks::InvalidRecipient},
        {{"+393331234567", "12"}, "hi", ComposerSendChecks::InvalidRecipient},
        {{"+393331234567"}, "", ComposerSendChecks::MessageTextMissing},
        {{"+393331234567", "+393471234567"}, "hi", ComposerSendChecks::SendAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipients.join(",").toStdString() + " / " + c.text);
        EXPECT_EQ(ComposerSendChecks::check(numbers(c.recipients), c.text).verdict, c.verdict);
    }
}

TEST_F(ComposerSendChecksTest, TheInvalidNumberIsNamed) {
    const auto result = ComposerSendChecks::check(numbers({"+393331234567", "12ab"}), "hi");
    ASSERT_TRUE(result.invalidRecipient);
    EXPECT_TRUE(ComposerSendChecks::warningText(result).contains("12ab"));
    EXPECT_TRUE(ComposerSendChecks::warningText({ComposerSendChecks::SendAllowed, {}}).isEmpty());
}

TEST_F(ComposerSendChecksTest, ServiceIdOfASend) {
    // With the flag set, 200 becomes 201; without it 200 is used as it is, and 0 in that place
    // gives way to the last argument, here 12.
    EXPECT_EQ(ComposerSendChecks::serviceIdForSend(true, 200, 4), 201);
    EXPECT_EQ(ComposerSendChecks::serviceIdForSend(false, 200, 4), 200);
    EXPECT_EQ(ComposerSendChecks::serviceIdForSend(false, 0, 12), 12);
}

TEST_F(ComposerSendChecksTest, SignatureIsOfferedOnlyWhenItFitsWithItsBlank) {
    struct Case {
        const char* signature;
        int remaining;
        bool offered;
    };
    // "Bye" plus its blank takes 4 characters, so 4 remaining is enough and 3 is not. The empty
    // signature is refused even with room for 100.
    const Case cases[] = {
        {"Bye", 4, true}, {"Bye", 3, false},  {"Bye", 100, true},
        {"", 100, false}, {"Bye", -1, false}, {"Bye", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signature) + " " + std::to_string(c.remaining));
        EXPECT_EQ(ComposerSendChecks::offersSignature(c.signature, c.remaining), c.offered);
    }
    EXPECT_EQ(ComposerSendChecks::withSignature("Hi", "Bye"), "Hi Bye");
    // Percent signs pass through as text; the "%1" in the signature must not be taken for a
    // QString::arg() placeholder.
    EXPECT_EQ(ComposerSendChecks::withSignature("50%", "%1"), "50% %1");
}

TEST_F(ComposerSendChecksTest, SpecialNumberStatusComesFromTheRecipients) {
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", "48444"}, {"label", "Tracker"}, {"service", "77"}}});
    SpecialNumbersManager::updateSpecialNumberList();
    EXPECT_EQ(ComposerSendChecks::specialNumberStatusFor(numbers({"+393331234567"})), 0);
    // The status is the service value stored for 48444, read as the number 77, and it is found
    // although an ordinary recipient precedes it.
    EXPECT_EQ(ComposerSendChecks::specialNumberStatusFor(numbers({"+393331234567", "48444"})), 77);
    EXPECT_EQ(ComposerSendChecks::specialNumberStatusFor({}), 0);
    SpecialNumbersManager::reset();
}
}  // namespace
