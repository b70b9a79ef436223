/*
 * Answers questions about people from a VCardFile that is parsed at the first call of file().
 * Changes go into those parsed cards in memory, and save() turns them back into bytes and replaces
 * the file. m_readable decides whether changes are taken at all, and m_changed whether save() has
 * work to do. The const methods fill the mutable fields, so one object must not be used from two
 * threads at once.
 */
#include "platform/VCardAddressBook.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

#include "platform/Log.h"

VCardAddressBook::VCardAddressBook(const QString& path) : m_path(path) {}

QString VCardAddressBook::fileRevision() const {
    struct stat info {};
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0) {
        // A missing file has a revision of its own, so its later appearance counts as a change.
        return m_path + "|none";
    }
    // A save renames a new file into place (another inode); an edit in place moves the
    // times, to the nanosecond where the file system keeps them.
    return QString("%1|%2:%3|%4|%5.%6|%7.%8")
        .arg(m_path, QString::number(info.st_dev), QString::number(info.st_ino),
             QString::number(info.st_size), QString::number(info.st_mtim.tv_sec),
             QString::number(info.st_mtim.tv_nsec), QString::number(info.st_ctim.tv_sec),
             QString::number(info.st_ctim.tv_nsec));
}

QString VCardAddressBook::revision() const {
    // After the read this stays the revision of what is in memory. A new handle on the same path
    // gives the present one, so the two differ when the file has changed since.
    return m_read ? m_revision : fileRevision();
}

VCardFile& VCardAddressBook::file() const {
    if (m_read) {
        return m_file;
    }
    // Set before the read, so a file that failed is not tried again by this object.
    m_read = true;
    // Taken before the read: what is read is at least as new as the revision it is kept under.
    m_revision = fileRevision();
    QFile source(m_path);
    if (!source.exists()) {
        // No file leaves m_readable true: the book is empty, and save() can create it.
        return m_file;
    }
    if (!source.open(QIODevice::ReadOnly)) {
        Log::line(QString("The address book %1 cannot be read").arg(m_path));
        m_readable = false;
        return m_file;
    }
    m_file.parse(source.readAll());
    if (source.error() != QFileDevice::NoError) {
        Log::line(QString("The address book %1 cannot be read whole").arg(m_path));
        m_readable = false;
    }
    m_readable = m_readable && m_file.splitIntoCards();
    return m_file;
}

bool VCardAddressBook::isWritable() const {
    // m_readable starts out true and means something only after the read.
    file();
    return m_readable;
}

QList<AddressBook::Person> VCardAddressBook::allPeople() const {
    QList<Person> people;
    for (const VCardFile::Card& card : file().cards()) {
        people.append(card.person);
    }
    return people;
}

QList<AddressBook::Person> VCardAddressBook::peopleMatchingName(const QString& text) const {
    const QStringList words = searchWords(text);
    QList<Person> found;
    // Text without a word finds nobody rather than everybody.
    if (words.isEmpty()) {
        return found;
    }
    for (const VCardFile::Card& card : file().cards()) {
        if (matchesName(card.person, words)) {
            found.append(card.person);
        }
    }
    return found;
}

std::optional<AddressBook::Person> VCardAddressBook::personWithRecordId(int recordId) const {
    for (const VCardFile::Card& card : file().cards()) {
        if (card.person.recordId == recordId) {
            return card.person;
        }
    }
    return std::nullopt;
}

QList<AddressBook::Person> VCardAddressBook::peopleWithName(const QString& name) const {
    QList<Person> people;
    for (const VCardFile::Card& card : file().cards()) {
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
    if (!isWritable()) {
        logRefusal();
        // Record ids start at 1, so 0 can stand for a refusal.
        return 0;
    }
    m_changed = true;
    return file().append(firstName, phones).person.recordId;
}

bool VCardAddressBook::setPhones(int recordId, const QList<Phone>& phones) {
    if (!isWritable()) {
        logRefusal();
        return false;
    }
    for (VCardFile::Card& card : file().cards()) {
        if (card.person.recordId == recordId) {
            card.person.phones = phones;
            // Without this mark serialize() would copy the old TEL lines unchanged.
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
    const QByteArray bytes = file().serialize();
    QSaveFile out(m_path);
    // A short write counts as a failure too. Until commit() the old file is untouched, and after a
    // failure m_changed stays true, so a later save() tries again.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        Log::line(
            QString("The address book %1 cannot be written: %2").arg(m_path, out.errorString()));
        return false;
    }
    // Read back what was written, so that the lines of the next save are those of the file.
    m_file.parse(bytes);
    // Taken after commit(), which puts a new file in place.
    m_revision = fileRevision();
    m_changed = false;
    return true;
}
