/*
 * Checks how ContactManager finds names and records by phone number, caches them, lists members,
 * keeps the history of sends, stores the contacts of a message and saves the service's sender
 * number. Each test starts from a fresh database and an in-memory address book; it fills the book
 * and the tables, calls the static functions and compares results, rows and the number of book
 * scans. Numbers are written in several spellings on purpose, since they are matched in one
 * international form: "333 123 4567" and "0039 333 1234567" both become 393331234567.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "managers/ContactManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "platform/Clock.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/VCardAddressBook.h"
#include "storage/SQLite.h"
#include "support/ContactState.h"
#include "support/TestSupport.h"

namespace {
// Counts the scans, and can refuse the writes, as a real address book may.
class CountingAddressBook : public InMemoryAddressBook {
public:
    // Each full read of the book counts as one scan, which lets a test tell an answer from the
    // cache from one that went to the book. The method is const, so the counter has to be mutable.
    QList<Person> allPeople() const override {
        ++scans;
        return InMemoryAddressBook::allPeople();
    }
    bool setPhones(int recordId, const QList<Phone>& phones) override {
        // The flag is tested first, so a refused write never reaches the base class and the stored
        // people stay unchanged.
        return !refuseWrites && InMemoryAddressBook::setPhones(recordId, phones);
    }
    bool save() override { return !refuseSave && InMemoryAddressBook::save(); }
    // A record id of 0 means that no person was created. Overriding this overload hides the other
    // ones of the base class, so the using-declaration below is needed for calls with a first and
    // a last name.
    int addPerson(const QString& firstName, const QList<Phone>& phones) override {
        return refuseWrites ? 0 : InMemoryAddressBook::addPerson(firstName, phones);
    }
    using InMemoryAddressBook::addPerson;

    mutable int scans = 0;
    bool refuseWrites = false;
    bool refuseSave = false;
};

class ContactManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        m_book = std::make_shared<CountingAddressBook>();
        ContactState::reset(m_book);
    }
    void TearDown() override {
        ContactState::clear();
        // Takes away a clock set by a test. The one in the history test refers to a local
        // variable, which is gone once the test body has ended.
        Clock::setSource({});
    }

    // The statement has to name its result column n. No row at all gives -1, which cannot pass for
    // a count of 0.
    static int count(const QString& statement, const SQLite::Values& values = {}) {
        const SQLite::Rows rows = SQLite::read(statement, values);
        return rows.isEmpty() ? -1 : rows.first().value("n").toInt();
    }

    std::shared_ptr<CountingAddressBook> m_book;
};
}  // namespace

TEST_F(ContactManagerTest, NamesComeFromTheBookOnceThenFromTheCache) {
    m_book->addPerson("Anna", "Rossi", {{"mobile", "333 123 4567"}});
    m_book->addPerson(QString(), QString(), {{"home", "+41 79 123 45 67"}});

    EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Anna Rossi");
    EXPECT_EQ(m_book->scans, 1);
    EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Anna Rossi");
    EXPECT_EQ(m_book->scans, 1);

    // A person without names has the empty name: found, cached, and not looked up for ever.
    const QString empty = ContactManager::contactNameInAddressBookWithNumber("41791234567");
    // Null and empty mean different things here: null says that nobody holds the number, empty
    // says that the holder has no name. Callers must keep the two apart.
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty, "");
    ContactManager::writeContactIntoCache(MirvoContact::create("+41791234567"));
    // The look-up of the nameless person was the second scan. Writing a contact for the same
    // number into the cache added none, because the empty name counts as already found.
    EXPECT_EQ(m_book->scans, 2);

    // A miss is not cached: each call scans again.
    EXPECT_TRUE(ContactManager::contactNameInAddressBookWithNumber("393330000000").isNull());
    EXPECT_TRUE(ContactManager::contactNameInAddressBookWithNumber("393330000000").isNull());
    EXPECT_EQ(m_book->scans, 4);

    ContactManager::clearContactCache();
    EXPECT_EQ(count("SELECT count(*) AS n FROM contact_cache"), 0);
    EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Anna Rossi");
    // The running total is 1 for Anna, 1 for the nameless person, 2 for the two misses and 1 more
    // for Anna, whose cached name was cleared.
    EXPECT_EQ(m_book->scans, 5);
}

TEST_F(ContactManagerTest, RecordIdsAndTheCacheRowsAsContacts) {
    m_book->addPerson("Anna", "Rossi", {{"mobile", "3471112222"}});
    const int second = m_book->addPerson("Bea", QString(), {{"work", "0039 333 1234567"}});
    EXPECT_EQ(ContactManager::contactIDInAddressBookWithNumber("393331234567"), second);
    // For record ids the sign of a miss is -1, unlike the null string that a name look-up returns.
    EXPECT_EQ(ContactManager::contactIDInAddressBookWithNumber("390000"), -1);

    // Looking up the record id just above did not put this number into the cache.
    EXPECT_EQ(ContactManager::searchContactInCacheWithNumber("393331234567"), nullptr);
    // The number is written without its country code and found again with it, so the cache row
    // must hold the normalised form. The apostrophe would break a statement that pasted the name
    // into its SQL text.
    ContactManager::writeContactIntoCache(MirvoContact::create("3331234567", "O'Brien"));
    const MirvoContactPtr cached = ContactManager::searchContactInCacheWithNumber("393331234567");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->screenName(), "O'Brien");
    EXPECT_EQ(cached->formattedPhoneNumber(), "393331234567");
}

TEST_F(ContactManagerTest, MembersAreNamedFromTheBookAndSortedStably) {
    const int zeta = m_book->addPerson("Ugo", "Zeta", {{"mobile", "3331000001"}});
    const int alfa = m_book->addPerson("Eva", "Alfa", {{"mobile", "3331000002"}});
    const int twin = m_book->addPerson("eva", "alfa", {{"mobile", "3331000003"}});
    // Each row gives number, provider id, member flag and address book record. Only the first
    // three go into contact_provider; a record above 0 is linked through contact_abrecords. The
    // number ending in 04 has flag 0 and is left out, so five rows give four members.
    for (const auto& row : QList<QVariantList>{{"393331000001", 7, 1, zeta},
                                               {"393331000002", 1, 1, alfa},
                                               {"393331000003", 2, 1, twin},
                                               {"393331000004", 1, 0, 0},
                                               {"393331000005", 3, 1, 0}}) {
        SQLite::writeQuery("INSERT INTO contact_provider VALUES (?1, ?2, ?3)",
                           {row[0], row[1], row[2]});
        if (row[3].toInt() > 0) {
            SQLite::writeQuery("INSERT INTO contact_abrecords VALUES (?1, ?2)", {row[3], row[0]});
        }
    }
    const QList<MirvoContactPtr> members = ContactManager::mirvoContactList();
    ASSERT_EQ(members.size(), 4);
    // Without a record the display number sorts first; the two Alfa people compare the same
    // and keep the rows' order.
    EXPECT_EQ(members[0]->formattedPhoneNumber(), "393331000005");
    EXPECT_EQ(members[0]->recordID(), 0);
    EXPECT_EQ(members[1]->screenName(), "Eva Alfa");
    EXPECT_EQ(members[2]->screenName(), "eva alfa");
    EXPECT_EQ(members[3]->screenName(), "Ugo Zeta");
    EXPECT_EQ(members[3]->providerID(), 7);
    for (const MirvoContactPtr& member : members) {
        EXPECT_EQ(member->hasMirvo(), 1);
    }
}

TEST_F(ContactManagerTest, HistoryCountsSendsAndListsRecentAndMostUsed) {
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('4848', 'Info', 200)");
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('4949', 'Meteo', 200)");
    // This has to follow the inserts, since a list held from before them would not know 4848 and
    // 4949.
    SpecialNumbersManager::reset();
    m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    // The clock reads now by reference, so moving the variable forward moves the time that
    // ContactManager sees.
    Clock::setSource([&now] { return now; });

    const QStringList numbers = {"3331234567", "3331000002", "4848",
                                 "3331000003", "4949",       "3331000004"};
    for (int i = 0; i < numbers.size(); ++i) {
        now = now.addSecs(60);
        const ContactPtr contact = MirvoContact::create(numbers[i]);
        // The number at position i is sent to i % 3 + 1 times, which gives 1, 2, 3, 1, 2, 3 in
        // list order. Repeated sends raise the count of one row.
        for (int sends = 0; sends <= i % 3; ++sends) {
            ContactManager::saveContactListInHistory({contact});
        }
    }
    // The caller's contact gets its name from the book.
    now = now.addSecs(60);
    const ContactPtr anna = MirvoContact::create("3331234567");
    ContactManager::saveContactListInHistory({anna});
    EXPECT_EQ(anna->screenName(), "Anna Rossi");

    // One send in the loop and one afterwards, both on the same row, which is found by the
    // normalised number.
    EXPECT_EQ(count("SELECT count AS n FROM contact_history WHERE phone_number = '393331234567'"),
              2);
    // Six steps of a minute in the loop and one after it take the time from 10:00 to 10:07. The
    // later send replaced the 10:01 of the first one.
    EXPECT_EQ(SQLite::read("SELECT last_used FROM contact_history WHERE phone_number = ?1",
                           {"393331234567"})
                  .first()
                  .value("last_used"),
              "2026-03-01 10:07:00 +0000");

    // Five most recent: Anna, ...04, 4949, ...03, 4848; the two special numbers drop out after.
    QStringList recent;
    for (const MirvoContactPtr& contact : ContactManager::mostRecentContacts()) {
        recent << contact->formattedPhoneNumber();
    }
    EXPECT_EQ(recent, QStringList({"393331234567", "393331000004", "393331000003"}));
    EXPECT_EQ(ContactManager::mostRecentContacts().first()->screenName(), "Anna Rossi");

    // Counts: 4848 3, 3331000004 3, Anna 2, 3331000002 2, 4949 2, 3331000003 1.
    const QList<MirvoContactPtr> used = ContactManager::mostUsedContacts();
    // The five highest counts leave out 3331000003 with its single send. Taking away the two
    // special numbers from those five leaves three. The limit applies before the filter, so the
    // list can be shorter than five even when more contacts exist.
    ASSERT_EQ(used.size(), 3);
    for (const MirvoContactPtr& contact : used) {
        EXPECT_FALSE(contact->isSpecialNumber());
        EXPECT_NE(contact->formattedPhoneNumber(), "393331000003");
    }
}

TEST_F(ContactManagerTest, MessageContactsReplaceTheMessagesRows) {
    m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    const ContactPtr named = MirvoContact::create("3331234567");
    // This is not a plain phone number, so it has to be stored exactly as given, apostrophe
    // included.
    const ContactPtr twitter = MirvoContact::create("2288_O'Brien", "O'Brien");
    const ContactPtr old = Contact::create("+41791234567");
    ASSERT_TRUE(ContactManager::saveContactList({old}, 4));
    // Saving for message 4 again replaces its earlier row instead of adding to it, while the row
    // of message 5, saved next, is kept apart by its message id.
    ASSERT_TRUE(ContactManager::saveContactList({named, twitter}, 4));
    ASSERT_TRUE(ContactManager::saveContactList({old}, 5));

    const SQLite::Rows rows = SQLite::read(
        "SELECT screen_name, phone_number FROM contacts WHERE message_id = 4 ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("screen_name"), "Anna Rossi");
    EXPECT_EQ(rows[0].value("phone_number"), "393331234567");
    EXPECT_EQ(rows[1].value("phone_number"), "2288_O'Brien");
    EXPECT_EQ(count("SELECT count(*) AS n FROM contacts WHERE message_id = 5"), 1);
}

TEST_F(ContactManagerTest, TheServiceSenderGoesOnOnePersonUnderTheMainLabel) {
    const auto sender = MirvoContact::create("+393351234567", ContactManager::kSenderNameEnglish);
    ASSERT_TRUE(ContactManager::saveContactInAddressBook(sender));
    // Saving the same sender twice must not create a second person or repeat the number.
    ASSERT_TRUE(ContactManager::saveContactInAddressBook(sender));
    QList<AddressBook::Person> people = m_book->peopleWithName("New Mirvo SMS");
    ASSERT_EQ(people.size(), 1);
    ASSERT_EQ(people.first().phones.size(), 1);
    EXPECT_EQ(people.first().phones.first().label, "main");
    EXPECT_EQ(people.first().phones.first().value, "+393351234567");

    // The Italian name is searched first; its other numbers stay, all under the main label.
    const int italian = m_book->addPerson(ContactManager::kSenderNameItalian,
                                          {{"mobile", "+39 335 1234567"}, {"work", "3470001111"}});
    ASSERT_TRUE(ContactManager::saveContactInAddressBook(
        MirvoContact::create("+393359999999", ContactManager::kSenderNameItalian)));
    const auto person = m_book->personWithRecordId(italian);
    ASSERT_TRUE(person.has_value());
    ASSERT_EQ(person->phones.size(), 3);
    // The new number is appended behind the two existing ones, at index 2. All three now carry the
    // "main" label, whatever label they had before.
    EXPECT_EQ(person->phones[2].value, "+393359999999");
    for (const AddressBook::Phone& phone : person->phones) {
        EXPECT_EQ(phone.label, "main");
    }
    // The English person still has one number, so the last save touched only the Italian one.
    EXPECT_EQ(m_book->peopleWithName("New Mirvo SMS").first().phones.size(), 1);
}

// Each case stops the save at a different point: a person found without numbers, addPerson()
// returning 0, setPhones() returning false, and save() returning false after the numbers were
// accepted. All of them must come back to the caller as false.
TEST_F(ContactManagerTest, TheServiceSenderIsNotSavedWhenTheBookRefuses) {
    const auto sender = MirvoContact::create("+393351234567", ContactManager::kSenderNameItalian);
    struct Case {
        const char* what;
        bool withPerson;
        bool withPhones;
        bool refuseWrites;
        bool refuseSave;
    } cases[] = {
        {"a person without numbers", true, false, false, false},
        {"new person refused", false, false, true, false},
        {"numbers refused", true, true, true, false},
        {"save refused", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_book = std::make_shared<CountingAddressBook>();
        // Every case gets its own book. The factory holds a copy of the shared pointer, so it has
        // to be set again after m_book changes.
        AddressBook::setFactory([book = m_book] { return book; });
        if (c.withPerson) {
            QList<AddressBook::Phone> phones;
            if (c.withPhones) {
                phones.append(AddressBook::Phone{"mobile", "3470001111"});
            }
            m_book->addPerson(ContactManager::kSenderNameItalian, phones);
        }
        // The flags are set only now because refuseWrites would also have blocked the addPerson()
        // that prepares the case.
        m_book->refuseWrites = c.refuseWrites;
        m_book->refuseSave = c.refuseSave;
        EXPECT_FALSE(ContactManager::saveContactInAddressBook(sender));
    }
}

TEST_F(ContactManagerTest, ABookThatTakesNoChangesIsToldToTheUserAndLeftAsItIs) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/contacts.vcf";
    // A card cut off before its end: the file cannot be split into cards.
    const QByteArray bytes = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Verdi;Luca;;;\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes the buffered bytes out, so the book created next finds the whole content in
    // the file.
    file.close();
    const auto book = std::make_shared<VCardAddressBook>(path);
    AddressBook::setFactory([book] { return book; });
    HeadlessAlertPresenter presenter;
    AlertPresenter::setCurrent(&presenter);

    EXPECT_FALSE(ContactManager::saveContactInAddressBook(
        MirvoContact::create("+393351234567", ContactManager::kSenderNameEnglish)));
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("AddressBookNotWritable")}));
    // qtTrId() returns the id itself when it has no translation. The check above would pass in
    // that case too, so this one makes sure that the user gets a real text.
    EXPECT_FALSE(presenter.shownMessages().value(0).startsWith("AddressBook"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file has to stay the same byte for byte: a book that cannot parse its file must not
    // write it back and lose what it could not read.
    EXPECT_EQ(file.readAll(), bytes);

    presenter.setAnswerAtOnce(0);
    // The presenter is local to this test, so its alert is answered and the global pointer cleared
    // before it goes out of scope.
    while (presenter.answer(0)) {
    }
    AlertPresenter::setCurrent(nullptr);
}

TEST_F(ContactManagerTest, ABatchOfLookUpsReadsTheBookOnce) {
    const int anna = m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    const int twin = m_book->addPerson("Second", "Holder", {{"mobile", "+39 333 1234567"}});
    ASSERT_NE(anna, twin);
    {
        // While this object lives, look-ups share one reading of the book. Without it the two
        // misses alone would cost two scans, as misses are not cached; here four look-ups cost
        // one.
        const ContactManager::LookupBatch batch;
        EXPECT_TRUE(ContactManager::contactNameInAddressBookWithNumber("393330000000").isNull());
        EXPECT_TRUE(ContactManager::contactNameInAddressBookWithNumber("393330000001").isNull());
        // The first holder of a number, as a scan finds it.
        EXPECT_EQ(ContactManager::contactIDInAddressBookWithNumber("393331234567"), anna);
        EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Anna Rossi");
        EXPECT_EQ(m_book->scans, 1);
    }
    // Afterwards every look-up reads the book as it is then.
    m_book->setPhones(anna, {});
    // Anna no longer has the number, so the second holder is found. An answer left over from the
    // batch would still name Anna.
    EXPECT_EQ(ContactManager::contactIDInAddressBookWithNumber("393331234567"), twin);
    EXPECT_EQ(m_book->scans, 2);
}
