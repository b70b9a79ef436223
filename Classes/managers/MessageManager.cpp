/*
 * Writes messages to the database together with their picture and contact rows, each save as one
 * transaction. saveMessage takes one message through storeMessageRow, storePicture and
 * storeContacts in that order, since the last two need the row's id; saveReceivedMessages does a
 * whole batch with ids counted in memory. The methods for sent messages wrap saveMessage in a
 * wider transaction that also updates the stored draft and the account's history. Message objects
 * live outside the database, so their ids are set or reset to match whether the transaction held.
 */
#include "managers/MessageManager.h"

#include "managers/AccountManager.h"
#include "managers/ContactManager.h"
#include "managers/DraftHolder.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"

namespace {
bool rowExists(int id) {
    return !SQLite::read("SELECT id FROM messages WHERE id = ?1", {id}).isEmpty();
}

// One more than the highest id: 42 when that is 41, and 1 for an empty table, whose max is null
// and reads as 0. A valid id is at least 1, so -1 can only mean that the query failed.
int nextId(const QString& statement) {
    SQLite::Rows rows;
    if (SQLite::readQuery(statement, rows) < 0 || rows.isEmpty()) {
        return -1;
    }
    // The default draft's negative id never lowers the next one below 1.
    return qMax(0, intValue(rows.first().value("nid"))) + 1;
}

// Returns whether the row was stored. On success result is the new id after an insert and 0 for a
// message that already had an id; on failure it is a negative code.
bool storeMessageRow(Message& message, int type, int& result) {
    const QString date = DateText::format(message.date());
    const int accountId = message.account() ? message.account()->aId() : 0;
    const int id = message.msgId();
    if (id != 0) {
        // An UPDATE that matches no row is no error in SQL, so the first save of the default draft
        // would store nothing. Its fixed id therefore needs an INSERT while the row is missing.
        // Both statements number their parameters alike, so one list of values serves either.
        const bool missingDraft = id == DefaultDraftId && !rowExists(id);
        result = SQLite::writeQuery(
            missingDraft ? "INSERT INTO messages (content, date, account_id, type, read, id) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                         : "UPDATE messages SET content = ?1, date = ?2, account_id = ?3, "
                           "type = ?4, read = ?5 WHERE id = ?6",
            {message.content(), date, accountId, type, message.read(), id});
        // An insert answers with the new row's id, which for the default draft reads like the
        // open error: whether the row is there tells.
        if (missingDraft) {
            result = rowExists(id) ? 0 : SQLite::StepError;
        }
        if (result < 0) {
            return false;
        }
        result = 0;
        return true;
    }
    const int newId = nextId("SELECT max(id) AS nid FROM messages");
    if (newId < 0) {
        result = SQLite::StepError;
        return false;
    }
    result = SQLite::writeQuery(
        "INSERT INTO messages (id, content, date, account_id, type, read) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {newId, message.content(), date, accountId, type, message.read()});
    if (result < 0) {
        return false;
    }
    result = newId;
    return true;
}

// Old rows go first, so saving a message again replaces its picture, and a message that has lost
// its picture ends with no row.
bool storePicture(Message& message, int id) {
    if (SQLite::writeQuery("DELETE FROM pictures WHERE msg_id = ?1", {id}) < 0) {
        return false;
    }
    message.encodePicture();
    if (message.base64Picture().isEmpty()) {
        return true;
    }
    const int pictureId = nextId("SELECT max(id) AS nid FROM pictures");
    return pictureId > 0 &&
           SQLite::writeQuery("INSERT INTO pictures (id, msg_id, data) VALUES (?1, ?2, ?3)",
                              {pictureId, id, message.base64Picture()}) >= 0;
}

// Which contacts are stored depends on the type's order in the enum: below MessageTypeSent it is
// the sender, from there on the receivers. Only sent messages also put their receivers in the
// history. Reordering the enum would change this.
bool storeContacts(const Message& message, int type, int id) {
    if (type == MessageTypeSent) {
        return ContactManager::saveContactListInHistory(message.receivers()) &&
               ContactManager::saveContactList(message.receivers(), id);
    }
    if (type < MessageTypeSent) {
        QList<ContactPtr> sender;
        if (message.sender()) {
            sender.append(message.sender());
        }
        return ContactManager::saveContactList(sender, id);
    }
    return ContactManager::saveContactList(message.receivers(), id);
}
}  // namespace

int MessageManager::saveMessage(const MessagePtr& message, int type) {
    if (!message) {
        return SQLite::StepError;
    }
    // The date and text are filled in on the caller's own message, and stay so even if the save
    // fails.
    if (!message->date().isValid()) {
        message->setDate(Clock::now());
    }
    if (message->content().isNull()) {
        message->setContent("");
    }
    int result = 0;
    const bool stored = SQLite::transaction([&] {
        if (!storeMessageRow(*message, type, result)) {
            return false;
        }
        // A new message does not carry its id yet; result has it from storeMessageRow.
        const int id = message->msgId() != 0 ? message->msgId() : result;
        if (!storePicture(*message, id) || !storeContacts(*message, type, id)) {
            result = SQLite::StepError;
            return false;
        }
        return true;
    });
    // result may already hold a new id when the transaction itself fails, so only a negative value
    // is passed on as the error.
    if (!stored) {
        // Nothing was written, so the message keeps the id it had (0 for a new one).
        return result < 0 ? result : SQLite::StepError;
    }
    // Set only once the transaction has held. An id without a row would turn the next save into an
    // UPDATE that finds nothing.
    if (message->msgId() == 0) {
        message->setMsgId(result);
    }
    return result;
}

// The list must hold no null pointers. An empty list stores no message and still counts as
// success, provided the statements before the loop succeed.
bool MessageManager::saveReceivedMessages(const QList<MessagePtr>& messages) {
    QList<int> given;
    const bool stored = SQLite::transaction([&] {
        // The highest ids are read once and then counted up here: with 41 stored, three messages
        // get 42, 43 and 44. This holds because the loop uses no other source of ids.
        int id = nextId("SELECT max(id) AS nid FROM messages");
        int pictureId = nextId("SELECT max(id) AS nid FROM pictures");
        // Rows of deleted messages at the ids to come would join the new messages.
        if (id < 0 || pictureId < 0 ||
            SQLite::writeQuery("DELETE FROM pictures WHERE msg_id >= ?1", {id}) < 0 ||
            SQLite::writeQuery("DELETE FROM contacts WHERE message_id >= ?1", {id}) < 0) {
            return false;
        }
        for (const MessagePtr& message : messages) {
            if (!message->date().isValid()) {
                message->setDate(Clock::now());
            }
            if (message->content().isNull()) {
                message->setContent("");
            }
            const QString date = DateText::format(message->date());
            const int accountId = message->account() ? message->account()->aId() : 0;
            if (SQLite::writeQuery("INSERT INTO messages (id, content, date, account_id, type, "
                                   "read) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                   {id, message->content(), date, accountId,
                                    int(MessageTypeReceived), message->read()}) < 0) {
                return false;
            }
            if (const ContactPtr sender = message->sender()) {
                ContactManager::completeContact(*sender);
                if (SQLite::writeQuery(
                        "INSERT INTO contacts (message_id, screen_name, "
                        "phone_number, date) VALUES (?1, ?2, ?3, ?4)",
                        {id, sender->screenName(), sender->formattedPhoneNumber(), date}) < 0) {
                    return false;
                }
            }
            message->encodePicture();
            if (!message->base64Picture().isEmpty()) {
                if (SQLite::writeQuery(
                        "INSERT INTO pictures (id, msg_id, data) VALUES (?1, ?2, ?3)",
                        {pictureId, id, message->base64Picture()}) < 0) {
                    return false;
                }
                // Moves on only when a picture was stored, unlike id, which moves with each
                // message.
                ++pictureId;
            }
            // One entry per message, in list order; the loop after the transaction pairs the two
            // lists by index.
            given.append(id);
            ++id;
        }
        return true;
    });
    if (stored) {
        for (qsizetype i = 0; i < messages.size(); ++i) {
            messages.at(i)->setMsgId(given.at(i));
        }
    }
    return stored;
}

void MessageManager::saveDraft() {
    const MessagePtr draft = DraftHolder::draftMessage();
    if (!draft) {
        return;
    }
    // The fixed id makes saveMessage write the one default draft row instead of adding a new
    // message.
    draft->setMsgId(DefaultDraftId);
    draft->setRead(1);
    // An invalid date makes saveMessage stamp the draft with the current time.
    draft->setDate(QDateTime());
    saveMessage(draft, MessageTypeDraft);
}

bool MessageManager::saveConversationSent(const MessagePtr& sentCopy,
                                          const ContactPtr& contact) {
    const bool stored = SQLite::transaction([&] {
        // The steps stop at the first failure. The copy must come with id 0: saveMessage answers
        // an insert with a positive id but an update with 0, which would count as a failure here.
        return deleteDraftForUser(contact) >= 0 && saveMessage(sentCopy, MessageTypeSent) > 0 &&
               (!sentCopy->account() ||
                AccountManager::saveSentMessageInAccountHistory(sentCopy->account()->aId()));
    });
    // saveMessage may have set the id before a later step failed. Left in place, it would make
    // another attempt update a row that is not there.
    if (!stored) {
        // Its row went with the rollback.
        sentCopy->setMsgId(0);
    }
    return stored;
}

bool MessageManager::saveRecipientSent(const MessagePtr& sentCopy, const ContactPtr& recipient,
                                       bool draftEmptied) {
    // Without a recipient, and with the draft not emptied, the draft stays untouched. When a
    // number is listed twice, the first send removes one of its rows and the other stays for the
    // second send.
    const bool stored = SQLite::transaction([&] {
        // The draft row was stored whole when the batch began: only this recipient's row of it
        // goes (one row, should the number be there twice).
        const bool draftWritten =
            draftEmptied ? deleteDefaultDraft() >= 0
                         : !recipient ||
                               SQLite::writeQuery(
                                   "DELETE FROM contacts WHERE rowid = (SELECT rowid FROM contacts "
                                   "WHERE message_id = ?1 AND phone_number = ?2 LIMIT 1)",
                                   {DefaultDraftId, recipient->formattedPhoneNumber()}) >= 0;
        if (!draftWritten) {
            return false;
        }
        // Without a copy to store, the change to the draft is the whole transaction.
        if (!sentCopy) {
            return true;
        }
        if (saveMessage(sentCopy, MessageTypeSent) <= 0) {
            return false;
        }
        // A copy without an account has no history to count in, which is no failure.
        return !sentCopy->account() ||
               AccountManager::saveSentMessageInAccountHistory(sentCopy->account()->aId());
    });
    if (!stored && sentCopy) {
        // Its row went with the rollback.
        sentCopy->setMsgId(0);
    }
    return stored;
}
