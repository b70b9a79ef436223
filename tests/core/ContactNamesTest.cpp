/*
 * Checks how the two contact classes take a person's name from the address book, show it, sort by
 * it and join it into a list. A shared in-memory book holds three people: one with both names and
 * a number, one with a first name and one with no name. The fixture resets the class-wide state
 * before each test and removes the book afterwards. The two classes differ in when they look:
 * MirvoContact fetches a record once and remembers that it did, while Contact asks the book again
 * at each call.
 */
#include <gtest/gtest.h>

#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "model/MirvoContact.h"
#include "platform/InMemoryAddressBook.h"
#include "support/TestSupport.h"

namespace {
class ContactNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        Contact::resetClassState();
        MirvoContact::initPrefixList();
        m_book = std::make_shared<InMemoryAddressBook>();
        // The factory hands out this one book, so a change made later through m_book is seen by
        // contacts that already exist.
        AddressBook::setFactory([book = m_book] { return book; });
        m_both = m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
        m_firstOnly = m_book->addPerson("Bea", QString(), {});
        m_none = m_book->addPerson(QString(), QString(), {});
    }
    void TearDown() override {
        AddressBook::setFactory({});
        MirvoContact::resetClassState();
        Contact::resetClassState();
    }

    std::shared_ptr<InMemoryAddressBook> m_book;
    int m_both = 0;
    int m_firstOnly = 0;
    int m_none = 0;
};
}  // namespace

TEST_F(ContactNamesTest, MirvoContactTakesItsNamesOnce) {
    const auto contact = MirvoContact::create("3331234567", "Old name");
    contact->setRecordID(m_both);
    EXPECT_EQ(contact->displayString(), "Anna Rossi");
    EXPECT_EQ(contact->firstName(), "Anna");
    EXPECT_EQ(contact->lastName(), "Rossi");
    EXPECT_TRUE(contact->recordFetched());

    // The record was fetched above, so this second fill must leave "Changed" alone. Taking the
    // number out of the book also leaves the next contact without a match.
    m_book->setPhones(m_both, {});
    contact->setScreenName("Changed");
    contact->fillWithABRecordInfo();
    EXPECT_EQ(contact->screenName(), "Changed");

    const auto without = MirvoContact::create("3331234567", "Kept");
    without->fillWithABRecordInfo();
    // A search that finds nobody still counts as fetched, and the screen name stays.
    EXPECT_TRUE(without->recordFetched());
    EXPECT_EQ(without->screenName(), "Kept");
    const auto gone = MirvoContact::create("3331234567", "Kept");
    // No person has the id 99, so the given screen name is shown.
    gone->setRecordID(99);
    EXPECT_EQ(gone->displayString(), "Kept");
}

TEST_F(ContactNamesTest, ContactLooksItsNameUpAtEveryCall) {
    const auto contact = Contact::create("3331234567");
    EXPECT_EQ(contact->displayString(), "3331234567");
    contact->setRecordID(m_firstOnly);
    EXPECT_EQ(contact->displayString(), "Bea");
    contact->setScreenName("Changed");
    contact->fillWithABRecordInfo();
    // The fill replaces the screen name here, unlike in MirvoContact.
    EXPECT_EQ(contact->screenName(), "Bea");
    contact->setRecordID(m_none);
    EXPECT_EQ(contact->displayString(), "3331234567");
}

TEST_F(ContactNamesTest, ContactsSortByLastThenFirstNameWithoutCase) {
    struct Case {
        int record;
        QString screenName;
        QString number;
        QString sortsBy;
    } cases[] = {
        {0, "", "+41791234567", "+41791234567"},  {0, "Only a screen name", "3331234567", ""},
        {1, "", "3331234567", "Rossi Anna"},      {2, "", "3331234567", "Bea"},
        {3, "Named", "3331234567", "3331234567"},
    };
    for (const Case& c : cases) {
        const auto contact = MirvoContact::create(c.number, c.screenName);
        // Record 0 in the table means no record and becomes -1, the value a new MirvoContact
        // starts with.
        contact->setRecordID(c.record == 0 ? -1 : c.record);
        EXPECT_EQ(contact->comparingString(), c.sortsBy) << c.record;
    }
    const auto a = MirvoContact::create("1", "x");
    a->setRecordID(m_both);
    const auto b = MirvoContact::create("2", "rossi anna");
    // Marking the record as fetched lets the names set by hand stand in for the book's.
    b->setRecordFetched(true);
    b->setFirstName("ANNA");
    b->setLastName("ROSSI");
    EXPECT_EQ(a->compareToContact(b), 0);
    const auto c = MirvoContact::create("3", "z");
    c->setRecordID(m_firstOnly);
    // "Bea" sorts before "Rossi Anna", so the result is -1, and 1 when the sides are swapped.
    EXPECT_EQ(c->compareToContact(a), -1);
    EXPECT_EQ(a->compareToContact(c), 1);
}

TEST_F(ContactNamesTest, AListNamesEachContactOrItsNumber) {
    const QList<ContactPtr> contacts = {MirvoContact::create("+393331234567", "Anna"),
                                        Contact::create("+41791234567"),
                                        MirvoContact::create("3471112233")};
    EXPECT_EQ(ContactLike::contactListString(contacts), "Anna; +41791234567; 3471112233");
    EXPECT_EQ(ContactLike::contactListString({}), "");
}
