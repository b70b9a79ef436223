/*
 * Checks the composer's type-ahead search in two steps: which typed texts search by name at all,
 * and which rows the search then finds in a small in-memory address book. Each found contact is
 * flattened to its name, a bar and its stored number, so one list comparison covers order, label
 * and number together. Both tests run through a table of cases, and a failing case prints its
 * text.
 */
#include <gtest/gtest.h>

#include "platform/InMemoryAddressBook.h"
#include "screens/composer/TypeAheadSearch.h"

namespace {
using Phone = AddressBook::Phone;

// Four people: two numbers, only an organisation, no number, and an accented name.
InMemoryAddressBook fixtureBook() {
    InMemoryAddressBook book;
    book.addPerson("Anna", "Rossi", "ACME", {{"mobile", "333 123 4567"}, {"work", "06 1234567"}});
    // With both names empty the organisation is all there is to find, and the expected row starts
    // with a blank: " (ACME)|025550101".
    book.addPerson(QString(), QString(), "ACME", {{"main", "02 555 0101"}});
    book.addPerson("Marco", "Bianchi", QString(), {});
    book.addPerson("Nicolò", "Mazza", QString(), {{"mobile", "+39 347 7654321"}});
    return book;
}

QStringList rows(const QList<MirvoContactPtr>& contacts) {
    QStringList texts;
    for (const MirvoContactPtr& contact : contacts) {
        texts.append(contact->screenName() + "|" + contact->storedPhoneNumber());
    }
    return texts;
}
}  // namespace

TEST(TypeAheadSearchTest, WhichTextsSearch) {
    struct Case {
        QString text;
        bool searches;
    } cases[] = {
        {"", false},  {"M", true},  {"3", false}, {"+39", false},
        {"0", false}, {" a", true}, {"é", true},  {"(", true},
    };
    // A text that starts with a digit or a plus sign does not search by name; a leading blank, an
    // accented letter or a bracket does not prevent it.
    for (const Case& c : cases) {
        EXPECT_EQ(TypeAheadSearch::searchesByName(c.text), c.searches) << c.text.toStdString();
    }
}

TEST(TypeAheadSearchTest, RowsPerPhoneNumberOfTheMatchingPeople) {
    const InMemoryAddressBook book = fixtureBook();
    struct Case {
        QString text;
        // Numbers are expected as stored, without blanks or plus sign: "+39 347 7654321" becomes
        // 393477654321.
        QStringList rows;
    } cases[] = {
        {"an", {"Anna Rossi (ACME)|3331234567", "Anna Rossi (ACME)|061234567"}},
        {"ROSSI", {"Anna Rossi (ACME)|3331234567", "Anna Rossi (ACME)|061234567"}},
        {"acme",
         {"Anna Rossi (ACME)|3331234567", "Anna Rossi (ACME)|061234567", " (ACME)|025550101"}},
        {"anna r", {"Anna Rossi (ACME)|3331234567", "Anna Rossi (ACME)|061234567"}},
        {"anna b", {}},
        {"Ma", {"Nicolò Mazza|393477654321"}},  // Marco has no number
        {"nicolò", {"Nicolò Mazza|393477654321"}},
        {"nicolo", {"Nicolò Mazza|393477654321"}},  // accents count neither way
        {"NICOLÓ", {"Nicolò Mazza|393477654321"}},
        {"rössi", {"Anna Rossi (ACME)|3331234567", "Anna Rossi (ACME)|061234567"}},
        {"nna", {}},  // names are matched from the start of a word
        {"zz", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows(TypeAheadSearch::contactsMatching(book, c.text)), c.rows)
            << c.text.toStdString();
    }
}
