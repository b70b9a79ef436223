/*
 * Turns the fields of one control request into a row of the receiver's inbox: the sender is
 * resolved by name, the receiver by number, and the finished message goes to Inbox::add. Each
 * failing step returns at once with its reason, so nothing is stored unless both users exist.
 */
#include "ControlDelivery.h"

#include <ctime>

#include "Inbox.h"
#include "Members.h"
#include "ServiceDatabase.h"
#include "Users.h"

namespace ControlDelivery {
ControlEndpoint::Outcome deliver(const std::vector<FormField>& fields, ServiceDatabase& database) {
    const std::string* from = FormBody::find(fields, "from");
    const std::string* to = FormBody::find(fields, "to");
    const std::string* text = FormBody::find(fields, "text");
    if (!from || !to || !text) {
        return {false, "deliver needs from, to and text"};
    }
    const auto sender = Users::find(database, *from);
    if (!sender) {
        return {false, "deliver: no user " + *from};
    }
    const auto receiver = Members::withNumber(database, *to);
    if (!receiver) {
        return {false, "deliver: no user has the number " + *to};
    }
    InboxMessage message;
    message.senderName = sender->name;
    // Stored without "+" or "00", whichever way the user's record has it; a number that is not all
    // digits becomes the empty text.
    message.senderNumber = Members::plainNumber(sender->number);
    message.body = *text;
    if (const std::string* picture = FormBody::find(fields, "picture")) {
        message.picture = *picture;
    }
    message.sentAt = static_cast<long long>(std::time(nullptr));
    const long long id = Inbox::add(database, receiver->name, message);
    if (id == 0) {
        return {false, "deliver failed: " + database.lastError()};
    }
    return {true, "delivered message " + std::to_string(id) + " to " + receiver->name};
}
}  // namespace ControlDelivery
