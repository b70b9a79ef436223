#pragma once

class ContactListCell;

// What receives the picks of the contacts tab's lists.
class ContactListActionDelegate {
public:
    virtual ~ContactListActionDelegate() = default;
    virtual void actionPerformed(ContactListCell* cell) = 0;
};
