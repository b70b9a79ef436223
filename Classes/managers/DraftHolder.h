#pragma once

#include "model/Message.h"

// The composer's default draft, held here so that the store can save it at the end of a run
// without reaching into a screen. The composer reads and replaces it.
class DraftHolder {
public:
    // Null when the composer has none.
    static MessagePtr draftMessage();
    static void setDraftMessage(MessagePtr message);
};
