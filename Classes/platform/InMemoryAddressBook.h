#pragma once

#include "platform/AddressBook.h"

// An address book that lives in memory only: the fake of the tests.
class InMemoryAddressBook : public AddressBook {
public:
    InMemoryAddressBook() { changed(); }

    QList<Person> allPeople() const override { return m_people; }
    std::optional<Person> personWithRecordId(int recordId) const override;
    QList<Person> peopleWithName(const QString& fullName) const override;
    int addPerson(const QString& firstName, const QList<Phone>& phones) override;
    bool setPhones(int recordId, const QList<Phone>& phones) override;
    bool save() override;
    // Unique to this book and its changes so far: a new one for every change.
    QString revision() const override { return m_revision; }

    // Adds a person with both names; gives the record id.
    int addPerson(const QString& firstName, const QString& lastName, const QList<Phone>& phones);
    // Adds a person with names and organisation, each null when absent; gives the record id.
    int addPerson(const QString& firstName, const QString& lastName, const QString& organization,
                  const QList<Phone>& phones);
    int saveCount() const { return m_saves; }

private:
    void changed();

    QString m_revision;
    QList<Person> m_people;
    int m_nextId = 1;
    int m_saves = 0;
};
