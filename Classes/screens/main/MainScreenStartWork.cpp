/*
 * Applies the start rules to the stored settings: one function shows at most one question, the
 * other tells whether to download and records that a one-time download has been used.
 */
#include "screens/main/MainScreenStartWork.h"

#include "managers/AlertManager.h"
#include "managers/MessageManager.h"
#include "screens/main/MainScreenRules.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

int MainScreenStartWork::askStartQuestion(ActionSheetDelegate* sheetDelegate,
                                          AlertViewDelegate* alertDelegate) {
    if (MainScreenRules::needsUpdateQuestion(
            SettingsManager::readValueForKey(SettingsKeys::LastVersion))) {
        AlertManager::showQuestionAlertWithText(qtTrId("UpdateNow?"), qtTrId("No"), QString(),
                                                qtTrId("Yes"), nullptr, sheetDelegate);
        return kUpdateQuestion;
    }
    // Asked only when no update question came: asking records that it was asked.
    if (MessageManager::askForRating()) {
        AlertManager::showQuestionPopupWithTitle(qtTrId("RatingTitle"), qtTrId("RatingText"),
                                                 qtTrId("RatingCancelBtn"),
                                                 qtTrId("RatingConfirmBtn"), alertDelegate);
    }
    // Also returned when the rating popup was shown, so the result tells only whether the update
    // question is open.
    return kNoQuestion;
}

bool MainScreenStartWork::startupDownloadWanted() {
    const auto rule = MainScreenRules::startupDownload(
        SettingsManager::readValueForKey(SettingsKeys::PushNotification),
        SettingsManager::readValueForKey(SettingsKeys::StartupDownload));
    if (rule.resetToAsk) {
        // Written at once, before a download begins. A second call then reads "0" and gives false
        // unless push is on, so the caller should ask once and keep the answer.
        SettingsManager::writeValue("0", SettingsKeys::StartupDownload);
    }
    return rule.download;
}
