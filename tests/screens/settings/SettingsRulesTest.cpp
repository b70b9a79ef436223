/*
 * Checks the plain rules behind the settings screens: which country codes are accepted, how three
 * download switches map to one stored mode, and how a notification status reply is turned into
 * numbers and switches. Country codes and switch states are tables of inputs and expected results,
 * and a failing row prints its input. The tests that go through stored settings or the contact
 * model start from a fresh database, so no earlier value leaks in.
 */
#include <gtest/gtest.h>

#include "model/ContactLike.h"
#include "model/MirvoContact.h"
#include "screens/settings/CountryCodeRule.h"
#include "screens/settings/DownloadChoice.h"
#include "screens/settings/NotificationStatusReply.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

TEST(SettingsRulesTest, ACountryCodeIsDoubleZeroAndTwoToFiveDigits) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"0039", true},
        {"0044", true},
        {"0012345", true},
        {"001", false},
        {"39", false},
        {"0x", false},
        {"0139", false},
        {"00", false},
        {"00123456", false},
        {"00 39", false},
        {"0039a", false},
        {"", false},
        {"\xd9\xa0\xd9\xa0\xd9\xa3\xd9\xa9", false},  // Arabic-Indic digits
    };
    // The last row spells 0039 in Arabic-Indic digits. Decoded from UTF-8 it is four characters
    // that QChar::isDigit accepts, so a rule built on that call alone would let it through.
    for (const auto& c : cases) {
        EXPECT_EQ(CountryCodeRule::isValid(QString::fromUtf8(c.text)), c.valid) << c.text;
    }
}

TEST(SettingsRulesTest, EveryAcceptedCountryCodeIsOneTheContactModelUses) {
    TestSupport::freshDatabase();
    for (const char* code : {"0039", "0044", "0012345"}) {
        // The code is written straight to the settings and read back through the contact model, so
        // both sides must agree on what is valid. 0044 and 0012345 are the telling cases, because
        // the built-in code is 39.
        SettingsManager::writeValue(code, SettingsKeys::DefaultCountryCode);
        EXPECT_EQ(CountryCodeRule::shownCode(ContactLike::defaultCountryCode()), code);
    }
    // Why "001" is refused: stored, it would silently give way to the built-in code.
    SettingsManager::writeValue("001", SettingsKeys::DefaultCountryCode);
    EXPECT_EQ(ContactLike::defaultCountryCode(), "39");
}

TEST(SettingsRulesTest, TheDownloadSwitchesStayExclusive) {
    const struct {
        int stored;
        bool yes, no, ask;
    } shown[] = {{2, true, false, false},
                 {3, false, true, false},
                 {0, false, false, true},
                 {1, false, false, false},
                 {7, false, false, false}};
    // A stored 1 or 7 matches no switch, and all three stay off instead of falling back to asking.
    for (const auto& c : shown) {
        const DownloadChoice choice = DownloadChoice::fromStored(c.stored);
        EXPECT_EQ(choice.yes, c.yes) << c.stored;
        EXPECT_EQ(choice.no, c.no) << c.stored;
        EXPECT_EQ(choice.ask, c.ask) << c.stored;
    }
    const struct {
        DownloadChoice::Switch changed;
        bool on;
        bool yes, no, ask;
        StartupDownloadMode value;
    } changes[] = {
        {DownloadChoice::Yes, true, true, false, false, StartupDownloadModeYes},
        {DownloadChoice::No, true, false, true, false, StartupDownloadModeNo},
        {DownloadChoice::Ask, true, false, false, true, StartupDownloadModeAsk},
        {DownloadChoice::Yes, false, false, false, true, StartupDownloadModeAsk},
        {DownloadChoice::No, false, false, false, true, StartupDownloadModeAsk},
        {DownloadChoice::Ask, false, false, false, true, StartupDownloadModeAsk},
    };
    // Switching one on turns the other two off. Switching one off, even Ask itself, lands on Ask,
    // so after a change exactly one switch is on.
    for (const auto& c : changes) {
        const DownloadChoice choice = DownloadChoice::afterChange(c.changed, c.on);
        EXPECT_EQ(choice.yes, c.yes) << c.changed << c.on;
        EXPECT_EQ(choice.no, c.no) << c.changed << c.on;
        EXPECT_EQ(choice.ask, c.ask) << c.changed << c.on;
        EXPECT_EQ(choice.value(), c.value) << c.changed << c.on;
    }
}

TEST(SettingsRulesTest, AStatusReplyKeepsTheActiveNumbersWithTheirRetries) {
    TestSupport::freshDatabase();
    MirvoContact::resetClassState();
    NotificationStatusReply reply = NotificationStatusReply::read(Response::responseFromString(
        "r=20&o=393401111111&s=393402222222&n=1&p_n0=391&p_a0=2&p_s0=1&p_n1=392&p_a1=3&p_s1=0"
        "&p_n2=393&p_a2=4&p_s2=1"));
    // The entry for 392 has p_s1=0 and is dropped together with its retry count 3. Both lists must
    // lose the same position, since a number and its retries are matched by index.
    EXPECT_EQ(reply.numbers, (QStringList{"+391", "+393"}));
    EXPECT_EQ(reply.retries, (QStringList{"2", "4"}));
    EXPECT_EQ(reply.freeNumber, "393401111111");
    EXPECT_EQ(reply.classicNumber, "393402222222");
    EXPECT_EQ(reply.type, 1);
    EXPECT_FALSE(reply.noConfigurationNeeded);

    // A short retry list leaves the missing retries empty; no state counts as active.
    reply = NotificationStatusReply::read(
        Response::responseFromString("r=20&n=0&p_n0=391&p_a0=2&p_n1=392"));
    EXPECT_EQ(reply.numbers, (QStringList{"+391", "+392"}));
    EXPECT_EQ(reply.retries, (QStringList{"2", ""}));
    EXPECT_EQ(reply.type, 0);
    // A key that the reply lacks gives a null string, not merely an empty one.
    EXPECT_TRUE(reply.freeNumber.isNull());

    // No numbers: nothing to send back; an unknown type changes no switch.
    reply = NotificationStatusReply::read(Response::responseFromString("r=20&n=5"));
    EXPECT_TRUE(reply.noConfigurationNeeded);
    // Type 0 in the reply before is a real value, so an unknown type needs the empty optional to
    // be told apart from it.
    EXPECT_FALSE(reply.type.has_value());
}
