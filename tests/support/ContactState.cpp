/*
 * Swaps the address book and clears contact lookups around a test. The lambda shares ownership of
 * the book, so each call of the factory returns the same one.
 */
#include "support/ContactState.h"

#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "platform/AddressBook.h"

namespace ContactState {
void reset(std::shared_ptr<AddressBook> book) {
    SpecialNumbersManager::reset();
    MirvoContact::resetClassState();
    MirvoContact::initPrefixList();
    AddressBook::setFactory([book = std::move(book)] { return book; });
}

void clear() {
    AddressBook::setFactory({});
    MirvoContact::resetClassState();
}
}  // namespace ContactState
