#pragma once

#include "platform/AddressBook.h"

class PeoplePicker;

// What the people picker tells the screen that uses it.
class PeoplePickerDelegate {
public:
    virtual ~PeoplePickerDelegate() = default;
    // A person was picked in the list. The picker shows no card of its own: the screens push
    // their list of the person's numbers themselves, so the answer is "do not continue".
    virtual bool shouldContinueAfterSelectingPerson(PeoplePicker* picker,
                                                    const AddressBook::Person& person) {
        return false;
    }
    // The cancel button was tapped.
    virtual void peoplePickerDidCancel(PeoplePicker* picker) {}
    // The list of people is about to show again (at first, and after a screen on top of it
    // went back).
    virtual void peopleListWillAppear(PeoplePicker* picker) {}
};
