#pragma once

#include "storage/SettingsKeys.h"

// The three switches of the start-up download choice: at most one is on, and the value they
// give is what "startup_download" stores.
struct DownloadChoice {
    enum Switch { Yes, No, Ask };

    bool yes = false;
    bool no = false;
    bool ask = false;

    // The switches for a stored value; a value that is none of the three shows all off.
    static DownloadChoice fromStored(int value);
    // The switches after the user turned one of them on or off, and the value to store.
    static DownloadChoice afterChange(Switch changed, bool nowOn);
    StartupDownloadMode value() const;
};
