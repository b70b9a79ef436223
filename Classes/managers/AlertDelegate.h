#pragma once

// The answer to a queued alert: called only for "Yes" (index 1) of a Yes/No alert; "No" and
// "OK" are not reported.
class AlertDelegate {
public:
    virtual ~AlertDelegate() = default;
    virtual void actionButtonClicked(int buttonIndex) {}
};
