#pragma once

class QWidget;

// The screen around the sign-up form (the wizard): it sets the form's text fields up and wires
// its buttons once all rows exist, finding them by tag in the form's table view.
class SignupFormOwner {
public:
    virtual ~SignupFormOwner() = default;
    virtual void loadSignupDelegates(QWidget* formView) {}
};
