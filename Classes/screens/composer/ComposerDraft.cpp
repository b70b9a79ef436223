/*
 * Keeps one draft in the holder and goes to the store only when the holder is empty.
 */
#include "screens/composer/ComposerDraft.h"

#include "managers/AccountManager.h"
#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"

MessagePtr ComposerDraft::draftMessage() {
    if (!DraftHolder::draftMessage()) {
        const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
        // The store keeps the picture as Base64 text; the composer shows and sends the image.
        if (stored) {
            stored->decodePicture();
        }
        // A null result is set too, so the next call looks in the store again.
        DraftHolder::setDraftMessage(stored);
    }
    return DraftHolder::draftMessage();
}

void ComposerDraft::setDraftMessage(const MessagePtr& message) {
    DraftHolder::setDraftMessage(message);
}

// Both places are emptied, because a row left in the store would come back with the next
// draftMessage call.
void ComposerDraft::deleteDraftMessage() {
    DraftHolder::setDraftMessage(nullptr);
    MessageManager::deleteDefaultDraft();
}

// The new message does not become the held draft until it is passed to setDraftMessage.
MessagePtr ComposerDraft::newDraft() {
    MessagePtr message = Message::create();
    message->setMsgId(DefaultDraftId);
    message->editAccount(AccountManager::defaultAccount(), LCRStatusAutomatic);
    return message;
}
