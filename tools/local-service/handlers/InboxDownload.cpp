#include <algorithm>
#include <ctime>

#include "FormBody.h"
#include "Inbox.h"
#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace {
// A marker as the client sent it: a whole number, anything else counts as 0 (everything).
long long markerOf(const std::string* text) {
    if (!text || text->empty() || text->size() > 18) {
        return 0;
    }
    long long value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

namespace Handlers {
// Action l: e, d, n, o (the id of the last message downloaded), os (the Twitter marker). The
// reply carries the service's time t, the new markers, then per message k the fields m_bk (the
// text, percent-encoded), m_fk (the sender's name), m_pk (the sender's number), m_tk (when it
// was sent) and m_ik (the picture, percent-encoded) when there is one.
ServiceReply inboxDownload(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    long long marker = markerOf(request.value("o"));
    // What was sent to the user's name, and what was texted to the user's number (the
    // activation code), in the order it arrived.
    std::vector<InboxMessage> messages = Inbox::after(database, user->name, marker);
    const std::string number = Members::plainNumber(user->number);
    if (!number.empty() && number != user->name) {
        for (InboxMessage& message : Inbox::after(database, number, marker)) {
            messages.push_back(std::move(message));
        }
        std::sort(messages.begin(), messages.end(),
                  [](const InboxMessage& a, const InboxMessage& b) { return a.id < b.id; });
    }
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    reply.add("t", std::to_string(static_cast<long long>(std::time(nullptr))));
    for (const InboxMessage& message : messages) {
        marker = std::max(marker, message.id);
    }
    reply.add("o", std::to_string(marker));
    // Nothing comes from Twitter here: its marker goes back as it came.
    reply.add("os", std::to_string(markerOf(request.value("os"))));
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const InboxMessage& message = messages[k];
        const std::string index = std::to_string(k);
        reply.add("m_b" + index, FormBody::percentEncode(message.body));
        reply.add("m_f" + index, ServiceReply::wireValue(message.senderName));
        reply.add("m_p" + index, ServiceReply::wireValue(message.senderNumber));
        reply.add("m_t" + index, std::to_string(message.sentAt));
        if (!message.picture.empty()) {
            reply.add("m_i" + index, FormBody::percentEncode(message.picture));
        }
    }
    return reply;
}
}  // namespace Handlers
