/*
 * Finds people by splitting a search text into words and scanning what the subclass's allPeople()
 * returns for those whose names match. One shared collator supplies the weights for the
 * comparison. open() asks the installed factory first and otherwise builds a vCard book on
 * defaultPath().
 */
#include "platform/AddressBook.h"

#include <QRegularExpression>

#include "platform/Folders.h"
#include "platform/NameCollator.h"
#include "platform/UserDefaults.h"
#include "platform/VCardAddressBook.h"

namespace {
AddressBook::Factory& factory() {
    static AddressBook::Factory current;
    return current;
}
}  // namespace

QString AddressBook::fullName(const Person& person) {
    if (!person.firstName.isEmpty() && !person.lastName.isEmpty()) {
        return person.firstName + " " + person.lastName;
    }
    if (!person.firstName.isEmpty()) {
        return person.firstName;
    }
    // The last name may be null here; the literal gives callers an empty text that is not null.
    return person.lastName.isEmpty() ? QString("") : person.lastName;
}

QStringList AddressBook::searchWords(const QString& text) {
    // Skipping empty parts drops what leading and trailing blanks leave, so a text of blanks alone
    // gives an empty list.
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

namespace {
// Whether the word begins one of the blank-separated words of the name. Goes over the name in
// place: this runs for every person at every keystroke of the type-ahead search.
bool beginsAWord(const NameCollator& collator, const QString& name,
                 const NameCollator::Weights& word) {
    const QStringView view(name);
    qsizetype from = 0;
    while (from < view.size()) {
        while (from < view.size() && view.at(from).isSpace()) {
            ++from;
        }
        // Here the position is on the first letter of a word: for "Anna Maria" the comparison runs
        // at 0 and 5 only.
        if (from < view.size() && collator.beginsWith(view.mid(from), word)) {
            return true;
        }
        while (from < view.size() && !view.at(from).isSpace()) {
            ++from;
        }
    }
    return false;
}
}  // namespace

bool AddressBook::matchesName(const Person& person, const QStringList& words) {
    // Without this test the loop below would not run and every person would match.
    if (words.isEmpty()) {
        return false;
    }
    // Case and accents do not count, either way: "zoe" finds "Zoë" and "zoë" finds "Zoe".
    const NameCollator& collator = NameCollator::current();
    for (const QString& word : words) {
        const NameCollator::Weights weights = collator.weights(word);
        // Words may match in different fields, but one found in none rejects the person: "ann sm"
        // finds Ann Smith, "ann x" does not.
        if (!beginsAWord(collator, person.firstName, weights) &&
            !beginsAWord(collator, person.lastName, weights) &&
            !beginsAWord(collator, person.organization, weights)) {
            return false;
        }
    }
    return true;
}

QList<AddressBook::Person> AddressBook::peopleMatchingName(const QString& text) const {
    const QStringList words = searchWords(text);
    QList<Person> found;
    if (words.isEmpty()) {
        return found;
    }
    for (const Person& person : allPeople()) {
        if (matchesName(person, words)) {
            found.append(person);
        }
    }
    return found;
}

QString AddressBook::defaultPath() {
    const QString configured = UserDefaults::value("address_book").toString();
    return configured.isEmpty() ? Folders::documentsPath() + "/contacts.vcf" : configured;
}

std::shared_ptr<AddressBook> AddressBook::open() {
    if (factory()) {
        return factory()();
    }
    return std::make_shared<VCardAddressBook>(defaultPath());
}

void AddressBook::setFactory(Factory next) {
    factory() = std::move(next);
}
