#pragma once

#include <QString>
#include <QVariantMap>

class DeviceToken;
class PushService;

// What the push service tells the application: the outcome of a registration and every remote
// notification that arrives while the program runs.
class RemoteNotificationHandler {
public:
    virtual ~RemoteNotificationHandler() = default;
    virtual void didRegisterForRemoteNotificationsWithDeviceToken(PushService* application,
                                                                  const DeviceToken& deviceToken) {}
    virtual void didFailToRegisterForRemoteNotificationsWithError(PushService* application,
                                                                  const QString& error) {}
    virtual void didReceiveRemoteNotification(PushService* application,
                                              const QVariantMap& userInfo) {}
};
