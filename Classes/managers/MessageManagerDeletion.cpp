// The deletions of MessageManager. Each takes its messages' pictures and contacts rows with it,
// in one transaction, so that nothing of a deleted message stays in the file.
#include "managers/MessageManager.h"

#include "managers/MirvoInManager.h"
#include "model/TextValue.h"
#include "storage/SQLite.h"

// Without a type, ?3 is bound as NULL, which switches the type filter off, so the number's other
// drafts are returned too. DISTINCT keeps an id single when the number stands twice among a
// message's contacts.
QList<int> MessageManager::messageIdsForUser(const QString& number,
                                             std::optional<MessageType> type) {
    QList<int> ids;
    // The composer's default draft is never part of a conversation's deletion.
    for (const SQLite::Row& row : SQLite::read(
             "SELECT DISTINCT m.id AS id FROM messages m JOIN contacts c ON c.message_id = m.id "
             "WHERE c.phone_number = ?1 AND m.id <> ?2 AND (?3 IS NULL OR m.type = ?3)",
             {number, DefaultDraftId, type ? QVariant(int(*type)) : QVariant()})) {
        ids.append(intValue(row.value("id")));
    }
    return ids;
}

// Returns 0 once everything is deleted, also for an empty list, and an error code otherwise. The
// first failing statement ends the loop, and the false it returns gives up the whole transaction.
int MessageManager::deleteMessages(const QList<int>& messageIds) {
    int result = 0;
    const bool deleted = SQLite::transaction([&] {
        for (const int id : messageIds) {
            const int deleted = SQLite::writeQuery("DELETE FROM messages WHERE id = ?1", {id});
            if (deleted < 0 ||
                SQLite::writeQuery("DELETE FROM pictures WHERE msg_id = ?1", {id}) < 0 ||
                SQLite::writeQuery("DELETE FROM contacts WHERE message_id = ?1", {id}) < 0) {
                result = deleted < 0 ? deleted : SQLite::StepError;
                return false;
            }
        }
        return true;
    });
    // The transaction can fail with result still 0, for example at its commit. Taking the smaller
    // of result and StepError keeps that from being returned as success.
    return deleted ? result : std::min(result, int(SQLite::StepError));
}

int MessageManager::deleteDraftForUser(const ContactPtr& contact) {
    if (!contact) {
        return 0;
    }
    return deleteMessages(messageIdsForUser(contact->formattedPhoneNumber(), MessageTypeDraft));
}

int MessageManager::deleteMessagesForUser(const ContactPtr& contact) {
    if (!contact) {
        return 0;
    }
    // No type is passed, so drafts to the contact go as well. The badge is counted afterwards
    // because unread messages may have gone.
    const int result = deleteMessages(messageIdsForUser(contact->formattedPhoneNumber()));
    MirvoInManager::updateAppBadge();
    return result;
}

int MessageManager::deleteMessage(int messageId) {
    return deleteMessages({messageId});
}

int MessageManager::deleteDefaultDraft() {
    return deleteMessage(DefaultDraftId);
}

int MessageManager::deletePicturesForMessage(int messageId) {
    return SQLite::writeQuery("DELETE FROM pictures WHERE msg_id = ?1", {messageId});
}

void MessageManager::removeMessageForUser(const ContactPtr& contact) {
    QList<int> ids;
    // The list leaves out drafts and messages whose account no longer exists, so those stay,
    // unlike in deleteMessagesForUser.
    for (const MessagePtr& message : messageListForUser(contact)) {
        ids.append(message->msgId());
    }
    deleteMessages(ids);
    MirvoInManager::updateAppBadge();
}

// DefaultDraftId is not excluded here as it is in messageIdsForUser: if the composer's draft is
// stored with this type, it is deleted too.
int MessageManager::deleteMessageWithType(int type) {
    QList<int> ids;
    for (const SQLite::Row& row : SQLite::read("SELECT id FROM messages WHERE type = ?1", {type})) {
        ids.append(intValue(row.value("id")));
    }
    return deleteMessages(ids);
}
