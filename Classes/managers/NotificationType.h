#pragma once

// How the service announces a message received for the user.
enum NotificationType {
    NotificationTypeRing = 0,
    NotificationTypePush = 1,
};
