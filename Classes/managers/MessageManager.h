#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

#include "managers/InboxDownloadDelegate.h"
#include "managers/MessageSendingDelegate.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// Messages in the database, with their pictures and contacts. A conversation is every message
// exchanged with one formatted number. Lists and counts take only messages whose account still
// exists. Numbers are formatted numbers; contacts are matched by their formatted number.
//
// Results: saveMessage gives the new id after an insert and 0 after an update; counts give -1
// and writes a negative code when a statement fails.
class MessageManager : public ResponseDelegate {
public:
    static int saveMessage(const MessagePtr& message, int type);
    // Stores the composer's default draft (DraftHolder) as the draft row DefaultDraftId.
    static void saveDraft();
    // One recipient of a batch has been sent to: its sent copy (counted in its account's
    // history) and the stored default draft without that recipient, or without its row when
    // nobody is left (draftEmptied), are one transaction, so that a kill leaves either the
    // recipient still to send to or its copy, never both or neither. False when a statement
    // fails; nothing is written then and the copy keeps id 0.
    static bool saveRecipientSent(const MessagePtr& sentCopy, const ContactPtr& recipient,
                                  bool draftEmptied);
    // A conversation's message has gone out: the conversation's stored draft goes, and its sent
    // copy is stored (counted in its account's history), in one transaction, so that a kill
    // leaves either the draft or the copy, never neither. False when a statement fails;
    // nothing is written then and the copy keeps id 0.
    static bool saveConversationSent(const MessagePtr& sentCopy, const ContactPtr& contact);
    // Stores new received messages (ids 0) as saveMessage would, all or none, with what can
    // be done once for all of them done once: the next ids, the clearing of rows left at
    // those ids. False when a statement fails; the messages then keep id 0.
    static bool saveReceivedMessages(const QList<MessagePtr>& messages);

    static MessagePtr messageWithId(int messageId);
    static MessagePtr lastMessageForUser(const QString& number);
    // Oldest first.
    static QList<MessagePtr> messageListForUser(const ContactPtr& contact);
    static QList<MessagePtr> messageListForUser(const ContactPtr& contact, int offset, int count);
    // The conversation's own draft; never the composer's default draft.
    static MessagePtr draftForUser(const ContactPtr& contact);
    // One contact per conversation, the newest conversation first. Each is named by the
    // screen name of its newest message that has one, else by the address book.
    static QList<MirvoContactPtr> allContactList();
    // Where a reading of the conversation list stands: the next call goes on from there.
    struct ConversationCursor {
        QString date;        // the newest date still to read; null at the start
        QSet<QString> seen;  // the numbers listed so far
        bool done = false;   // every conversation has been listed
    };
    // The next count conversations of the list (fewer at its end), reading only as many
    // messages as they need.
    static QList<MirvoContactPtr> contactList(int count, ConversationCursor& cursor);
    // The contact of one conversation, named as the list names it.
    static MirvoContactPtr conversationContact(const QString& number);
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

    // Requests (MessageManagerRequests.cpp). The send goes to the message's first receiver;
    // its text is cut to the service's maximum length in the message itself. A message
    // without account or receiver sends nothing (nullptr) and reports messageError 0 on the
    // next turn of the event loop.
    static std::shared_ptr<Request> sendMessage(const MessagePtr& message,
                                                MessageSendingDelegate* delegate);
    static std::shared_ptr<Request> sendCaptcha(const QString& text, const QString& session,
                                                MessageSendingDelegate* delegate);
    static std::shared_ptr<Request> refreshCaptchaForSession(const QString& session,
                                                             MessageSendingDelegate* delegate);
    static std::shared_ptr<Request> downloadInboxMessagesWithDelegate(
        InboxDownloadDelegate* delegate);
    // The promotional text of the code in the device's first preferred language; null when
    // there is none.
    static QString viralPopupTextForCode(int code);
    // The text cut to at most maxLength UTF-16 units, never inside a surrogate pair; a
    // maxLength of 0 or less leaves it whole.
    static QString cutToLength(const QString& text, int maxLength);

    // The answering instance of one request.
    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;
    MessageSendingDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(MessageSendingDelegate* delegate) { m_responseDelegate = delegate; }
    InboxDownloadDelegate* inboxDelegate() const { return m_inboxDelegate.get(); }
    // Makes the instance answer an inbox download.
    void setInboxDelegate(InboxDownloadDelegate* delegate) {
        m_inboxDelegate = delegate;
        m_download = true;
    }
    QString mirvoMessageSent() const { return m_mirvoMessageSent; }
    void setMirvoMessageSent(const QString& text) { m_mirvoMessageSent = text; }

private:
    static MessagePtr messageFromRow(const QHash<QString, QString>& row);
    // newestName: the name on the conversation's newest message, empty when it has none.
    static MirvoContactPtr namedContact(const QString& number, const QString& newestName);
    static int deleteMessages(const QList<int>& messageIds);
    // The messages of a conversation, of one type only when given.
    static QList<int> messageIdsForUser(const QString& number,
                                        std::optional<MessageType> type = std::nullopt);

    void reportError(int code);

    DelegateRef<MessageSendingDelegate> m_responseDelegate;
    // Set only for an inbox download, whose replies reach these two callbacks alone.
    DelegateRef<InboxDownloadDelegate> m_inboxDelegate;
    bool m_download = false;
    QString m_mirvoMessageSent;
};
