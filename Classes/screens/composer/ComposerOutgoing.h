#pragma once

#include "model/Message.h"

// The messages the composer makes for one recipient of a batch: the one that is sent, and the
// copy that is stored once it has gone.
class ComposerOutgoing {
public:
    // A message for this recipient alone, on a copy of the composed message's account fixed to
    // serviceId, so that writing the special-number or tracking id never touches the account
    // the composer keeps.
    static MessagePtr outgoingMessage(const Message& composed, const ContactPtr& recipient,
                                      int serviceId);

    // The sent copy: the composed message for this recipient, read, with the text that was
    // actually sent (the sender may have cut it).
    static MessagePtr sentCopy(const Message& composed, const Message& outgoing,
                               const ContactPtr& recipient);
};
