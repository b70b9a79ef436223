#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "model/Message.h"
#include "model/MirvoContact.h"

// Messages in the database, with their pictures and contacts. A conversation is every message
// exchanged with one formatted number. Lists and counts take only messages whose account still
// exists. Numbers are formatted numbers; contacts are matched by their formatted number.
//
// Results: saveMessage gives the new id after an insert and 0 after an update; counts give -1
// and writes a negative code when a statement fails.
class MessageManager {
public:
    static int saveMessage(const MessagePtr& message, int type);
    // Stores the composer's default draft (DraftHolder) as the draft row DefaultDraftId.
    static void saveDraft();

    static MessagePtr messageWithId(int messageId);
    static MessagePtr lastMessageForUser(const QString& number);
    // Oldest first.
    static QList<MessagePtr> messageListForUser(const ContactPtr& contact);
    static QList<MessagePtr> messageListForUser(const ContactPtr& contact, int offset, int count);
    // The conversation's own draft; never the composer's default draft.
    static MessagePtr draftForUser(const ContactPtr& contact);
    // One contact per conversation, the newest conversation first.
    static QList<MirvoContactPtr> allContactList();
    static QList<MirvoContactPtr> contactsForMessage(int messageId);
    // Null when the message has no picture.
    static QString base64PictureForMessage(int messageId);

    static int markAsReadMessagesForUser(const QString& number);
    static int allUnreadMessages();
    static int unreadMessagesForUser(const QString& number);
    static int messageCountForUser(const QString& number);

    // Deletions take the messages' pictures and contacts rows with them. The composer's
    // default draft is left to deleteDefaultDraft.
    static int deleteDraftForUser(const ContactPtr& contact);
    static int deleteMessagesForUser(const ContactPtr& contact);
    static int deleteMessage(int messageId);
    static int deleteDefaultDraft();
    static int deletePicturesForMessage(int messageId);

    // True once ever, when both received and sent messages are stored.
    static bool askForRating();

    static void removeMessageForUser(const ContactPtr& contact);
    static QDateTime lastMessageDateForUser(const QString& number);
    // Newest first.
    static QList<MessagePtr> messageList(int type);
    static int deleteMessageWithType(int type);

private:
    static MessagePtr messageFromRow(const QHash<QString, QString>& row);
    static int deleteMessages(const QList<int>& messageIds);
    static QList<int> messageIdsForUser(const QString& number, const QString& typeCondition);
};
