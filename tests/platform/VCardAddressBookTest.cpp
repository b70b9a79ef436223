/*
 * Reads and changes contact files in several vCard versions and compares the outcome byte by byte,
 * since what the program did not touch must survive a save. Most tests copy a fixture or write a
 * small file into a temporary folder, open a book on it, change it, save, and open a second book
 * to see what really reached the disk. Record ids count the cards from 1 in file order, so a new
 * person gets the next number. The last tests cover where the default book lives and how a
 * revision string follows the file's contents.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/AddressBook.h"
#include "platform/Folders.h"
#include "platform/UserDefaults.h"
#include "platform/VCardAddressBook.h"
#include "support/TestSupport.h"

namespace {
using Phone = AddressBook::Phone;

// Opened without text mode, so line endings come through unchanged. A file that cannot be opened
// gives the same empty result as an empty one.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile::copy takes the permissions along, so a read-only fixture would give a copy that cannot be
// saved to; owner access is therefore set explicitly.
QString copyFixture(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.path() + "/" + name;
    QFile::copy(TestSupport::fixturePath("addressbook/" + name), path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

QStringList phoneTexts(const AddressBook::Person& person) {
    QStringList texts;
    for (const Phone& phone : person.phones) {
        texts.append(phone.label + "=" + phone.value);
    }
    return texts;
}
}  // namespace

TEST(VCardAddressBookTest, ReadsCardsAsTheUsualExportsWriteThem) {
    // A semicolon or comma may be part of the expected name and must not be taken for a separator.
    // A null last name stands for a card that has none.
    struct Case {
        QString file;
        int recordId;
        QString first;
        QString last;
        QStringList phones;
    } cases[] = {
        {"v21.vcf", 1, "José", "Nicolò", {"mobile=+39 333 1234567", "home=06 1234567"}},
        {"v21.vcf", 2, "Anna", "Rossi;Bianchi", {"work=+41 79 123 45 67", "mobile=3471112233"}},
        {"v30.vcf", 1, "Jürgen", "Müller", {"mobile=+39 347 7654321", "home=+39 06 7654321"}},
        {"v30.vcf",
         2,
         "Solo Nome, Esteso",
         QString(),
         {"work=+44 20 7946 0958", "mobile=+44 7700 900123"}},
        {"v40.vcf",
         1,
         "François",
         "Dupont",
         {"mobile=+33-6-12-34-56-78", "work=+33 1 23 45 67 89"}},
        {"v40.vcf", 2, "Sōta", "Ōta", {"home=+81 3 1234 5678", "mobile=+81 90 1234 5678"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        VCardAddressBook book(TestSupport::fixturePath("addressbook/" + c.file));
        EXPECT_EQ(book.allPeople().size(), 2) << c.file.toStdString();
        const auto person = book.personWithRecordId(c.recordId);
        ASSERT_TRUE(person.has_value()) << c.file.toStdString();
        EXPECT_EQ(person->firstName, c.first) << c.file.toStdString();
        EXPECT_EQ(person->lastName, c.last) << c.file.toStdString();
        // QString compares null and empty as equal, so a missing last name needs this separate
        // check.
        EXPECT_EQ(person->lastName.isNull(), c.last.isNull()) << c.file.toStdString();
        EXPECT_EQ(phoneTexts(*person), c.phones) << c.file.toStdString();
        // Well-formed cards must be read without a single log line.
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    }
    VCardAddressBook book(TestSupport::fixturePath("addressbook/v21.vcf"));
    // The file has two cards, so the valid ids are 1 and 2; the ids just outside on either side
    // find nobody.
    EXPECT_FALSE(book.personWithRecordId(3).has_value());
    EXPECT_FALSE(book.personWithRecordId(0).has_value());
}

TEST(VCardAddressBookTest, AddingOnePersonKeepsEveryOtherByte) {
    QTemporaryDir folder;
    for (const QString name : {"v21.vcf", "v30.vcf", "v40.vcf"}) {
        const QString path = copyFixture(folder, name);
        const QByteArray before = bytesOf(path);
        {
            VCardAddressBook book(path);
            EXPECT_EQ(book.addPerson("Servizio Mirvo", {{"mobile", "+39 320 0000001"}}), 3);
            ASSERT_TRUE(book.save());
            // A second change in the same session lands in the same file.
            EXPECT_EQ(book.addPerson("Altro", {{"home", "0612345"}}), 4);
            ASSERT_TRUE(book.save());
        }
        const QByteArray after = bytesOf(path);
        // The old contents must be an exact prefix of the new file: additions go to the end and
        // nothing before them is rewritten.
        EXPECT_TRUE(after.startsWith(before)) << name.toStdString();
        EXPECT_TRUE(after.mid(before.size()).startsWith("BEGIN:VCARD")) << name.toStdString();

        VCardAddressBook reread(path);
        EXPECT_EQ(reread.allPeople().size(), 4);
        const auto added = reread.personWithRecordId(3);
        ASSERT_TRUE(added.has_value());
        EXPECT_EQ(added->firstName, "Servizio Mirvo");
        EXPECT_EQ(phoneTexts(*added), QStringList({"mobile=+39 320 0000001"}));
        EXPECT_EQ(reread.peopleWithName("Servizio Mirvo").size(), 1);
    }
}

TEST(VCardAddressBookTest, SettingPhonesRewritesOnlyThatCardsNumbers) {
    QTemporaryDir folder;
    const QString path = copyFixture(folder, "v30.vcf");
    const QByteArray before = bytesOf(path);
    {
        VCardAddressBook book(path);
        // Keeps the mobile number, drops the home one and adds another, so one call covers all
        // three kinds of change.
        ASSERT_TRUE(book.setPhones(1, {{"mobile", "+39 347 7654321"}, {"other", "48444"}}));
        // An id without a card is refused, and the save that follows must not be affected.
        EXPECT_FALSE(book.setPhones(9, {}));
        ASSERT_TRUE(book.save());
    }
    const QByteArray after = bytesOf(path);
    // The search starts at 1 to step over the first card's own opening at 0, so it finds the
    // second card.
    const qsizetype secondCard = before.indexOf("BEGIN:VCARD", 1);
    EXPECT_TRUE(after.endsWith(before.mid(secondCard)));
    // Everything before the first card's first number has to stay as it was, just as the whole
    // second card does.
    EXPECT_TRUE(after.startsWith(before.left(before.indexOf("TEL;"))));
    EXPECT_TRUE(after.contains("item1.X-ABLabel:casa\n"));
    EXPECT_FALSE(after.contains("06 7654321"));

    VCardAddressBook reread(path);
    EXPECT_EQ(phoneTexts(*reread.personWithRecordId(1)),
              QStringList({"mobile=+39 347 7654321", "other=48444"}));
    EXPECT_EQ(reread.personWithRecordId(2)->phones.size(), 2);
}

TEST(VCardAddressBookTest, AMissingFileIsAnEmptyBookThatASaveCreates) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/contacts.vcf";
    {
        VCardAddressBook book(path);
        EXPECT_TRUE(book.allPeople().isEmpty());
        // With no cards yet, numbering starts at 1.
        EXPECT_EQ(book.addPerson("Mirvo", {{"mobile", "+393200000001"}}), 1);
        ASSERT_TRUE(book.save());
    }
    VCardAddressBook reread(path);
    ASSERT_EQ(reread.allPeople().size(), 1);
    EXPECT_EQ(reread.allPeople().first().firstName, "Mirvo");
    // A new file is written as version 3.0 with CRLF line ends.
    EXPECT_TRUE(bytesOf(path).startsWith("BEGIN:VCARD\r\nVERSION:3.0\r\n"));
}

TEST(VCardAddressBookTest, ALineThatCannotBeReadCostsOnlyThatLine) {
    QTemporaryDir folder;
    const QString path = copyFixture(folder, "broken.vcf");
    const QByteArray before = bytesOf(path);
    LogCapture log;
    VCardAddressBook book(path);
    const auto people = book.allPeople();
    // The log names the line that was skipped, while both cards remain readable.
    EXPECT_TRUE(log.contains("line 8"));
    ASSERT_EQ(people.size(), 2);
    EXPECT_EQ(people.at(0).lastName, "Verdi");
    EXPECT_EQ(people.at(1).lastName, "Neri");
    EXPECT_EQ(people.at(1).phones.size(), 1);
    EXPECT_TRUE(book.isWritable());
    // An addition and a change to an existing card go into the same save, so each is checked
    // against the other's effect on the file.
    EXPECT_EQ(book.addPerson("Nuovo", {{"mobile", "3330000000"}}), 3);
    ASSERT_TRUE(book.setPhones(2, {{"mobile", "3334445556"}}));
    ASSERT_TRUE(book.save());
    const QByteArray after = bytesOf(path);
    // The unreadable line is written back as it stood and not dropped.
    EXPECT_TRUE(after.contains("this line has no colon\n"));
    EXPECT_TRUE(after.startsWith(before.left(before.indexOf("TEL;TYPE=CELL:3334445555"))));
    VCardAddressBook reread(path);
    EXPECT_EQ(reread.allPeople().size(), 3);
    EXPECT_EQ(reread.personWithRecordId(2)->phones.first().value, "3334445556");
}

TEST(VCardAddressBookTest, AByteOrderMarkIsReadPastAndKept) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/bom.vcf";
    // The mark has its own literal because a hex escape takes in all hex digits that follow:
    // joined up, \xBF would swallow the "BE" of BEGIN.
    const QByteArray before =
        "\xEF\xBB\xBF"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bianchi;Ugo;;;\r\nEND:VCARD\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    // Closing writes the buffered bytes out, so the book below sees the whole file.
    file.close();
    VCardAddressBook book(path);
    ASSERT_EQ(book.allPeople().size(), 1);
    EXPECT_EQ(book.allPeople().first().lastName, "Bianchi");
    book.addPerson("Nuovo", {{"mobile", "3330000000"}});
    ASSERT_TRUE(book.save());
    EXPECT_TRUE(bytesOf(path).startsWith(before));
}

TEST(VCardAddressBookTest, TheBookIsInTheDocumentsFolderUnlessAUserDefaultSaysOtherwise) {
    // Defaults and factory are shared by the process. Both are cleared so that an earlier test's
    // setting cannot decide the path or which book is opened.
    UserDefaults::remove("address_book");
    AddressBook::setFactory({});
    EXPECT_EQ(AddressBook::defaultPath(), Folders::documentsPath() + "/contacts.vcf");
    UserDefaults::setValue("address_book", TestSupport::fixturePath("addressbook/v40.vcf"));
    const auto book = AddressBook::open();
    EXPECT_EQ(book->peopleWithName("François Dupont").size(), 1);
    // The search compares the full name; the first name alone finds nobody.
    EXPECT_TRUE(book->peopleWithName("François").isEmpty());
    UserDefaults::remove("address_book");
}

// Two handles on an unchanged file agree; a handle keeps the revision of what it read, and
// after its own save has that of what it wrote.
TEST(VCardAddressBookTest, TheRevisionNamesTheFileAsTheHandleReadIt) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/contacts.vcf";
    // The file is closed when the local object goes at the end of the call, so the bytes are on
    // disk before the next handle reads them.
    const auto write = [&path](const QByteArray& bytes, QIODevice::OpenMode mode) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | mode));
        file.write(bytes);
    };
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Rossi;Anna;;;\r\nEND:VCARD\r\n";
    const QString missing = VCardAddressBook(path).revision();
    // A missing file has a revision too, so its later appearance can be noticed as a change.
    EXPECT_FALSE(missing.isEmpty());
    write(card, QIODevice::Truncate);
    VCardAddressBook first(path);
    const QString written = first.revision();
    EXPECT_NE(written, missing);
    EXPECT_EQ(VCardAddressBook(path).revision(), written);

    ASSERT_EQ(first.allPeople().size(), 1);
    write(card, QIODevice::Append);
    const QString appended = VCardAddressBook(path).revision();
    EXPECT_NE(appended, written);
    // The file has grown, but the first handle still reports what it read. Comparing its revision
    // with a fresh handle's reveals the change made in between.
    EXPECT_EQ(first.revision(), written);

    VCardAddressBook second(path);
    second.addPerson("Nuovo", {{"mobile", "3330000000"}});
    ASSERT_TRUE(second.save());
    EXPECT_NE(second.revision(), appended);
    // After a save the handle's revision is that of the bytes now on disk, so its own change does
    // not look like someone else's.
    EXPECT_EQ(VCardAddressBook(path).revision(), second.revision());
}
