#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/VCardAddressBook.h"
#include "support/TestSupport.h"

namespace {
using Phone = AddressBook::Phone;

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString copyFixture(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.path() + "/" + name;
    QFile::copy(TestSupport::fixturePath("addressbook/real/" + name), path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "first/last: label=value, ..." with "-" for a name the person has not.
QString described(const AddressBook::Person& person) {
    QStringList phones;
    for (const Phone& phone : person.phones) {
        phones.append(phone.label + "=" + phone.value);
    }
    const auto name = [](const QString& part) { return part.isNull() ? QString("-") : part; };
    return name(person.firstName) + "/" + name(person.lastName) + ": " + phones.join(", ");
}

QStringList describedPeople(const AddressBook& book) {
    QStringList people;
    for (const AddressBook::Person& person : book.allPeople()) {
        people.append(described(person));
    }
    return people;
}

const QString kNewPerson = "Servizio Mirvo";

// The exports of phones, mail programs and desktop address books (see the README beside
// them), and the files written here, with every person each one lists.
struct Export {
    QString file;
    QStringList people;
};

QList<Export> exports() {
    const QString ene = "Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ Ñ";
    return {
        {"android-2.1.vcf",
         {"-/-: ", "-/-: ", "-/Ñ Ñ Ñ Ñ: mobile=123456789",
          "-/" + ene + ": mobile=123456, home=234567, mobile=3456789, home=45678901",
          "Ñ Ñ Ñ/Ñ Ñ: mobile=123456, work=123456, work=123456",
          // The card whose organisation ends in a stray "=80" after a soft line break.
          "-/ÑÑÑÑ: mobile=55556666"}},
        {"blackberry-2.1.vcf", {"john/Doe: mobile=+96123456789"}},
        {"evolution-3.0.vcf", {"John/Doe: mobile=905-666-1234, work=905-555-1234"}},
        {"gmail-3.0.vcf", {"Greg/Dartmouth: mobile=555 555 1111, other=555 555 2222"}},
        {"macaddressbook-3.0.vcf",
         {"John/Doe: work=905-777-1234, home=905-666-1234, mobile=905-555-1234, "
          "home=905-888-1234, work=905-999-1234, pager=905-111-1234, other=905-222-1234"}},
        {"thunderbird-3.0.vcf",
         {"John/Doe: work=555-555-1111, home=555-555-2222, mobile=555-555-5555, "
          "fax=555-555-3333, pager=555-555-4444"}},
        {"rfc6350-4.0.vcf",
         {"Simon/Perreault: work=+1-418-656-9254, mobile=+1-418-262-6501", "John/Public: "}},
        // The outer person of an embedded AGENT card keeps its numbers, and only its own.
        {"agent-2.1.vcf",
         {"Giulia/Bianchi: work=+39 02 5550 1234, mobile=+39 347 555 0101",
          "Tim/Howes: work=+1-415-937-3419"}},
        {"charsets-2.1.vcf",
         {"Małgorzata/Wiśniewska: mobile=+48 601 555 010", "太郎/山田: mobile=090-5555-0123",
          "Пётр/Иванов: home=+7 495 555-01-02", "Anna/Verdi: work=+39 06 5550 3030"}},
        {"photo-2.1.vcf", {"Paolo/Neri: mobile=+39 333 555 0707", "Rita/Gallo: home=06 555 0808"}},
        {"qp-end-2.1.vcf",
         {"Marco/Costa: mobile=+39 340 555 1111", "Elena/Greco: mobile=+39 340 555 2222",
          "Luca/Ferri: mobile=+39 340 555 3333"}},
        {"quoted-colon-4.0.vcf", {"Sara/Fontana: home=+39-06-555-4040, mobile=+39-347-555-5050"}},
        // Cards without a TEL whose last value before END ends in a soft line break.
        {"qp-end-no-tel-2.1.vcf", {"Chiara/Russo: ", "Paolo/Conti: "}},
        // Lines ended by a lone CR, a soft line break among them.
        {"lone-cr-2.1.vcf",
         {"Franco/Marino: mobile=+393339999999", "Irene/Sala: home=06 555 1212"}},
    };
}
}  // namespace

// Every card is listed with what it holds, and adding one person leaves every other byte.
TEST(VCardRealExportsTest, EveryExportIsListedWholeAndKeptByteForByteWhenAPersonIsAdded) {
    QTemporaryDir folder;
    for (const Export& c : exports()) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = copyFixture(folder, c.file);
        const QByteArray before = bytesOf(path);
        ASSERT_FALSE(before.isEmpty());
        {
            VCardAddressBook book(path);
            EXPECT_EQ(describedPeople(book).join("\n"), c.people.join("\n"));
            EXPECT_TRUE(book.isWritable());
            EXPECT_EQ(book.addPerson(kNewPerson, {{"main", "+393200000001"}}), c.people.size() + 1);
            ASSERT_TRUE(book.save());
        }
        const QByteArray after = bytesOf(path);
        EXPECT_EQ(after.left(before.size()), before);
        EXPECT_TRUE(after.mid(before.size()).trimmed().startsWith("BEGIN:VCARD"));

        VCardAddressBook reread(path);
        QStringList expected = c.people;
        expected.append(kNewPerson + "/-: main=+393200000001");
        EXPECT_EQ(describedPeople(reread).join("\n"), expected.join("\n"));
    }
}

// A number given to any card of any export (the client adds its sender number so) is read
// back from what was written, with every number the card had, whatever line ended the card.
TEST(VCardRealExportsTest, ANumberGivenToAnyCardIsReadBackWithTheOthers) {
    QTemporaryDir folder;
    for (const Export& c : exports()) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = copyFixture(folder, c.file);
        QStringList expected;
        {
            VCardAddressBook book(path);
            for (const AddressBook::Person& person : book.allPeople()) {
                AddressBook::Person changed = person;
                changed.phones.append(
                    {"main", QString("+39320000%1").arg(person.recordId, 4, 10, QLatin1Char('0'))});
                ASSERT_TRUE(book.setPhones(person.recordId, changed.phones));
                expected.append(described(changed));
            }
            ASSERT_TRUE(book.save());
        }
        VCardAddressBook reread(path);
        EXPECT_EQ(describedPeople(reread).join("\n"), expected.join("\n"));
    }
}

TEST(VCardRealExportsTest, TheFixturesAreAllInTheTable) {
    // A fixture added to the folder without a row above would go untested.
    const QStringList files =
        QDir(TestSupport::fixturePath("addressbook/real")).entryList({"*.vcf"}, QDir::Files);
    EXPECT_EQ(files.size(), exports().size()) << files.join(" ").toStdString();
}

TEST(VCardRealExportsTest, WhatCouldNotBeReadIsLoggedWithItsLine) {
    struct Case {
        QString file;
        QString logged;
    } cases[] = {
        {"android-2.1.vcf", "line 58 cannot be read: bytes that are not UTF-8, left out"},
        {"charsets-2.1.vcf", "line 18 cannot be read: the charset X-UNHEARD-OF is unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        LogCapture log;
        VCardAddressBook book(TestSupport::fixturePath("addressbook/real/" + c.file));
        EXPECT_TRUE(book.isWritable());
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().join("\n").toStdString();
    }
}

// Only a file that cannot be split into cards stays as it is; it lists what it could, and
// refuses additions rather than losing them at the save.
TEST(VCardRealExportsTest, AFileThatCannotBeSplitIntoCardsListsWhatItCanAndTakesNoChanges) {
    const QByteArray card1 = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Verdi;Luca;;;\r\n";
    const QByteArray card2 = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Neri;Sara;;;\r\nEND:VCARD\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList people;
        QString logged;
    } cases[] = {
        {"a card cut off before its end", card2 + card1, {"Sara/Neri: "}, "a card without its end"},
        {"a card that lost its end",
         card1 + card2,
         {"Luca/Verdi: ", "Sara/Neri: "},
         "a card begins before the end"},
        {"an end without a card", card2 + "END:VCARD\r\n", {"Sara/Neri: "}, "did not begin"},
        {"no card at all", "Nome;Numero\r\nLuca;3331112222\r\n", {}, "no card in the file"},
        {"an embedded card never ended",
         card1 + "AGENT:\r\nBEGIN:VCARD\r\nN:Friday;Fred\r\nEND:VCARD\r\n",
         {},
         "a card without its end"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.path() + "/contacts.vcf";
        ASSERT_TRUE(writeBytes(path, c.bytes));
        LogCapture log;
        VCardAddressBook book(path);
        EXPECT_EQ(describedPeople(book).join("\n"), c.people.join("\n"));
        EXPECT_TRUE(log.contains(c.logged)) << log.lines().join("\n").toStdString();
        EXPECT_FALSE(book.isWritable());
        EXPECT_EQ(book.addPerson(kNewPerson, {{"main", "+393200000001"}}), 0);
        EXPECT_FALSE(book.setPhones(1, {{"main", "+393200000001"}}));
        book.save();
        EXPECT_EQ(bytesOf(path), c.bytes);
    }
}
