#pragma once

#include <functional>

#include "model/ContactLike.h"

class ContactPickerOwner;

// A list of contacts whose rows pick numbers (the most-used and recent lists, a person's
// numbers): what its rows tell it. The list passes picks on to its owner.
class ContactPickList {
public:
    virtual ~ContactPickList() = default;
    virtual void addContact(const ContactPtr& contact) = 0;
    virtual void removeContact(const ContactPtr& contact) = 0;
    virtual void backToAllContacts() = 0;
    virtual ContactPickerOwner* parentManager() const = 0;
    // Runs the pick after the delay unless one is pending already, so that a second tap
    // before the first pick ran is ignored; false when it was ignored.
    virtual bool schedulePick(int ms, std::function<void()> pick) = 0;
    // Landscape: rows are laid out 480 wide.
    virtual bool isLandscape() const = 0;
};
