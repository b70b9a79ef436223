#pragma once

#include <QObject>

#include "managers/NotificationStatusDelegate.h"
#include "managers/NotificationType.h"

class DeviceToken;

// Push registration, the device token for the service (aa) and the warning shown when the
// user has switched notifications off.
class PushManager : public QObject, public NotificationStatusDelegate {
    Q_OBJECT
public:
    explicit PushManager(QObject* parent = nullptr) : QObject(parent) {}

    // The first registration turns push announcements on; with ring announcements chosen
    // nothing is registered.
    static void registerForPushNotifications();
    // The token goes to the service; its reply and failure are not looked at.
    static void didRegisterForRemoteNotificationsWithDeviceToken(const DeviceToken& deviceToken);
    // At most once a day, while no notification kind is enabled.
    static void disabledPushNotificationsAlert();
    // The hexadecimal digits of a token's description, run together.
    static QString tokenText(const QString& description);

    // Asks for the status on the wizard's behalf and sends its numbers back with the type.
    // The instance must live until the status reply (its owner keeps it).
    void updateNotificationStatus(int type);
    void notificationStatusUpdate(const Response& response) override;
    void notificationStatusError(int code) override {}

    int pushNotification() const { return m_pushNotification; }
    void setPushNotification(int type) { m_pushNotification = type; }

private:
    int m_pushNotification = NotificationTypePush;
};
