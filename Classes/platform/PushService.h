#pragma once

class RemoteNotificationHandler;

// The kinds of remote notification an application registers for, as a bit mask.
enum RemoteNotificationType {
    RemoteNotificationTypeNone = 0,
    RemoteNotificationTypeBadge = 1,
    RemoteNotificationTypeSound = 2,
    RemoteNotificationTypeAlert = 4,
};

// The platform's push notifications as the program sees them. Registration answers later, on
// the event loop, through the handler: the device token, or the reason it failed.
class PushService {
public:
    virtual ~PushService();

    virtual void registerForRemoteNotificationTypes(int types) = 0;
    // The kinds registered for and deliverable now; none before a registration succeeded.
    virtual int enabledRemoteNotificationTypes() const = 0;
    virtual void setHandler(RemoteNotificationHandler* handler) = 0;

    // The service in use: the local one unless another (a fake) was set.
    static PushService* current();
    // Null restores the local service. The service is not owned.
    static void setCurrent(PushService* service);
};
