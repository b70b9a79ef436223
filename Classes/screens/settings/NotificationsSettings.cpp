/*
 * Lets the user choose between ring and push notifications, with the service's reply as the
 * starting point. viewDidLoad shows the stored choice in disabled switches and requests the
 * status; the reply fills the number lists and the type and enables the switches. Touches change
 * m_type in memory, and the result is sent when the page disappears. m_statusArrived and
 * m_noConfigurationNeeded decide both whether the switches can be used and whether anything is
 * sent.
 */
#include "screens/settings/NotificationsSettings.h"

#include "managers/AlertManager.h"
#include "managers/MirvoInManager.h"
#include "managers/NotificationType.h"
#include "model/TextValue.h"
#include "platform/PushService.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "screens/settings/NotificationStatusReply.h"
#include "screens/settings/SettingsPanel.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("SettingsNotifications", NotificationsSettings)

NotificationsSettings::NotificationsSettings(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent), m_activeContact(Contact::create()) {
    setTitle(qtTrId("NotificationsSettings"));
}

void NotificationsSettings::loadView() {
    auto* panel = new SettingsPanel;
    panel->setObjectName("notificationsSettings");
    m_rings = panel->addSwitchRow(qtTrId("NotificationRings"), "rings");
    m_push = panel->addSwitchRow(qtTrId("NotificationPush"), "push");
    panel->finish();
    for (Switch* item : {m_rings, m_push}) {
        connect(item, &Switch::valueChanged, this,
                [this, item] { updateNotificationStatus(item); });
    }
    setView(panel);
}

void NotificationsSettings::viewDidLoad() {
    m_noConfigurationNeeded = false;
    showType();
    m_request = MirvoInManager::requestNotificationStatusWithDelegate(this);
}

void NotificationsSettings::viewWillAppear(bool) {
    showType();
}

void NotificationsSettings::showType() {
    // The switches exist only after loadView, so an earlier call has nothing to update.
    if (m_rings == nullptr) {
        return;
    }
    // Before the reply the switches show the stored choice, and nothing without one.
    const QString stored = SettingsManager::readValueForKey(SettingsKeys::PushNotification);
    // Once a reply has arrived m_type holds the user's current choice, so reappearing does not
    // bring back the older stored value. The -1 matches neither type and leaves the switches
    // untouched.
    const int type = m_statusArrived ? m_type : stored.isNull() ? -1 : intValue(stored);
    if (type == NotificationTypeRing || type == NotificationTypePush) {
        m_rings->setOn(type == NotificationTypeRing, true);
        m_push->setOn(type == NotificationTypePush, true);
    }
    // Disabled until the reply, because a choice made earlier could not be sent with the numbers
    // it belongs to.
    const bool usable = m_statusArrived && !m_noConfigurationNeeded;
    m_rings->setEnabled(usable);
    m_push->setEnabled(usable);
}

void NotificationsSettings::notificationStatusError(int code) {
    // The request is over, so its handle is dropped. m_statusArrived is not set here: after a
    // failed first request the switches stay disabled and leaving sends nothing.
    m_request.reset();
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
}

void NotificationsSettings::notificationStatusUpdate(const Response& response) {
    m_request.reset();
    const NotificationStatusReply reply = NotificationStatusReply::read(response);
    if (!reply.freeNumber.isNull()) {
        // The contact gets the raw digits with "+", while m_mirvoFreeNumber keeps the formatted
        // form that is sent back later.
        m_activeContact->setPhoneNumber("+" + response.fieldValueForKey("o"));
        m_mirvoFreeNumber = reply.freeNumber;
    }
    if (!reply.classicNumber.isNull()) {
        m_mirvoClassicNumber = reply.classicNumber;
    }
    if (!m_statusArrived) {
        // Before the first reply the switches showed the setting; the reply holds over it.
        m_type = m_push && m_push->isOn() ? NotificationTypePush : NotificationTypeRing;
    }
    if (reply.type) {
        m_type = *reply.type;
    }
    m_statusArrived = true;
    if (reply.noConfigurationNeeded) {
        // The number lists are left as they were, since this flag stops viewWillDisappear from
        // sending them.
        m_noConfigurationNeeded = true;
        AlertManager::showWarningAlertWithText(qtTrId("NoPhoneNumberAssociated"), nullptr);
    } else {
        m_availableNumbers = reply.numbers;
        m_availableNumbersRetry = reply.retries;
    }
    showType();
}

void NotificationsSettings::updateNotificationStatus(Switch* sender) {
    if (sender == m_push && m_push->isOn() &&
        PushService::current()->enabledRemoteNotificationTypes() == RemoteNotificationTypeNone) {
        // The choice stands; the user is only told that the system keeps push off.
        AlertManager::showWarningAlertWithText(qtTrId("UserMustActivateiPhonePush"), nullptr);
    }
    Switch* other = sender == m_push ? m_rings : m_push;
    // Turning one switch off turns the other on, so one of the two types is always selected after
    // a touch.
    other->setOn(!sender->isOn(), true);
    // Must follow the line above: when rings was turned on, m_push still reads as on until it has
    // been switched off there.
    m_type = m_push->isOn() ? NotificationTypePush : NotificationTypeRing;
}

void NotificationsSettings::viewWillDisappear(bool) {
    // Without a usable reply there are no numbers to send, and the stored choice stays as it is.
    // Otherwise the settings are sent even when the user changed nothing.
    if (!m_statusArrived || m_noConfigurationNeeded) {
        return;
    }
    // Sends the settings and writes "push_notification" in one step.
    MirvoInManager::updateNotificationStatusWithNumberList(
        m_availableNumbers, m_availableNumbersRetry, m_mirvoFreeNumber, m_mirvoClassicNumber,
        m_type);
}

bool NotificationsSettings::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
