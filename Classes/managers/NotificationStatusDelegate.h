#pragma once

class Response;

// What the notification-status request reports.
class NotificationStatusDelegate {
public:
    virtual ~NotificationStatusDelegate() = default;
    // The status reply (code 20).
    virtual void notificationStatusUpdate(const Response& response) {}
    // Any other code, 0 when the connection failed.
    virtual void notificationStatusError(int code) {}
};
