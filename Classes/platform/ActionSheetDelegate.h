#pragma once

class ActionSheetHandle;

// The answer of an action sheet: the index of the pressed button (the destructive button
// first, then the others, the cancel button last).
class ActionSheetDelegate {
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) {}
};
