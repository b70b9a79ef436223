#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "managers/ContactManager.h"
#include "managers/SpecialNumbersManager.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/VCardAddressBook.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ContactState.h"
#include "support/TestSupport.h"

namespace {
// Counts the scans; its revision can be pinned, as a book whose file times did not move.
class ScannedBook : public InMemoryAddressBook {
public:
    QList<Person> allPeople() const override {
        ++scans;
        return InMemoryAddressBook::allPeople();
    }
    QString revision() const override {
        return pinnedRevision ? *pinnedRevision : InMemoryAddressBook::revision();
    }

    mutable int scans = 0;
    std::optional<QString> pinnedRevision;
};

class AddressBookIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        m_book = std::make_shared<ScannedBook>();
        ContactState::reset(m_book);
    }
    void TearDown() override { ContactState::clear(); }

    // One batch of look-ups, as one inbox reply makes: the record id of the number.
    static int idInABatch(const QString& number) {
        const ContactManager::LookupBatch batch;
        return ContactManager::contactIDInAddressBookWithNumber(number);
    }

    std::shared_ptr<ScannedBook> m_book;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.commit());
}
}  // namespace

TEST_F(AddressBookIndexTest, BatchesAfterTheFirstUseTheIndexWhileNothingChanged) {
    const int anna = m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    EXPECT_EQ(idInABatch("393331234567"), anna);
    EXPECT_EQ(idInABatch("393331234567"), anna);
    EXPECT_EQ(idInABatch("393330000000"), -1);
    {
        const ContactManager::LookupBatch batch;
        EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Anna Rossi");
    }
    EXPECT_EQ(m_book->scans, 1);
}

// Whatever changes the book or the formatted numbers of its values makes the next batch read
// the book again, and find what it holds now.
TEST_F(AddressBookIndexTest, WhatChangesTheBookOrItsNumbersMakesTheNextBatchReadItAgain) {
    struct Case {
        const char* what;
        // The book's revision stays the same: only the change itself can tell the index.
        bool revisionPinned;
        QString number;  // looked up in both batches
        std::function<void(ScannedBook&)> change;
        int foundAfter;  // the record id the second batch finds
    } cases[] = {
        {"the book took a person", false, "393339990000",
         [](ScannedBook& book) {
             book.addPerson("Nuovo", QString(), {{"mobile", "333 999 0000"}});
         },
         4},
        {"the book's numbers changed", false, "393331234567",
         [](ScannedBook& book) { book.setPhones(1, {}); }, -1},
        {"the default country code changed", true, "410791234567",
         [](ScannedBook&) {
             SettingsManager::writeValue("0041", SettingsKeys::DefaultCountryCode);
         },
         2},
        {"a special number came", true, "4848",
         [](ScannedBook&) {
             SQLite::writeQuery("INSERT INTO special_numbers VALUES ('4848', 'Info', 200)");
             SpecialNumbersManager::updateSpecialNumberList();
         },
         3},
        {"the client saved its sender into the book", true, "393351234567",
         [](ScannedBook&) {
             EXPECT_TRUE(ContactManager::saveContactInAddressBook(
                 MirvoContact::create("+393351234567", ContactManager::kSenderNameEnglish)));
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::freshDatabase();
        m_book = std::make_shared<ScannedBook>();
        ContactState::reset(m_book);
        m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
        m_book->addPerson("Swiss", "Friend", {{"mobile", "079 123 45 67"}});
        m_book->addPerson("Info", "Line", {{"other", "4848"}});
        if (c.revisionPinned) {
            m_book->pinnedRevision = "unchanged";
        }
        EXPECT_NE(idInABatch(c.number), c.foundAfter);
        c.change(*m_book);
        EXPECT_EQ(idInABatch(c.number), c.foundAfter);
        EXPECT_EQ(m_book->scans, 2);
        EXPECT_EQ(idInABatch(c.number), c.foundAfter);
        EXPECT_EQ(m_book->scans, 2);
    }
}

TEST_F(AddressBookIndexTest, ABookThatCannotTellItsRevisionIsReadByEveryBatch) {
    m_book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    m_book->pinnedRevision = "";
    EXPECT_EQ(idInABatch("393331234567"), 1);
    EXPECT_EQ(idInABatch("393331234567"), 1);
    EXPECT_EQ(m_book->scans, 2);
}

// The file book as the client opens it, a new handle for every batch: a file replaced by
// another program is read again.
TEST_F(AddressBookIndexTest, AVCardFileReplacedByAnotherProgramIsReadAgain) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/contacts.vcf";
    const QByteArray anna =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Rossi;Anna;;;\r\nTEL;TYPE=CELL:3331234567\r\nEND:"
        "VCARD\r\n";
    const QByteArray bea =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Verdi;Bea;;;\r\nTEL;TYPE=CELL:3331234567\r\nEND:VCARD\r\n";
    writeFile(path, anna);
    AddressBook::setFactory([path] { return std::make_shared<VCardAddressBook>(path); });
    EXPECT_EQ(idInABatch("393331234567"), 1);
    EXPECT_EQ(idInABatch("393339999999"), -1);
    writeFile(path, bea + anna);
    EXPECT_EQ(idInABatch("393339999999"), -1);
    const ContactManager::LookupBatch batch;
    EXPECT_EQ(ContactManager::contactNameInAddressBookWithNumber("393331234567"), "Bea Verdi");
}
