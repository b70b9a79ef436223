#pragma once

#include "model/Message.h"

// The composer's default draft: the message the composer edits, kept for the whole run (in the
// core's draft holder, which the store saves at termination) and read back from the store when
// an earlier run left one.
class ComposerDraft {
public:
    // The held draft; when none is held, the stored row DefaultDraftId (with its picture),
    // which is then held. Null when there is neither.
    static MessagePtr draftMessage();
    static void setDraftMessage(const MessagePtr& message);
    // Empties the held draft and deletes the stored row.
    static void deleteDraftMessage();
    // A new message for a composer with no draft: the draft id and the default account, routed
    // automatically.
    static MessagePtr newDraft();
};
