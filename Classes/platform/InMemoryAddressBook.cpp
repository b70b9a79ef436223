/*
 * Keeps people in a list in the order they were added and stamps a new revision whenever one is
 * added or has phones replaced. Lookups return copies, so editing a result does not touch the
 * book. The shorter addPerson overloads pass null strings on to the longest one, which does the
 * work.
 */
#include "platform/InMemoryAddressBook.h"

void InMemoryAddressBook::changed() {
    // Counted over every book of the process, so two books never share a revision.
    static quint64 changes = 0;
    // The first book made gets "memory:1" and a second "memory:2"; a person added to the first
    // then moves it to "memory:3".
    m_revision = "memory:" + QString::number(++changes);
}

std::optional<AddressBook::Person> InMemoryAddressBook::personWithRecordId(int recordId) const {
    for (const Person& person : m_people) {
        if (person.recordId == recordId) {
            return person;
        }
    }
    return std::nullopt;
}

QList<AddressBook::Person> InMemoryAddressBook::peopleWithName(const QString& name) const {
    QList<Person> found;
    for (const Person& person : m_people) {
        // Compares the whole composed name exactly; namesakes all come back, and no match gives an
        // empty list.
        if (fullName(person) == name) {
            found.append(person);
        }
    }
    return found;
}

int InMemoryAddressBook::addPerson(const QString& firstName, const QList<Phone>& phones) {
    return addPerson(firstName, QString(), phones);
}

int InMemoryAddressBook::addPerson(const QString& firstName, const QString& lastName,
                                   const QList<Phone>& phones) {
    return addPerson(firstName, lastName, QString(), phones);
}

int InMemoryAddressBook::addPerson(const QString& firstName, const QString& lastName,
                                   const QString& organization, const QList<Phone>& phones) {
    Person person;
    // Ids count up from 1 within each book and are not handed out twice.
    person.recordId = m_nextId++;
    person.firstName = firstName;
    person.lastName = lastName;
    person.organization = organization;
    person.phones = phones;
    m_people.append(person);
    changed();
    return person.recordId;
}

bool InMemoryAddressBook::setPhones(int recordId, const QList<Phone>& phones) {
    for (Person& person : m_people) {
        if (person.recordId == recordId) {
            // Replaces the whole list rather than merging; an unknown id returns false and leaves
            // the revision alone.
            person.phones = phones;
            changed();
            return true;
        }
    }
    return false;
}

bool InMemoryAddressBook::save() {
    ++m_saves;
    return true;
}
