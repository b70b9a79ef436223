/*
 * Keeps one message pointer for the whole process, null until a draft is set.
 */
#include "managers/DraftHolder.h"

namespace {
MessagePtr& current() {
    static MessagePtr message;
    return message;
}
}  // namespace

MessagePtr DraftHolder::draftMessage() {
    return current();
}

void DraftHolder::setDraftMessage(MessagePtr message) {
    current() = std::move(message);
}
