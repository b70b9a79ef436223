#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/AddressBook.h"

// The people of the address book as the picker lists them: sorted by last then first name,
// grouped under the first letter of that order ("#" for anything but A to Z), both as the
// interface language's collation has it with case and accents ignored, and narrowed by the
// search text with the type-ahead rule. The book is read and sorted once; a search only
// goes over the sorted list.
class PeopleIndex {
public:
    struct Row {
        int person = -1;  // position in people()
        QString section;  // the letter of the group the row belongs to
    };

    void setPeople(const QList<AddressBook::Person>& people);
    const QList<AddressBook::Person>& people() const { return m_people; }
    // The name the list shows: "first last", else the organisation, else the first number,
    // else the empty text.
    static QString shownName(const AddressBook::Person& person);
    // The text the list is sorted by: "last first", lower-cased.
    static QString sortKey(const AddressBook::Person& person);
    // "A" to "Z" for a name that begins with one of them or a variant of it ("Å", "Ł", "Ø"),
    // "#" otherwise.
    static QString sectionLetter(const QString& sortKey);

    // Narrows the rows to the people matching the text; an empty text shows everyone.
    void setSearchText(const QString& text);
    QString searchText() const { return m_search; }
    const QList<Row>& rows() const { return m_rows; }
    // The letters that have rows, in order.
    const QStringList& sections() const { return m_sections; }
    // The first row of the letter's group, or of the next letter that has one; -1 for none.
    int firstRowOfSection(const QString& letter) const;

private:
    QList<AddressBook::Person> m_people;
    QStringList m_letters;  // per person, in people() order
    QString m_search;
    QList<Row> m_rows;
    QStringList m_sections;
};
