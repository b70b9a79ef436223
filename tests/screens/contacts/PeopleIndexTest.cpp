// The order, the letter groups and the search of the people picker's list.
#include <gtest/gtest.h>

#include "screens/contacts/PeopleIndex.h"
#include "screens/contacts/PersonNumbers.h"
#include "support/TestSupport.h"

namespace {
// The numbers count up from 3331000000, so they differ and can be told by their place: the phone
// at 299 is 3331000299.
AddressBook::Person person(const QString& first, const QString& last, int phones = 1) {
    AddressBook::Person p;
    p.firstName = first;
    p.lastName = last;
    for (int i = 0; i < phones; ++i) {
        p.phones.append({"mobile", QString("333%1").arg(1000000 + i)});
    }
    return p;
}

// A row holds a place in people(), not the person. The section is put in front of the name so that
// one comparison covers both order and grouping.
QStringList shown(const PeopleIndex& index) {
    QStringList names;
    for (const PeopleIndex::Row& row : index.rows()) {
        names.append(row.section + ":" + PeopleIndex::shownName(index.people()[row.person]));
    }
    return names;
}

TEST(PeopleIndexTest, SortedByLastNameInLetterGroupsWithOthersLast) {
    PeopleIndex index;
    // Élodie has no last name and is filed by the first; the person without a name shows the phone
    // number and goes under #, as does the name in Chinese characters. The two Rossi are ordered
    // by first name.
    index.setPeople({person("Mario", "Rossi"), person("", "bianchi"), person("Élodie", ""),
                     person("李", "小龙"), person("", "", 1), person("Anna", "Rossi"),
                     person("Zoë", "Ünal")});
    EXPECT_EQ(shown(index), (QStringList{"B:bianchi", "E:Élodie", "R:Anna Rossi", "R:Mario Rossi",
                                         "U:Zoë Ünal", "#:3331000000", "#:李 小龙"}));
    EXPECT_EQ(index.sections(), (QStringList{"B", "E", "R", "U", "#"}));
    // Rows are counted over the whole list: B and E take 0 and 1, the two under R take 2 and 3,
    // and U takes 4, so # starts at 5.
    EXPECT_EQ(index.firstRowOfSection("R"), 2);
    EXPECT_EQ(index.firstRowOfSection("C"), 1) << "the next letter that has people";
    EXPECT_EQ(index.firstRowOfSection("V"), 5) << "after Z come the others";
}

TEST(PeopleIndexTest, NamesFromSeveralAlphabetsSortAndFileUnderTheirBaseLetterOnce) {
    PeopleIndex index;
    // Ł, Ø and Å sort as L, O and A, and Æ as AE, so Łukasz comes before Lupi and Ænes before
    // Ashby. Compared by character code they would come after Z, and their groups would open a
    // second time.
    index.setPeople({person("Wojciech", "Łukasz"), person("Ørjan", "Øvrebø"),
                     person("Oskar", "Åström"), person("Zoë", "Zanetti"), person("Anna", "Bianchi"),
                     person("Ольга", "Иванова"), person("Nicolò", "Conti"), person("Æsa", "Ænes"),
                     person("Otto", "Olsen"), person("Luca", "Lupi"), person("Ian", "Ashby")});
    EXPECT_EQ(shown(index),
              (QStringList{"A:Æsa Ænes", "A:Ian Ashby", "A:Oskar Åström", "B:Anna Bianchi",
                           "C:Nicolò Conti", "L:Wojciech Łukasz", "L:Luca Lupi", "O:Otto Olsen",
                           "O:Ørjan Øvrebø", "Z:Zoë Zanetti", "#:Ольга Иванова"}));
    EXPECT_EQ(index.sections(), (QStringList{"A", "B", "C", "L", "O", "Z", "#"}));
    // M has no people, so it gives 7, the same row as O.
    const struct {
        const char* letter;
        int row;
    } jumps[] = {{"A", 0}, {"L", 5}, {"M", 7}, {"O", 7}, {"Z", 9}, {"#", 10}};
    for (const auto& jump : jumps) {
        EXPECT_EQ(index.firstRowOfSection(jump.letter), jump.row) << jump.letter;
    }
}

TEST(PeopleIndexTest, TheSearchNarrowsByWordStartsAndAnEmptyTextShowsAll) {
    PeopleIndex index;
    index.setPeople(
        {person("Mario", "Rossi"), person("Maria", "Bianchi"), person("Luca", "Marini")});
    // Each word typed must start some word of the name, in any order: "ro ma" finds Mario Rossi,
    // "mar" finds Luca Marini by the last name, and "ari" finds no one because it sits inside the
    // words.
    const struct {
        const char* text;
        int rows;
    } cases[] = {{"", 3},      {"mar", 3}, {"mari", 3}, {"maria", 1},
                 {"ro ma", 1}, {"x", 0},   {"  ", 3},   {"ari", 0}};
    for (const auto& c : cases) {
        index.setSearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(index.rows().size(), c.rows) << c.text;
    }
    index.setSearchText("x");
    EXPECT_TRUE(index.sections().isEmpty());
}

TEST(PeopleIndexTest, APersonsNumbersLoseEveryKindOfBlank) {
    AddressBook::Person many = person("Ada", "Lovelace", 300);
    // Holds a plain space, a no-break space, a narrow no-break space and a tab; the plus sign goes
    // too, which leaves 393331234567.
    many.phones[0].value = "+39 333\u00a0123\u202f4567\t";
    const QList<MirvoContactPtr> contacts = PersonNumbers::mirvoContacts(many);
    ASSERT_EQ(contacts.size(), 300);
    EXPECT_EQ(contacts[0]->formattedPhoneNumber(), "393331234567");
    EXPECT_EQ(contacts[299]->screenName(), "Ada Lovelace");
    EXPECT_EQ(PersonNumbers::name(person("", "Lovelace")), "Lovelace");
    EXPECT_EQ(PersonNumbers::contacts(many)[1]->formattedPhoneNumber(), "393331000001");
}
}  // namespace

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/VCardAddressBook.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeopleListView.h"
#include "screens/contacts/PeoplePicker.h"

namespace {
TEST(PeoplePickerBookTest, AMissingOrUnreadableBookShowsAnEmptyListWithAClearLine) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("folder.vcf");
    QFile garbage(folder.path() + "/garbage.vcf");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The length is passed because the data starts with a zero byte, at which a plain C string
    // would end. A card is begun but never closed.
    garbage.write(QByteArray("\x00\xff\xfe garbage\r\nBEGIN:VCARD\r\n", 25));
    garbage.close();
    for (const QString& name :
         {QString("missing.vcf"), QString("folder.vcf"), QString("garbage.vcf")}) {
        PeoplePicker picker;
        picker.setAddressBook(std::make_shared<VCardAddressBook>(folder.path() + "/" + name));
        PeopleListScreen* people = picker.peopleList();
        people->view()->resize(320, 400);
        EXPECT_TRUE(people->index().rows().isEmpty()) << name.toStdString();
        EXPECT_EQ(people->listView()->emptyText(), qtTrId("NoPeopleInAddressBook"));
        // A search in an empty book must keep the line about the book having no people, not change
        // to one about nothing found.
        people->search("ma");
        EXPECT_EQ(people->listView()->emptyText(), qtTrId("NoPeopleInAddressBook"));
        people->listView()->viewport()->repaint();
    }
}
}  // namespace
