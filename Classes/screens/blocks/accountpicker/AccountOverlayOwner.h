#pragma once

// The screen that shows the account picker in an overlay: a touch that ends on the overlay
// asks it to close the picker.
class AccountOverlayOwner {
public:
    virtual ~AccountOverlayOwner() = default;
    virtual void hideAccountPicker() {}
};
