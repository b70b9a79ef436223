#pragma once

#include "model/Message.h"

// What an opener hands the composer screen: the message to show, and whether to send it by
// itself once it is on screen.
class MessageComposerInput {
public:
    virtual ~MessageComposerInput() = default;
    virtual void setMsg(const MessagePtr& message) = 0;
    virtual void setAutosend(bool autosend) = 0;
};
