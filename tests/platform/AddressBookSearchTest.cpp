/*
 * Checks which people a typed text finds in an address book, judged by their record ids. The first
 * test fills an in-memory book by hand and runs a table of search texts over it. The second reads
 * a vCard fixture, copies its people into an in-memory book and expects both books to find the
 * same ids.
 */
#include <gtest/gtest.h>

#include "platform/InMemoryAddressBook.h"
#include "platform/VCardAddressBook.h"
#include "support/TestSupport.h"

namespace {
QList<int> ids(const QList<AddressBook::Person>& people) {
    QList<int> found;
    for (const AddressBook::Person& person : people) {
        found.append(person.recordId);
    }
    return found;
}
}  // namespace

TEST(AddressBookSearchTest, EveryWordBeginsAWordOfTheNamesOrOrganisation) {
    InMemoryAddressBook book;
    // Record ids count up from 1 in the order of adding, so moving one of these calls changes the
    // ids the table expects.
    book.addPerson("Anna Maria", "De Luca", QString(), {{"mobile", "1"}});  // 1
    book.addPerson("José", "Ávila", "Bar Sport", {{"mobile", "2"}});        // 2
    book.addPerson(QString(), QString(), "ACME", {{"main", "3"}});          // 3
    book.addPerson("Zoë", "Ørjansen", QString(), {{"mobile", "4"}});        // 4
    book.addPerson("Zoe", "Łukasz", QString(), {{"mobile", "5"}});          // 5
    // The same name with its accent as a mark of its own.
    book.addPerson(QString::fromUtf8("Nicolo\u0300"), "Straße", QString(), {{"mobile", "6"}});
    // The typed words may come in another order than the names: "luca anna" finds 1. "cme" finds
    // nobody because it only sits inside ACME, and "anna x" fails on its second word.
    struct Case {
        QString text;
        QList<int> ids;
    } cases[] = {
        {"a", {1, 2, 3}}, {"maria", {1}},  {"luca anna", {1}}, {"DE L", {1}},  {"josé", {2}},
        {"jose", {2}},    {"ávila", {2}},  {"ÁVILA", {2}},     {"avila", {2}}, {"sport", {2}},
        {"acme", {3}},    {"cme", {}},     {"anna x", {}},     {"", {}},       {" \t ", {}},
        {"zoe", {4, 5}},  {"ZOË", {4, 5}}, {"orjan", {4}},     {"ørjan", {4}}, {"lukasz", {5}},
        {"nicolo", {6}},  {"nicolò", {6}}, {"strasse", {6}},   {"zoeo", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ids(book.peopleMatchingName(c.text)), c.ids) << c.text.toStdString();
    }
}

TEST(AddressBookSearchTest, TheVCardBookReadsTheOrganisationAndSearchesLikeAnyBook) {
    VCardAddressBook book(TestSupport::fixturePath("addressbook/v30.vcf"));
    const auto first = book.personWithRecordId(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->organization, "Ditta, S.p.A.");
    // isNull() is stricter than isEmpty(): an empty string that is not null would fail here.
    EXPECT_TRUE(book.personWithRecordId(2)->organization.isNull());

    // The copy numbers its people afresh from 1, so the ids can agree only while allPeople() lists
    // them in the order of their record ids.
    InMemoryAddressBook copy;
    for (const AddressBook::Person& person : book.allPeople()) {
        copy.addPerson(person.firstName, person.lastName, person.organization, person.phones);
    }
    for (const char* text : {"ditta", "j", "müller", "solo esteso", "s", "x"}) {
        EXPECT_EQ(ids(book.peopleMatchingName(QString(text))),
                  ids(copy.peopleMatchingName(QString(text))))
            << text;
    }
    EXPECT_EQ(ids(book.peopleMatchingName("ditta")), QList<int>{1});
}
