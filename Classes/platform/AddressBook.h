#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The device's address book as the program needs it: people with a record id, names and
// labelled phone values. Record ids are positive; 0 stands for none.
class AddressBook {
public:
    struct Phone {
        QString label;  // "mobile", "home", "work", "main", "other", ... or the file's own
        QString value;
    };
    struct Person {
        int recordId = 0;
        QString firstName;  // null when the person has none
        QString lastName;
        QString organization;  // null when the person has none
        QList<Phone> phones;
    };
    using Factory = std::function<std::shared_ptr<AddressBook>()>;

    virtual ~AddressBook() = default;

    // Every person, in the book's order.
    virtual QList<Person> allPeople() const = 0;
    virtual std::optional<Person> personWithRecordId(int recordId) const = 0;
    // People whose full name ("first last", or the one present) is exactly the text.
    virtual QList<Person> peopleWithName(const QString& fullName) const = 0;
    // The name search of the type-ahead list: people of whom every blank-separated word of the
    // text begins a word of the first name, last name or organisation, ignoring case and
    // accents as the interface language's collation does; in the book's order. No one for a text
    // without words.
    virtual QList<Person> peopleMatchingName(const QString& text) const;
    // Adds a person and gives the new record id (0 when it cannot be added).
    virtual int addPerson(const QString& firstName, const QList<Phone>& phones) = 0;
    virtual bool setPhones(int recordId, const QList<Phone>& phones) = 0;
    // Writes the changes made since the last save; false when they could not be written.
    virtual bool save() = 0;
    // Whether the book takes changes at all; a book that does not refuses every addition and
    // change, and the caller tells the user.
    virtual bool isWritable() const { return true; }
    // A text that differs whenever what the book holds may have changed, also between two
    // handles on the same book: what was read from a book of the same revision still holds.
    // The empty text when the book cannot tell, so nothing read from it may be kept.
    virtual QString revision() const = 0;

    // "first last", the one present when only one is, "" when neither.
    static QString fullName(const Person& person);
    // The words of a search text.
    static QStringList searchWords(const QString& text);
    // Whether the person matches every one of the words (as given by searchWords).
    static bool matchesName(const Person& person, const QStringList& words);

    // A new handle on the user's book: the vCard file in the user default "address_book", or
    // contacts.vcf in the documents folder.
    static std::shared_ptr<AddressBook> open();
    static QString defaultPath();
    // Tests replace what open() makes; an empty factory restores the file.
    static void setFactory(Factory factory);
};
