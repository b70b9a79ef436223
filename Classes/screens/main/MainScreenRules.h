#pragma once

#include <QString>

// The decisions the main screen takes when its view loads, apart from the widgets: which
// question it asks and whether the inbox is downloaded at start.
class MainScreenRules {
public:
    // The build whose settings are current; older ones are asked to update.
    static constexpr int kCurrentBuild = 2421;

    struct StartupDownload {
        bool download = false;
        // "startup_download" is to be written "0" afterwards (a one-time download).
        bool resetToAsk = false;
    };

    // lastVersion: the setting "last_version", absent or empty counting as "100".
    static bool needsUpdateQuestion(const QString& lastVersion);

    // pushNotification and startupDownload are the settings' texts (absent reads as 0).
    static StartupDownload startupDownload(const QString& pushNotification,
                                           const QString& startupDownload);

    // The banner shows when "adv_enabled" is 1 or more.
    static bool bannerEnabled(const QString& advEnabled);
};
