/*
 * Two settings decide whether the device registers for remote notifications, and a token that
 * arrives is cleaned, encrypted and sent in a request signed by the user. The token callback also
 * warns when no notification kind is enabled. Separately, an instance carries a notification type
 * across a status request: updateNotificationStatus stores it and notificationStatusUpdate passes
 * it on with the reply.
 */
#include "managers/PushManager.h"

#include "managers/AlertManager.h"
#include "managers/MirvoInManager.h"
#include "managers/UserRequest.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "platform/DeviceToken.h"
#include "platform/Log.h"
#include "platform/PushService.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr qint64 OneDay = 86400;
}  // namespace

void PushManager::registerForPushNotifications() {
    // Zero or less counts as not yet set up. Writing 1 makes later calls skip this block, so a
    // PushNotification choice changed since then is not overwritten.
    if (SettingsManager::intValueForKey(SettingsKeys::EnablePush) <= 0) {
        SettingsManager::writeValue("1", SettingsKeys::EnablePush);
        SettingsManager::writeValue("1", SettingsKeys::PushNotification);
    }
    if (SettingsManager::intValueForKey(SettingsKeys::PushNotification) > 0) {
        PushService::current()->registerForRemoteNotificationTypes(RemoteNotificationTypeBadge |
                                                                   RemoteNotificationTypeSound |
                                                                   RemoteNotificationTypeAlert);
    }
}

void PushManager::didRegisterForRemoteNotificationsWithDeviceToken(const DeviceToken& deviceToken) {
    disabledPushNotificationsAlert();
    const QString token = tokenText(deviceToken.description());
    Log::line("Device token received");
    auto request = UserRequest::create(RequestAction::DeviceToken);
    request->addField(Field("t", Request::mirvoEncrypt(token), true));
    RequestManager::sendRequest(request);
}

void PushManager::disabledPushNotificationsAlert() {
    if (PushService::current()->enabledRemoteNotificationTypes() != RemoteNotificationTypeNone) {
        return;
    }
    const qint64 now = Clock::now().toSecsSinceEpoch();
    const QString last = SettingsManager::readValueForKey(SettingsKeys::LastDisabledPushAlertTime);
    // The absolute difference keeps a clock that was set back from silencing the warning: a stored
    // time 200000 seconds ahead of now exceeds 86400, so it shows.
    if (!last.isNull() && qAbs(now - longLongValue(last)) <= OneDay) {
        return;
    }
    AlertManager::showWarningAlertWithText(qtTrId("DisabledPushAlert"), nullptr);
    SettingsManager::writeValue(QString::number(now), SettingsKeys::LastDisabledPushAlertTime);
}

// Brackets go only from the ends, spaces from everywhere: "<12ab 34cd>" becomes "12ab34cd".
QString PushManager::tokenText(const QString& description) {
    QString text = description;
    while (text.startsWith('<') || text.startsWith('>')) {
        text.remove(0, 1);
    }
    while (text.endsWith('<') || text.endsWith('>')) {
        text.chop(1);
    }
    return text.remove(' ');
}

void PushManager::updateNotificationStatus(int type) {
    // Stored before the request goes out, so the reply finds the new type however soon it comes.
    m_pushNotification = type;
    MirvoInManager::requestNotificationStatusWithDelegate(this);
}

void PushManager::notificationStatusUpdate(const Response& response) {
    MirvoInManager::updateNotificationStatusFromResponse(response, m_pushNotification);
}
