#pragma once

class MirvoBackButton;

// Hears that a back button was released.
class MirvoBackButtonDelegate {
public:
    virtual ~MirvoBackButtonDelegate() = default;
    virtual void buttonTouched(MirvoBackButton* button) {}
};
