#pragma once

#include "screens/blocks/recipients/RecipientFieldOwner.h"

// The row that hosts the drawn recipient list: besides what any recipient container tells
// its owner, the list reports that the recipients changed and asks for the table's reload.
class ContactListViewOwner : public RecipientFieldOwner {
public:
    // The composer's message was changed (its setEdited:).
    virtual void contactsEdited() {}
    virtual void reloadAllTable() {}
};
