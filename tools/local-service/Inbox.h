#pragma once

#include <string>

class ServiceDatabase;

// One message waiting at the service for the owner of a number.
struct InboxMessage {
    std::string number;  // the receiver, as the client formats numbers
    std::string senderNumber;
    std::string senderName;
    std::string text;
    std::string picture;  // Base64, or empty
};

namespace Inbox {
// Stores the message, stamped with the current time; false when it could not be stored.
bool deliver(ServiceDatabase& database, const InboxMessage& message);
}  // namespace Inbox
