/*
 * Carries out one send: looks up service and sender, takes the payment, puts the message in the
 * receiver's inbox and builds the reply. Payment comes first, so a sender who cannot pay leaves
 * nothing in the inbox. A receiver who is unknown or filters the sender does not change the reply,
 * which is still MessageSent.
 */
#include "Sending.h"

#include <cstdlib>
#include <ctime>

#include "AntiSpamFilter.h"
#include "FormBody.h"
#include "Inbox.h"
#include "Members.h"
#include "PushDelivery.h"
#include "ReplyCodes.h"
#include "ServiceCatalogue.h"
#include "ServiceDatabase.h"

namespace Sending {
ServiceReply deliver(ServiceDatabase& database, const HeldSend& send) {
    const CatalogueService* service = ServiceCatalogue::service(send.serviceId);
    const auto sender = Users::find(database, send.sender);
    if (!service || !sender) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    // Operator sites cost 0, so they skip both payment branches and their reply carries no cost.
    const bool paid = ServiceCatalogue::isOwnTier(service->id) && service->cost > 0;
    // Credit is stored as text; when it does not parse it counts as zero.
    long long credit = Members::hundredths(sender->credit).value_or(0);
    // Without the credit for it, a paid message uses one of the free messages a new user gets.
    const int freeLeft = std::atoi(sender->freeSms.c_str());
    // Credit goes first: at cost 10, a credit of 10 is spent even if free messages remain, while a
    // credit of 9 uses a free one.
    const bool free = paid && credit < service->cost && freeLeft > 0;
    if (free) {
        if (!database.execute("UPDATE users SET free_sms = ?2 WHERE name = ?1",
                              {sender->name, std::to_string(freeLeft - 1)})) {
            return {ReplyCodes::GenericError, {}, {}};
        }
    } else if (paid) {
        if (credit < service->cost) {
            return {ReplyCodes::NoMessageLeft, {}, {}};
        }
        credit -= service->cost;
        if (!Members::setCredit(database, sender->name, credit)) {
            return {ReplyCodes::GenericError, {}, {}};
        }
    }
    const auto receiver = Members::withNumber(database, send.receiver);
    // A sender the receiver has filtered out is sent (and paid) but never delivered.
    if (receiver && !AntiSpamFilter::blocks(database, receiver->name, sender->name,
                                            Members::plainNumber(sender->number))) {
        InboxMessage message;
        message.senderName = sender->name;
        message.senderNumber = Members::plainNumber(sender->number);
        message.body = send.body;
        message.picture = send.picture;
        message.sentAt = static_cast<long long>(std::time(nullptr));
        // An id of 0 from add is taken as failure, and no push goes out for it.
        if (Inbox::add(database, receiver->name, message) == 0) {
            return {ReplyCodes::GenericError, {}, {}};
        }
        PushDelivery::announce(database, receiver->name, "New message from " + sender->name, 1);
    }
    ServiceReply reply{ReplyCodes::MessageSent, {}, {}};
    // paid implies a cost above 0, so the division below is defined. It rounds down: a credit of
    // 25 less a cost of 10 leaves 15, which buys 1 more. A free message reports neither field.
    if (paid && !free) {
        reply.add("c", FormBody::percentEncode(Members::creditText(service->cost)));
        reply.add("n", std::to_string(credit / service->cost));
    }
    return reply;
}
}  // namespace Sending
