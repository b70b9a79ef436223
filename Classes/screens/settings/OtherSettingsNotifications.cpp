// The settings tab's announcements, start-up download and country code.
#include "managers/AlertManager.h"
#include "managers/MirvoInManager.h"
#include "managers/NotificationType.h"
#include "model/TextValue.h"
#include "platform/PushService.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/settings/CountryCodeRule.h"
#include "screens/settings/OtherSettingsManager.h"
#include "screens/settings/OtherSettingsRules.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

void OtherSettingsManager::notificationStatusUpdate(const Response& response) {
    // Lowered on any reply, so the flag only ever stands for a request still unanswered.
    m_statusRequested = false;
    m_mirvoFreeNumber = response.fieldValueForKey("o");
    m_mirvoClassicNumber = response.fieldValueForKey("s");
    const int status = intValue(response.fieldValueForKey("n"));
    // Only a type the client knows counts as the service's status.
    m_originalStatus = status == 0 || status == 1 ? status : qMax(m_originalStatus, 2);
    const OtherSettingsRules::Numbers numbers = OtherSettingsRules::numbersFromStatus(response);
    // A reply without numbers leaves the earlier lists as they were; they are what
    // chooseNotificationType sends.
    if (!response.arrayForKey("p_n").isEmpty()) {
        m_availableNumbers = numbers.numbers;
        m_availableNumbersRetry = numbers.retries;
    } else {
        AlertManager::showWarningAlertWithText(qtTrId("NoPhoneNumberAssociated"), nullptr);
    }
    buildEditorTable();
}

// The status held is left alone: after a first failure it is still -1 and the switches stay
// disabled, while a type learned earlier stays in use.
void OtherSettingsManager::notificationStatusError(int code) {
    m_statusRequested = false;
    // Asked by the tab itself: a request withheld for an unreadable password is not told again.
    if (code != ResponseCodes::PasswordWithheld) {
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
    }
}

void OtherSettingsManager::valueChanged(Switch* sender) {
    if (sender == nullptr) {
        return;
    }
    // Compared by pointer before any tag is read, as this switch is the screen's own and not made
    // by a switch row.
    if (sender == m_downloadSwitch) {
        SettingsManager::writeValue(sender->isOn() ? "2" : "3", SettingsKeys::StartupDownload);
        rebuildLater();
        return;
    }
    if (sender->tag() != kPushSwitchTag && sender->tag() != kBuzzSwitchTag) {
        return;
    }
    if (!hasNotificationStatus()) {
        // Nothing is sent before the service has said what it holds.
        rebuildLater();
        return;
    }
    // The two switches are opposites, so either one settles the type: push on or buzz off gives
    // push, push off or buzz on gives ring.
    const bool push = (sender->tag() == kPushSwitchTag) == sender->isOn();
    if (push && sender->tag() == kPushSwitchTag) {
        PushService* service = PushService::current();
        // A warning only: push is still chosen and sent when the device has no notification types
        // enabled.
        if (service == nullptr || service->enabledRemoteNotificationTypes() == 0) {
            AlertManager::showWarningAlertWithText(qtTrId("UserMustActivateiPhonePush"), nullptr);
        }
    }
    chooseNotificationType(push ? NotificationTypePush : NotificationTypeRing);
}

void OtherSettingsManager::chooseNotificationType(int type) {
    MirvoInManager::updateNotificationStatusWithNumberList(
        m_availableNumbers, m_availableNumbersRetry, m_mirvoFreeNumber, m_mirvoClassicNumber, type);
    SettingsManager::writeValue(QString::number(type), SettingsKeys::PushNotification);
    // The start-up download row is hidden under push, so its value is fixed here; on going back to
    // rings the switch shows as on.
    if (type == NotificationTypePush) {
        SettingsManager::writeValue("2", SettingsKeys::StartupDownload);
    }
    // What was chosen is what the service now holds.
    m_originalStatus = type;
    // Comes after the status is set, since the rebuild reads it through pushChosen to place both
    // switches.
    rebuildLater();
}

void OtherSettingsManager::textFieldDidBeginEditing(TextField* field) {
    // Kept for the end of the edit, to tell whether anything changed and to put the old code back
    // if the new one is refused.
    m_prevCCCode = field->text();
    for (int section = 0; section < m_editorTable->sections().size(); ++section) {
        const QList<EditorRow>& rows = m_editorTable->sections()[section].list;
        for (int row = 0; row < rows.size(); ++row) {
            // The scroll needs a section and row, so the field's place is searched for by its tag.
            if (rows[row].textFieldTag() == field->tag()) {
                m_editorTable->tableView()->scrollToRowAtIndexPath(
                    IndexPath{section, row}, TableView::ScrollPositionMiddle, true);
            }
        }
    }
}

void OtherSettingsManager::textFieldDidEndEditing(TextField* field) {
    if (field->tag() != kCountryCodeTag) {
        return;
    }
    const QString code = field->text();
    // An untouched code is neither checked nor written again.
    if (code == m_prevCCCode) {
        return;
    }
    if (CountryCodeRule::isValid(code)) {
        SettingsManager::writeValue(code, SettingsKeys::DefaultCountryCode);
    } else {
        AlertManager::showWarningAlertWithText(qtTrId("InvalidCountryCode"), nullptr);
        // The refused text is replaced and nothing is stored, so field and setting agree again.
        field->setText(m_prevCCCode);
    }
}

// Only gives up the focus; checking and storing are left to textFieldDidEndEditing.
bool OtherSettingsManager::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}
