/*
 * Checks how a typed or received phone number is stored, completed with a country code, shown and
 * judged valid, and how that completed form serves to compare contacts and to find their provider.
 * Both contact classes run through the same tables, because they agree on most numbers but take
 * their prefixes from different places. The default country code and the prefix list come from the
 * settings table and are kept in class-wide state, so a test calls configure() before it makes
 * contacts that depend on them. Each SetUp starts from a fresh database with one special number,
 * 48444.
 */
#include <gtest/gtest.h>

#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "model/MirvoContact.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
class ContactNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        Contact::resetClassState();
        // The row must be in the table before the update below, which loads the list from it.
        SQLite::writeQuery("INSERT INTO special_numbers VALUES ('48444', 'Info', 200)");
        SpecialNumbersManager::updateSpecialNumberList();
    }
    void TearDown() override { SpecialNumbersManager::reset(); }

    // Puts both settings into a known state. A null argument leaves the setting without a row,
    // while an empty one stores an empty value, and the two give different results: with no prefix
    // list "+393331234567" is valid, with an empty one it is not.
    static void configure(const QString& countryCode, const QString& prefixList) {
        SQLite::writeQuery(
            "DELETE FROM settings WHERE name IN ('default_country_code', "
            "'prefix_list')");
        // The rows were deleted behind the settings cache, which could otherwise still give the
        // old values.
        SettingsManager::resetCache();
        if (!countryCode.isNull()) {
            SettingsManager::writeValue(countryCode, "default_country_code");
        }
        if (!prefixList.isNull()) {
            SettingsManager::writeValue(prefixList, "prefix_list");
        }
        // MirvoContact keeps its own copy of the list, so it is loaded again after the settings
        // are written.
        MirvoContact::initPrefixList();
    }
};

// A default-constructed QString is null, which configure() tells apart from "".
const QString kAbsent;

// Goes through setPhoneNumber() on the common base, so that both classes take the number by the
// same call and start with no screen name.
std::shared_ptr<ContactLike> make(bool mirvo, const QString& number) {
    std::shared_ptr<ContactLike> contact;
    if (mirvo) {
        contact = MirvoContact::create();
    } else {
        contact = Contact::create();
    }
    contact->setPhoneNumber(number);
    return contact;
}
}  // namespace

TEST_F(ContactNumberTest, NumbersAreStoredFormattedShownAndJudged) {
    // Each row follows one input through four results. "00393331234567" is stored without its
    // zeros as "393331234567", has a country code, is formatted unchanged and is shown as
    // "3331234567". "3331234567" is stored as it stands, has no code, and gets the default 39 in
    // front when formatted.
    struct Case {
        bool mirvo;
        QString input;
        QString countryCode;
        QString prefixList;
        // The leading "+" or "00" is gone, but blanks inside the number stay.
        QString stored;
        int hasCountryCode;
        // For an ordinary number this is digits alone, led by a country code. It is the form used
        // for comparing and for look-ups.
        QString formatted;
        // A valid number loses the default country code here, and a valid foreign one gets its "+"
        // back. An invalid one is shown as stored: "+3933312345" gives "3933312345".
        QString display;
        bool valid;
    } cases[] = {
        // One mobile number in its three forms.
        {true, "+393331234567", kAbsent, kAbsent, "393331234567", 1, "393331234567", "3331234567",
         true},
        {true, "00393331234567", kAbsent, kAbsent, "393331234567", 1, "393331234567", "3331234567",
         true},
        {true, "3331234567", kAbsent, kAbsent, "3331234567", 0, "393331234567", "3331234567", true},
        {false, "+393331234567", kAbsent, kAbsent, "393331234567", 1, "393331234567", "3331234567",
         true},
        // A Swiss number with blanks keeps them on display.
        {true, "+41 79 123 45 67", kAbsent, kAbsent, "41 79 123 45 67", 1, "41791234567",
         "+41 79 123 45 67", true},
        {true, "+39 333 123 4567", kAbsent, kAbsent, "39 333 123 4567", 1, "393331234567",
         " 333 123 4567", true},
        // 39 written without "+" or "00" is taken as national.
        {true, "393331234567", kAbsent, kAbsent, "393331234567", 0, "39393331234567",
         "393331234567", false},
        // Country 39: lengths and prefixes.
        {true, "+39333123456", kAbsent, kAbsent, "39333123456", 1, "39333123456", "333123456",
         true},
        {true, "+3933312345678", kAbsent, kAbsent, "3933312345678", 1, "3933312345678",
         "33312345678", true},
        {true, "+3933312345", kAbsent, kAbsent, "3933312345", 1, "3933312345", "3933312345", false},
        {true, "+39333123456789", kAbsent, kAbsent, "39333123456789", 1, "39333123456789",
         "39333123456789", false},
        {true, "+3906112345678", kAbsent, kAbsent, "3906112345678", 1, "3906112345678",
         "3906112345678", false},
        {true, "+1234", kAbsent, kAbsent, "1234", 1, "1234", "1234", false},
        // A prefix list from the service reaches MirvoContact only.
        {true, "+393211234567", kAbsent, "320,321", "393211234567", 1, "393211234567", "3211234567",
         true},
        {true, "+393331234567", kAbsent, "320,321", "393331234567", 1, "393331234567",
         "393331234567", false},
        {false, "+393331234567", kAbsent, "320,321", "393331234567", 1, "393331234567",
         "3331234567", true},
        {false, "+393211234567", kAbsent, "320,321", "393211234567", 1, "393211234567",
         "393211234567", false},
        {true, "+393331234567", kAbsent, "", "393331234567", 1, "393331234567", "393331234567",
         false},
        // Twitter senders: kept as they are by MirvoContact, reduced to digits by Contact.
        {true, "2288_someone", kAbsent, kAbsent, "2288_someone", 0, "2288_someone", "2288_someone",
         false},
        {false, "2288_someone", kAbsent, kAbsent, "2288_someone", 0, "392288", "2288_someone",
         false},
        // Special numbers.
        {true, "48444", kAbsent, kAbsent, "48444", 0, "48444", "48444", true},
        {false, "48444", kAbsent, kAbsent, "48444", 0, "48444", "48444", true},
        {true, "Mirvo Team", kAbsent, kAbsent, "Mirvo Team", 0, "Mirvo Team", "Mirvo Team", true},
        // Other default codes.
        {true, "791234567", "0041", kAbsent, "791234567", 0, "41791234567", "791234567", true},
        {true, "+41791234567", "0041", kAbsent, "41791234567", 1, "41791234567", "791234567", true},
        {true, "+393331234567", "0041", kAbsent, "393331234567", 1, "393331234567", "+393331234567",
         true},
        // Only two characters are compared: a three-digit code always shows "+".
        {true, "+353861234567", "00353", kAbsent, "353861234567", 1, "353861234567",
         "+353861234567", true},
        {true, "861234567", "00353", kAbsent, "861234567", 0, "353861234567", "861234567", true},
        {true, "", kAbsent, kAbsent, "", 0, "39", "", false},
    };
    for (const Case& c : cases) {
        // The settings outlive a row, so each row sets both again before its contact is made.
        configure(c.countryCode, c.prefixList);
        const auto contact = make(c.mirvo, c.input);
        // An absent setting and an empty one look the same in this message.
        const std::string what = (c.mirvo ? "MirvoContact " : "Contact ") + c.input.toStdString() +
                                 " / " + c.countryCode.toStdString() + " / " +
                                 c.prefixList.toStdString();
        EXPECT_EQ(contact->storedPhoneNumber(), c.stored) << what;
        EXPECT_EQ(contact->hasCountryCode(), c.hasCountryCode) << what;
        EXPECT_EQ(contact->formattedPhoneNumber(), c.formatted) << what;
        EXPECT_EQ(contact->phoneNumber(), c.display) << what;
        EXPECT_EQ(contact->hasValidPhoneNumber(), c.valid) << what;
    }
}

TEST_F(ContactNumberTest, TheDefaultCountryCodeNeedsZerosAndTwoMoreDigits) {
    // The code is what follows two leading zeros, if at least two digits are left: "0041" gives
    // 41, while "001" leaves one digit and falls back to 39. "41" and "+41" lack the zeros and
    // fall back too.
    struct Case {
        QString setting;
        QString code;
    } cases[] = {{kAbsent, "39"},  {"001", "39"}, {"0041", "41"}, {"41", "39"},
                 {"00353", "353"}, {"", "39"},    {"00", "39"},   {"+41", "39"}};
    for (const Case& c : cases) {
        configure(c.setting, kAbsent);
        EXPECT_EQ(MirvoContact::defaultCountryCode(), c.code) << c.setting.toStdString();
        EXPECT_EQ(Contact::defaultCountryCode(), c.code) << c.setting.toStdString();
    }
}

TEST_F(ContactNumberTest, ThePrefixListIsEmptyUntilLoaded) {
    // SetUp resets MirvoContact without loading its list, so no prefix matches yet. Contact knows
    // its prefixes without any loading.
    EXPECT_FALSE(MirvoContact::isValidPrefix("333"));
    EXPECT_FALSE(MirvoContact::create("3331234567")->hasValidPhoneNumber());
    EXPECT_TRUE(Contact::isValidPrefix(333));
    MirvoContact::initPrefixList();
    // With no setting stored, the built-in list of 35 prefixes is used.
    EXPECT_EQ(MirvoContact::prefixList().size(), 35);
    EXPECT_TRUE(MirvoContact::isValidPrefix("393"));
    EXPECT_FALSE(MirvoContact::isValidPrefix("394"));
    // Entries are taken as they stand, blanks and all.
    configure(kAbsent, "320, 321");
    EXPECT_TRUE(MirvoContact::isValidPrefix("320"));
    EXPECT_FALSE(MirvoContact::isValidPrefix("321"));
    EXPECT_TRUE(MirvoContact::isValidPrefix(" 321"));
}

TEST_F(ContactNumberTest, EqualFormsOfOneNumberAreOneContactAcrossClasses) {
    configure(kAbsent, kAbsent);
    const auto plus = MirvoContact::create("+39 333 1234567");
    const auto zeros = Contact::create("0039-333-1234567");
    const auto national = MirvoContact::create("3331234567");
    // All three numbers format to "393331234567": the blanks and dashes drop out, and the national
    // form gets the default 39.
    EXPECT_TRUE(plus->isEqualToContact(*zeros));
    EXPECT_TRUE(zeros->isEqualToContact(*national));
    EXPECT_FALSE(plus->isEqualToContact(*MirvoContact::create("3331234568")));
    EXPECT_TRUE(plus->isEqualToContact(*plus));
}

TEST_F(ContactNumberTest, LongTextsAreCutToFiftyAndAnEqualNumberChangesNothing) {
    configure(kAbsent, kAbsent);
    const auto contact = MirvoContact::create(QString(60, '3'), QString(60, 'n'));
    EXPECT_EQ(contact->storedPhoneNumber(), QString(50, '3'));
    EXPECT_EQ(contact->screenName(), QString(50, 'n'));
    // A cut never splits a surrogate pair.
    contact->setScreenName(QString(49, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + "b");
    // The text is 49 letters, a character of two UTF-16 units and a "b", 52 units in all. A cut at
    // 50 would keep half of the pair, so the whole pair goes and 49 units remain.
    EXPECT_EQ(contact->screenName(), QString(49, 'a'));

    contact->setPhoneNumber("+393331234567");
    // Read as new input, "393331234567" has no "+" or "00" and would count as national, giving
    // "39393331234567". Because it equals the stored number, the setter leaves the country code
    // flag at 1.
    contact->setPhoneNumber(contact->storedPhoneNumber());
    EXPECT_EQ(contact->hasCountryCode(), 1);
    EXPECT_EQ(contact->formattedPhoneNumber(), "393331234567");
}

TEST_F(ContactNumberTest, ProvidersAreLookedUpByTheFormattedNumber) {
    configure(kAbsent, kAbsent);
    const auto fresh = MirvoContact::create();
    // The starting values differ between the classes: record -1 and provider 1 here, 0 and 0 in
    // Contact.
    EXPECT_EQ(fresh->recordID(), -1);
    EXPECT_EQ(fresh->providerID(), 1);
    EXPECT_FALSE(fresh->recordFetched());
    const auto older = Contact::create();
    EXPECT_EQ(older->recordID(), 0);
    EXPECT_EQ(older->providerID(), 0);

    // The key is the formatted number, so "3331234567" and "+39 333 1234567" both find this row.
    SQLite::writeQuery("INSERT INTO contact_provider VALUES ('393331234567', 4, 1)");
    const auto mirvo = MirvoContact::create("3331234567");
    mirvo->getProviderInfo();
    EXPECT_EQ(mirvo->providerID(), 4);
    EXPECT_EQ(mirvo->hasMirvo(), 1);
    const auto contact = Contact::create("+39 333 1234567");
    contact->getProviderInfo();
    EXPECT_EQ(contact->providerID(), 4);

    // Once known, MirvoContact does not look again; Contact always does.
    SQLite::writeQuery("UPDATE contact_provider SET provider_id = 7, has_mirvo = 0");
    mirvo->getProviderInfo();
    contact->getProviderInfo();
    EXPECT_EQ(mirvo->providerID(), 4);
    EXPECT_EQ(contact->providerID(), 7);
    EXPECT_EQ(contact->hasMirvo(), 0);

    const auto unknown = Contact::create("3339999999");
    // A number without a row gets provider 1, and the flag set here is cleared again by the
    // look-up.
    unknown->setHasMirvo(1);
    unknown->getProviderInfo();
    EXPECT_EQ(unknown->providerID(), 1);
    EXPECT_EQ(unknown->hasMirvo(), 0);
}
