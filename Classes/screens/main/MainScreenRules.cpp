/*
 * Turns the texts of settings into decisions without reading or writing a setting itself: the
 * caller passes the values in and carries out resetToAsk.
 */
#include "screens/main/MainScreenRules.h"

#include "model/TextValue.h"
#include "storage/SettingsKeys.h"

bool MainScreenRules::needsUpdateQuestion(const QString& lastVersion) {
    // An empty setting becomes 100, which is below 2421 and so leads to the question; "2421"
    // itself does not.
    const QString version = lastVersion.isEmpty() ? QStringLiteral("100") : lastVersion;
    return intValue(version) < kCurrentBuild;
}

MainScreenRules::StartupDownload MainScreenRules::startupDownload(const QString& pushNotification,
                                                                  const QString& startupDownload) {
    // 1 is the push announcement type; ring (0) does not download by itself.
    const bool push = intValue(pushNotification) == 1;
    const int mode = intValue(startupDownload);
    StartupDownload result;
    if (mode > 0) {
        // Push is tested before the one-time mode, so with push on, a one-time setting downloads
        // but is not reset. Without push, a positive mode that is neither of the two downloads
        // nothing.
        if (push || mode == StartupDownloadModeYes) {
            result.download = true;
        } else if (mode == StartupDownloadModeOnce) {
            result.download = true;
            result.resetToAsk = true;
        }
    } else {
        result.download = push;
    }
    return result;
}

bool MainScreenRules::bannerEnabled(const QString& advEnabled) {
    return intValue(advEnabled) >= 1;
}
