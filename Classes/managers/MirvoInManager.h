#pragma once

// Received messages: the inbox reader, the receiving account and the badge.
class MirvoInManager {
public:
    // The badge shows the unread count; a count that failed shows no badge, never a negative.
    static void updateAppBadge();
};
