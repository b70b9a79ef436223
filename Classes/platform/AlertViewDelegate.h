#pragma once

class AlertViewHandle;

// The answer of an alert view: the index of the pressed button (the cancel button is 0).
class AlertViewDelegate {
public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) {}
};
