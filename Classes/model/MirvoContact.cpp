/*
 * Gives a contact its number format, its names from the address book and its place in a sorted
 * list. Names are fetched lazily: compareToContact() asks both sides for comparingString(), which
 * first calls fillWithABRecordInfo() and then builds the sort text. The prefix list and the
 * address-book handle live in one static state shared by the whole class. The list starts empty,
 * so initPrefixList() must run before isValidPrefix() can accept a prefix.
 */
#include "model/MirvoContact.h"

#include "managers/SpecialNumbersManager.h"
#include "model/MessageType.h"
#include "model/TextValue.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
struct ClassState {
    QStringList prefixes;
    std::shared_ptr<AddressBook> addressBook;
};

ClassState& state() {
    static ClassState current;
    return current;
}
}  // namespace

std::shared_ptr<MirvoContact> MirvoContact::create(const QString& number,
                                                   const QString& screenName) {
    auto contact = std::make_shared<MirvoContact>();
    contact->setPhoneNumber(number);
    if (!screenName.isNull()) {
        contact->setScreenName(screenName);
    }
    return contact;
}

QString MirvoContact::formattedPhoneNumber() const {
    if (isSpecialNumber() || isTwitterContact()) {
        return storedPhoneNumber();
    }
    return digitsWithCountryCode();
}

void MirvoContact::getProviderInfo() {
    // A provider id up to 1 together with a membership value up to 0 counts as not known yet; only
    // then does the base class look it up.
    if (m_providerID > 1 || m_hasMirvo > 0) {
        return;
    }
    ContactLike::getProviderInfo();
}

void MirvoContact::fillWithABRecordInfo() {
    if (m_recordFetched) {
        return;
    }
    // Set before the checks below, so a contact with no record, or one whose record is not found,
    // is not looked up again until setRecordFetched(false).
    m_recordFetched = true;
    if (m_recordID < 1) {
        return;
    }
    const std::shared_ptr<AddressBook> book = getAddressBook();
    const std::optional<AddressBook::Person> person =
        book ? book->personWithRecordId(m_recordID) : std::nullopt;
    if (!person) {
        return;
    }
    // From here a found record replaces the names the contact had, including a screen name passed
    // to create().
    setScreenName(fullNameFromABRecord(*person));
    setLastName(lastNameFromABRecord(*person));
    setFirstName(firstNameFromABRecord(*person));
}

QString MirvoContact::firstName() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_firstName;
}

void MirvoContact::setFirstName(const QString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_firstName = name;
}

QString MirvoContact::lastName() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lastName;
}

void MirvoContact::setLastName(const QString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_lastName = name;
}

bool MirvoContact::isTwitterContact() const {
    return storedPhoneNumber().startsWith(TwitterContactPrefix);
}

int MirvoContact::serviceForSpecialNumber() const {
    if (!isSpecialNumber()) {
        return -1;
    }
    const auto info = SpecialNumbersManager::specialNumberInfo();
    if (!info) {
        return -1;
    }
    const auto found = info->constFind(storedPhoneNumber());
    // A number missing from the table gives -1, while a service id text without digits reads as 0.
    return found == info->constEnd() ? -1 : intValue(found->value("service_id"));
}

// Last name "Rossi" and first name "Mario" give "Rossi Mario". A screen name with neither of the
// two gives an empty text, which sorts before the others.
QString MirvoContact::comparingString() {
    fillWithABRecordInfo();
    if (screenName().isEmpty()) {
        return phoneNumber();
    }
    const QString first = firstName();
    const QString last = lastName();
    if (!last.isEmpty() && !first.isEmpty()) {
        return last + " " + first;
    }
    if (!last.isEmpty()) {
        return last;
    }
    return first.isEmpty() ? QString("") : first;
}

int MirvoContact::compareToContact(const std::shared_ptr<MirvoContact>& other) {
    // A null contact compares as the empty text, so it comes first or ties with another empty one.
    const QString theirs = other ? other->comparingString() : QString("");
    const int result = QString::compare(comparingString(), theirs, Qt::CaseInsensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

bool MirvoContact::isValidPrefix(const QString& prefix) {
    return state().prefixes.contains(prefix);
}

void MirvoContact::initPrefixList() {
    const QString setting = SettingsManager::readValueForKey(SettingsKeys::PrefixList);
    // Only a null setting selects the built-in list; an empty text splits into one empty prefix.
    // Blanks are kept, so "320, 323" holds " 323" and does not match "323".
    state().prefixes = setting.isNull() ? builtInPrefixes() : setting.split(",");
}

const QStringList& MirvoContact::prefixList() {
    return state().prefixes;
}

const QStringList& MirvoContact::builtInPrefixes() {
    static const QStringList prefixes = {
        "320", "323", "327", "328", "329", "330", "331", "333", "334", "335", "336", "337",
        "338", "339", "340", "343", "345", "346", "347", "348", "349", "360", "363", "366",
        "368", "373", "377", "380", "383", "388", "389", "390", "391", "392", "393"};
    return prefixes;
}

std::shared_ptr<AddressBook> MirvoContact::getAddressBook() {
    // When open() yields null, nothing is remembered and the next call tries again.
    if (!state().addressBook) {
        state().addressBook = AddressBook::open();
    }
    return state().addressBook;
}

std::shared_ptr<MirvoContact> MirvoContact::testContact() {
    return create("+393331234567", "Test");
}

QString MirvoContact::fullNameFromABRecord(const AddressBook::Person& person) {
    return AddressBook::fullName(person);
}

QString MirvoContact::firstNameFromABRecord(const AddressBook::Person& person) {
    return person.firstName;
}

QString MirvoContact::lastNameFromABRecord(const AddressBook::Person& person) {
    return person.lastName;
}

void MirvoContact::resetClassState() {
    // Empties the list that references from prefixList() point to; an address book still held
    // elsewhere stays alive through its shared pointer.
    state() = ClassState();
}
