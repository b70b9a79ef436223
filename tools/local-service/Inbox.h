#pragma once

#include <string>
#include <vector>

class ServiceDatabase;

// Messages sent to a user of the service, waiting for that user's inbox download.
struct InboxMessage {
    long long id = 0;  // grows with every message: the download marker
    std::string senderName;
    std::string senderNumber;  // digits without "+"
    std::string body;
    std::string picture;   // Base64, may be empty
    long long sentAt = 0;  // seconds since 1970
};

namespace Inbox {
// Keeps the message for the receiver; its id, or 0 on failure.
long long add(ServiceDatabase& database, const std::string& receiver, const InboxMessage& message);
// The receiver's messages after the marker, oldest first.
std::vector<InboxMessage> after(ServiceDatabase& database, const std::string& receiver,
                                long long marker);
}  // namespace Inbox
