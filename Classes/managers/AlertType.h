#pragma once

// The buttons of a queued alert.
enum AlertType {
    AlertTypeOK = 0,     // one button, "OK"
    AlertTypeYesNo = 1,  // "No" (index 0) and "Yes" (index 1)
};
