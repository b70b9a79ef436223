#pragma once

#include <memory>

class AddressBook;

// The contact lookups as a first start has them (no special numbers loaded, the stored
// prefixes read afresh), with book as the device's address book; and the way back to no book
// and no state, for TearDown.
namespace ContactState {
void reset(std::shared_ptr<AddressBook> book);
void clear();
}  // namespace ContactState
