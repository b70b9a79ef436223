#pragma once

#include "model/ContactLike.h"

// The object that receives the picks of the contact lists (the composer's picker, the
// invite-friends screen).
class ContactPickerOwner {
public:
    virtual ~ContactPickerOwner() = default;
    // A number was picked, or its switch turned on.
    virtual void addContact(const ContactPtr& contact) {}
    // A number's switch was turned off.
    virtual void removeContact(const ContactPtr& contact) {}
    // Whether the number is picked already (a row's switch starts on then).
    virtual bool containsContact(const ContactPtr& contact) { return false; }
    // A list went back: the owner lays its screen out again.
    virtual void restoreDefaultView() {}
    // After a pick when switch mode is off.
    virtual void backToMessageComposer() {}
};
