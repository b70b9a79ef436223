#pragma once

#include "model/Account.h"

class ViewController;

// The composer as the rows of its table see it: what the "To:" row and the account row tell
// it, and the screen they show the type-ahead list and the contact picker on.
class ComposerTableOwner {
public:
    virtual ~ComposerTableOwner() = default;

    // The recipients changed.
    virtual void setEdited(bool edited) {}
    // The special-number status of the recipients (a service id, or 0).
    virtual void updateSpecialNumberStatus(int status) {}
    virtual void sendMessage() {}
    virtual void giveFocusToTextArea() {}
    // Notices of the "To:" row's inputs beginning and ending editing.
    virtual void showKeyboardForTextView() {}
    virtual void removeDismissKeyboardButton() {}
    // The account row was touched.
    virtual void showAccounts() {}
    virtual void updateCounterValue() {}
    // A special number of service 1 forces the receiving account.
    virtual void forceUpdateAccount(const AccountPtr& account) {}
    virtual void autoFirstResponder() {}
    // The account row shows the message's account again (routing may have changed it).
    virtual void accountRowReloaded() {}
    // The composer screen: its view holds the type-ahead list, its navigation controller
    // shows the contact picker.
    virtual ViewController* composerController() { return nullptr; }
};
