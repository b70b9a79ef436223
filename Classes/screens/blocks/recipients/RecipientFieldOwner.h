#pragma once

#include "model/ContactLike.h"

// What a recipient balloon container tells the object that hosts it. The container never
// changes the recipients itself: it reports a removal, and the owner updates its own list and
// rebuilds the balloons.
class RecipientFieldOwner {
public:
    virtual ~RecipientFieldOwner() = default;

    // A balloon was tapped, or the collapsed container was.
    virtual void requestFocus() {}
    // A balloon became selected: the owner's hidden input takes the keyboard, so that a
    // backspace reaches removeOrSelectContact().
    virtual void useHiddenTf() {}
    // The selected balloon was removed.
    virtual void removeContact(const ContactPtr& contact) {}
    // The collapsed container was tapped (before requestFocus).
    virtual void enlargeCell() {}
};
