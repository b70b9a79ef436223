#pragma once

#include "platform/AddressBook.h"
#include "platform/VCardFile.h"

// The address book in a vCard file. A missing file is an empty book. A card that could be
// read only in part is listed with what was read and written back as it was; a file that could
// not be read, or not split into cards, gives what it could and is never written over.
// The file is read at the first question about its people, so a handle that is asked only
// for its revision costs no read.
class VCardAddressBook : public AddressBook {
public:
    explicit VCardAddressBook(const QString& path);

    QList<Person> allPeople() const override;
    std::optional<Person> personWithRecordId(int recordId) const override;
    QList<Person> peopleWithName(const QString& fullName) const override;
    // Goes over the parsed cards without copying the whole book first.
    QList<Person> peopleMatchingName(const QString& text) const override;
    int addPerson(const QString& firstName, const QList<Phone>& phones) override;
    bool setPhones(int recordId, const QList<Phone>& phones) override;
    // Writes a temporary file beside the book and renames it over the old one.
    bool save() override;
    bool isWritable() const override;
    // The file's identity, size and times (or its absence), as they were when it was read;
    // before that, as they are now.
    QString revision() const override;

    QString path() const { return m_path; }

private:
    // The cards, the file read first when it has not been.
    VCardFile& file() const;
    QString fileRevision() const;
    void logRefusal() const;

    QString m_path;
    mutable VCardFile m_file;
    mutable bool m_read = false;
    mutable bool m_readable = true;
    mutable QString m_revision;
    bool m_changed = false;
};
