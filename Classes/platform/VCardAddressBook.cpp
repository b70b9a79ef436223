#include "platform/VCardAddressBook.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Log.h"

VCardAddressBook::VCardAddressBook(const QString& path) : m_path(path) {
    QFile file(path);
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Log::line(QString("The address book %1 cannot be read").arg(path));
        m_readable = false;
        return;
    }
    m_file.parse(file.readAll());
    if (file.error() != QFileDevice::NoError) {
        Log::line(QString("The address book %1 cannot be read whole").arg(path));
        m_readable = false;
    }
    m_readable = m_readable && m_file.splitIntoCards();
}

QList<AddressBook::Person> VCardAddressBook::allPeople() const {
    QList<Person> people;
    for (const VCardFile::Card& card : m_file.cards()) {
        people.append(card.person);
    }
    return people;
}

QList<AddressBook::Person> VCardAddressBook::peopleMatchingName(const QString& text) const {
    const QStringList words = searchWords(text);
    QList<Person> found;
    if (words.isEmpty()) {
        return found;
    }
    for (const VCardFile::Card& card : m_file.cards()) {
        if (matchesName(card.person, words)) {
            found.append(card.person);
        }
    }
    return found;
}

std::optional<AddressBook::Person> VCardAddressBook::personWithRecordId(int recordId) const {
    for (const VCardFile::Card& card : m_file.cards()) {
        if (card.person.recordId == recordId) {
            return card.person;
        }
    }
    return std::nullopt;
}

QList<AddressBook::Person> VCardAddressBook::peopleWithName(const QString& name) const {
    QList<Person> people;
    for (const VCardFile::Card& card : m_file.cards()) {
        if (fullName(card.person) == name) {
            people.append(card.person);
        }
    }
    return people;
}

void VCardAddressBook::logRefusal() const {
    Log::line(QString("The address book %1 was not read whole; it takes no changes").arg(m_path));
}

int VCardAddressBook::addPerson(const QString& firstName, const QList<Phone>& phones) {
    if (!m_readable) {
        logRefusal();
        return 0;
    }
    m_changed = true;
    return m_file.append(firstName, phones).person.recordId;
}

bool VCardAddressBook::setPhones(int recordId, const QList<Phone>& phones) {
    if (!m_readable) {
        logRefusal();
        return false;
    }
    for (VCardFile::Card& card : m_file.cards()) {
        if (card.person.recordId == recordId) {
            card.person.phones = phones;
            card.phonesChanged = true;
            m_changed = true;
            return true;
        }
    }
    return false;
}

bool VCardAddressBook::save() {
    if (!m_changed) {
        return true;
    }
    if (!m_readable) {
        Log::line(
            QString("The address book %1 was not read whole; it is left as it is").arg(m_path));
        return false;
    }
    const QByteArray bytes = m_file.serialize();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Log::line(
            QString("The address book %1 cannot be written: %2").arg(m_path, file.errorString()));
        return false;
    }
    // Read back what was written, so that the lines of the next save are those of the file.
    m_file.parse(bytes);
    m_changed = false;
    return true;
}
