#include "Inbox.h"

#include <ctime>

#include "ServiceDatabase.h"

namespace Inbox {
bool deliver(ServiceDatabase& database, const InboxMessage& message) {
    return database.execute(
        "INSERT INTO inbox (number, sender_number, sender_name, text, picture, sent_at)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {message.number, message.senderNumber, message.senderName, message.text, message.picture,
         std::to_string(static_cast<long long>(std::time(nullptr)))});
}
}  // namespace Inbox
