#include "managers/ContactManager.h"

#include <QHash>

#include <algorithm>

#include "managers/AlertManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"

namespace {
constexpr char kMainLabel[] = "main";

// An address-book phone value as a contact's number: blanks are not part of it.
QString withoutBlanks(const QString& value) {
    QString number = value;
    number.remove(QLatin1Char(' '));
    return number;
}

QString formattedNumberOf(const QString& value) {
    return MirvoContact::create(withoutBlanks(value))->formattedPhoneNumber();
}

// Formatted number to the first person holding it. Kept between batches while the book, the
// default country code and the special numbers (which decide the formatted numbers) are
// as they were.
struct BookIndex {
    QString key;  // empty: nothing kept
    QHash<QString, AddressBook::Person> people;
};

struct Batch {
    int depth = 0;
    // Whether this batch has looked at the book's revision yet: once per batch.
    bool indexChecked = false;
    // The contact cache's rows read or written during the batch: number to its name, nullopt
    // for a number without a row. A reply of a thousand messages from a few senders reads
    // each sender's row once.
    QHash<QString, std::optional<QString>> cacheRows;
};

Batch& batch() {
    static Batch current;
    return current;
}

BookIndex& keptIndex() {
    static BookIndex kept;
    return kept;
}

// What the index was made under; empty when the book cannot say, so nothing is kept.
QString indexKey(const AddressBook& book) {
    const QString revision = book.revision();
    if (revision.isEmpty()) {
        return QString();
    }
    const std::optional<QStringList> special = SpecialNumbersManager::specialNumberList();
    return revision + "\n" + ContactLike::defaultCountryCode() + "\n" +
           (special ? special->join(u',') : QString());
}

// The index as the book stands now: the kept one while its key holds, else made anew.
const QHash<QString, AddressBook::Person>& currentIndex() {
    BookIndex& kept = keptIndex();
    Batch& current = batch();
    if (current.indexChecked) {
        return kept.people;
    }
    current.indexChecked = true;
    const std::shared_ptr<AddressBook> book = AddressBook::open();
    // The key first: what is read after it is at least as new as what the key names.
    const QString key = book ? indexKey(*book) : QString();
    if (!key.isEmpty() && key == kept.key) {
        return kept.people;
    }
    kept = BookIndex();
    if (book) {
        for (const AddressBook::Person& person : book->allPeople()) {
            for (const AddressBook::Phone& phone : person.phones) {
                const QString number = formattedNumberOf(phone.value);
                if (!kept.people.contains(number)) {
                    kept.people.insert(number, person);
                }
            }
        }
    }
    kept.key = key;
    return kept.people;
}

// The first person (in the book's order) holding the formatted number.
std::optional<AddressBook::Person> personWithNumber(const QString& number) {
    if (batch().depth > 0) {
        const QHash<QString, AddressBook::Person>& index = currentIndex();
        const auto found = index.constFind(number);
        return found == index.constEnd() ? std::nullopt
                                         : std::optional<AddressBook::Person>(*found);
    }
    const std::shared_ptr<AddressBook> book = AddressBook::open();
    if (!book) {
        return std::nullopt;
    }
    for (const AddressBook::Person& person : book->allPeople()) {
        for (const AddressBook::Phone& phone : person.phones) {
            if (formattedNumberOf(phone.value) == number) {
                return person;
            }
        }
    }
    return std::nullopt;
}

void writeCacheRow(const QString& number, const QString& name) {
    if (SQLite::writeQuery("REPLACE INTO contact_cache (phone_number, screen_name) VALUES (?1, ?2)",
                           {number, name}) >= 0 &&
        batch().depth > 0) {
        batch().cacheRows.insert(number, name);
    } else {
        batch().cacheRows.remove(number);
    }
}
}  // namespace

ContactManager::LookupBatch::LookupBatch() {
    ++batch().depth;
}

ContactManager::LookupBatch::~LookupBatch() {
    if (--batch().depth == 0) {
        batch().indexChecked = false;
        batch().cacheRows.clear();
    }
}

QString ContactManager::contactNameInAddressBookWithNumber(const QString& number) {
    if (const MirvoContactPtr cached = searchContactInCacheWithNumber(number)) {
        return cached->screenName().isNull() ? QString("") : cached->screenName();
    }
    const std::optional<AddressBook::Person> person = personWithNumber(number);
    if (!person) {
        return QString();
    }
    // Written straight into the cache: an empty name is a name, so nothing looks it up again.
    const QString name = AddressBook::fullName(*person);
    writeCacheRow(number, name);
    return name;
}

int ContactManager::contactIDInAddressBookWithNumber(const QString& number) {
    const std::optional<AddressBook::Person> person = personWithNumber(number);
    return person ? person->recordId : -1;
}

MirvoContactPtr ContactManager::searchContactInCacheWithNumber(const QString& number) {
    Batch& current = batch();
    if (current.depth > 0) {
        const auto kept = current.cacheRows.constFind(number);
        if (kept != current.cacheRows.constEnd()) {
            return *kept ? MirvoContact::create("+" + number, **kept) : nullptr;
        }
    }
    SQLite::Rows rows;
    const bool read =
        SQLite::readQuery(
            "SELECT phone_number, screen_name FROM contact_cache WHERE phone_number = ?1", rows,
            {number}) >= 0;
    if (rows.isEmpty()) {
        if (read && current.depth > 0) {
            current.cacheRows.insert(number, std::nullopt);
        }
        return nullptr;
    }
    if (current.depth > 0) {
        current.cacheRows.insert(number, rows.first().value("screen_name"));
    }
    return MirvoContact::create("+" + rows.first().value("phone_number"),
                                rows.first().value("screen_name"));
}

void ContactManager::writeContactIntoCache(const ContactPtr& contact) {
    if (!contact) {
        return;
    }
    completeContact(*contact);
    writeCacheRow(contact->formattedPhoneNumber(), contact->screenName());
}

void ContactManager::forgetAddressBookIndex() {
    keptIndex() = BookIndex();
    batch().indexChecked = false;
}

void ContactManager::forgetBatchedCacheRows() {
    batch().cacheRows.clear();
}

void ContactManager::clearContactCache() {
    batch().cacheRows.clear();
    SQLite::writeQuery("DELETE FROM contact_cache");
}

void ContactManager::completeContact(ContactLike& contact) {
    if (contact.storedPhoneNumber().isNull()) {
        contact.setPhoneNumber("");
    }
    // Only an absent name is looked up; an empty one found before is kept.
    if (contact.screenName().isNull()) {
        const QString found = contactNameInAddressBookWithNumber(contact.formattedPhoneNumber());
        contact.setScreenName(found.isNull() ? QString("") : found);
    }
}

QList<MirvoContactPtr> ContactManager::mirvoContactList() {
    const SQLite::Rows rows = SQLite::read(
        "SELECT cp.*, car.record_id AS rid FROM contact_provider cp LEFT JOIN contact_abrecords "
        "car ON cp.phone_number = car.phone_number WHERE cp.has_mirvo = 1");
    struct Keyed {
        QString key;
        MirvoContactPtr contact;
    };
    QList<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const SQLite::Row& row : rows) {
        auto contact = MirvoContact::create("+" + row.value("phone_number"));
        contact->setRecordID(intValue(row.value("rid")));
        contact->setHasMirvo(1);
        contact->setProviderID(intValue(row.value("provider_id")));
        contact->fillWithABRecordInfo();
        keyed.append({contact->comparingString(), contact});
    }
    // Each one goes before the first greater one, so contacts that compare the same keep the
    // rows' order: a stable sort by the text compareToContact compares.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0;
    });
    QList<MirvoContactPtr> list;
    list.reserve(keyed.size());
    for (const Keyed& entry : keyed) {
        list.append(entry.contact);
    }
    return list;
}

QList<MirvoContactPtr> ContactManager::historyContacts(const QString& statement) {
    QList<MirvoContactPtr> list;
    // The limit comes first, so special numbers among the rows make the list shorter.
    for (const SQLite::Row& row : SQLite::read(statement, {kHistoryLimit})) {
        auto contact =
            MirvoContact::create("+" + row.value("phone_number"), row.value("screen_number"));
        if (!contact->isSpecialNumber()) {
            list.append(contact);
        }
    }
    return list;
}

QList<MirvoContactPtr> ContactManager::mostRecentContacts() {
    return historyContacts("SELECT * FROM contact_history ORDER BY last_used DESC LIMIT ?1");
}

QList<MirvoContactPtr> ContactManager::mostUsedContacts() {
    return historyContacts("SELECT * FROM contact_history ORDER BY count DESC LIMIT ?1");
}

bool ContactManager::saveContactListInHistory(const QList<ContactPtr>& contacts) {
    bool ok = true;
    const QString now = DateText::format(Clock::now());
    for (const ContactPtr& contact : contacts) {
        if (!contact) {
            continue;
        }
        completeContact(*contact);
        ok = SQLite::writeQuery(
                 "REPLACE INTO contact_history (phone_number, screen_number, count, last_used) "
                 "VALUES (?1, ?2, COALESCE((SELECT count FROM contact_history WHERE "
                 "phone_number = ?1), 0) + 1, ?3)",
                 {contact->formattedPhoneNumber(), contact->screenName(), now}) >= 0 &&
             ok;
    }
    return ok;
}

bool ContactManager::saveContactList(const QList<ContactPtr>& contacts, int messageId) {
    if (SQLite::writeQuery("DELETE FROM contacts WHERE message_id = ?1", {messageId}) < 0) {
        return false;
    }
    for (const ContactPtr& contact : contacts) {
        if (!contact) {
            continue;
        }
        completeContact(*contact);
        if (SQLite::writeQuery(
                "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, ?2, ?3)",
                {messageId, contact->screenName(), contact->formattedPhoneNumber()}) < 0) {
            return false;
        }
    }
    return true;
}

bool ContactManager::saveContactInAddressBook(const ContactPtr& contact) {
    const std::shared_ptr<AddressBook> book = contact ? AddressBook::open() : nullptr;
    if (!book) {
        return false;
    }
    const QString number = contact->formattedPhoneNumber();
    QList<AddressBook::Person> found = book->peopleWithName(kSenderNameItalian);
    if (found.isEmpty()) {
        found = book->peopleWithName(kSenderNameEnglish);
    }
    if (!found.isEmpty() && found.first().phones.isEmpty()) {
        return false;
    }
    if (!book->isWritable()) {
        // The file could not be read as cards and is kept as it is: say why nothing was added.
        AlertManager::showWarningAlertWithText(qtTrId("AddressBookNotWritable"), nullptr);
        return false;
    }
    // The client writes to the book: the index made from it before no longer holds, whatever
    // the book's revision says (a file's times may not move within the same instant).
    forgetAddressBookIndex();
    if (found.isEmpty()) {
        if (book->addPerson(contact->screenName(), {{kMainLabel, "+" + number}}) <= 0) {
            return false;
        }
    } else {
        const AddressBook::Person& person = found.first();
        QList<AddressBook::Phone> phones;
        for (const AddressBook::Phone& phone : person.phones) {
            if (formattedNumberOf(phone.value) != number) {
                phones.append({kMainLabel, phone.value});
            }
        }
        phones.append({kMainLabel, "+" + number});
        if (!book->setPhones(person.recordId, phones)) {
            return false;
        }
    }
    if (!book->save()) {
        return false;
    }
    Log::line("Mirvo In contact saved in Address Book");
    return true;
}
