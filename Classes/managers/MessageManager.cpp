#include "managers/MessageManager.h"

#include "managers/AccountManager.h"
#include "managers/ContactManager.h"
#include "managers/DraftHolder.h"
#include "managers/MessageQueries.h"
#include "managers/MirvoInManager.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
// Lists and counts see only messages whose account still exists.
constexpr char kJoined[] =
    "FROM messages m JOIN accounts a ON a.id = m.account_id "
    "JOIN contacts c ON c.message_id = m.id ";

int nextId(const QString& statement) {
    SQLite::Rows rows;
    if (SQLite::readQuery(statement, rows) < 0 || rows.isEmpty()) {
        return -1;
    }
    // The default draft's negative id never lowers the next one below 1.
    return qMax(0, intValue(rows.first().value("nid"))) + 1;
}

int countOf(const QString& statement, const SQLite::Values& values = {}) {
    SQLite::Rows rows;
    if (SQLite::readQuery(statement, rows, values) < 0 || rows.isEmpty()) {
        return -1;
    }
    return intValue(rows.first().value("n"));
}

bool storeMessageRow(Message& message, int type, int& result) {
    const QString date = DateText::format(message.date());
    const int accountId = message.account() ? message.account()->aId() : 0;
    const int id = message.msgId();
    if (id != 0) {
        const bool missingDraft =
            id == DefaultDraftId &&
            countOf("SELECT count(*) AS n FROM messages WHERE id = ?1", {id}) == 0;
        result = SQLite::writeQuery(
            missingDraft ? "INSERT INTO messages (content, date, account_id, type, read, id) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                         : "UPDATE messages SET content = ?1, date = ?2, account_id = ?3, "
                           "type = ?4, read = ?5 WHERE id = ?6",
            {message.content(), date, accountId, type, message.read(), id});
        // An insert answers with the new row's id, which for the default draft reads like the
        // open error: whether the row is there tells.
        if (missingDraft) {
            result = countOf("SELECT count(*) AS n FROM messages WHERE id = ?1", {id}) == 1
                         ? 0
                         : SQLite::StepError;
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
        const int id = message->msgId() != 0 ? message->msgId() : result;
        if (!storePicture(*message, id) || !storeContacts(*message, type, id)) {
            result = SQLite::StepError;
            return false;
        }
        return true;
    });
    if (!stored) {
        // Nothing was written, so the message keeps the id it had (0 for a new one).
        return result < 0 ? result : SQLite::StepError;
    }
    if (message->msgId() == 0) {
        message->setMsgId(result);
    }
    return result;
}

void MessageManager::saveDraft() {
    const MessagePtr draft = DraftHolder::draftMessage();
    if (!draft) {
        return;
    }
    draft->setMsgId(DefaultDraftId);
    draft->setRead(1);
    draft->setDate(QDateTime());
    saveMessage(draft, MessageTypeDraft);
}

MessagePtr MessageManager::messageFromRow(const SQLite::Row& row) {
    auto message = Message::create();
    const int id = intValue(row.value("id"));
    const int type = intValue(row.value("type"));
    message->setMsgId(id);
    message->setContent(row.value("content"));
    message->setDate(DateText::parse(row.value("date")));
    message->setAccount(AccountManager::accountWithId(intValue(row.value("account_id"))));
    message->setRead(intValue(row.value("read")));
    message->setType(type);
    QList<ContactPtr> contacts;
    for (const MirvoContactPtr& contact : contactsForMessage(id)) {
        contacts.append(contact);
    }
    if (type < MessageTypeSent) {
        message->setSender(contacts.isEmpty() ? nullptr : contacts.first());
    } else {
        message->setReceivers(contacts);
    }
    message->setBase64Picture(base64PictureForMessage(id));
    message->setEditable(type >= MessageTypeDraft);
    return message;
}

MessagePtr MessageManager::messageWithId(int messageId) {
    const SQLite::Rows rows = SQLite::read("SELECT * FROM messages WHERE id = ?1", {messageId});
    return rows.isEmpty() ? nullptr : messageFromRow(rows.first());
}

MessagePtr MessageManager::lastMessageForUser(const QString& number) {
    const SQLite::Rows rows = SQLite::read(QString("SELECT m.* ") + kJoined +
                                               "WHERE c.phone_number = ?1 AND m.type < 3 "
                                               "ORDER BY m.date DESC, m.id DESC LIMIT 1",
                                           {number});
    return rows.isEmpty() ? nullptr : messageFromRow(rows.first());
}

QDateTime MessageManager::lastMessageDateForUser(const QString& number) {
    const MessagePtr last = lastMessageForUser(number);
    return last ? last->date() : QDateTime();
}

QList<MessagePtr> MessageManager::messageListForUser(const ContactPtr& contact) {
    return messageListForUser(contact, 0, -1);
}

QList<MessagePtr> MessageManager::messageListForUser(const ContactPtr& contact, int offset,
                                                     int count) {
    QList<MessagePtr> list;
    if (!contact) {
        return list;
    }
    // A negative count is no limit.
    const SQLite::Rows rows =
        SQLite::read(MessageQueries::ConversationPage,
                     {contact->formattedPhoneNumber(), count, qMax(0, offset)});
    for (const SQLite::Row& row : rows) {
        auto message = Message::create();
        const int type = intValue(row.value("type"));
        message->setMsgId(intValue(row.value("id")));
        message->setContent(row.value("content"));
        message->setDate(DateText::parse(row.value("date")));
        message->setType(type);
        if (type < MessageTypeSent) {
            message->setSender(contact);
        } else {
            message->setReceivers({contact});
        }
        const QString picture = row.value("picture");
        message->setBase64Picture(picture.isEmpty() ? QString() : picture);
        message->setEditable(false);
        list.append(message);
    }
    return list;
}

MessagePtr MessageManager::draftForUser(const ContactPtr& contact) {
    if (!contact) {
        return nullptr;
    }
    // A LEFT JOIN: a draft without a picture is a draft too.
    const SQLite::Rows rows = SQLite::read(
        "SELECT m.*, p.data AS picture FROM messages m "
        "JOIN contacts c ON c.message_id = m.id LEFT JOIN pictures p ON p.msg_id = m.id "
        "WHERE m.type = 3 AND m.id <> ?2 AND c.phone_number = ?1 ORDER BY m.date LIMIT 1",
        {contact->formattedPhoneNumber(), DefaultDraftId});
    if (rows.isEmpty()) {
        return nullptr;
    }
    const SQLite::Row& row = rows.first();
    auto message = Message::create();
    const int id = intValue(row.value("id"));
    message->setMsgId(id);
    message->setContent(row.value("content"));
    message->setDate(DateText::parse(row.value("date")));
    message->setAccount(AccountManager::accountWithId(intValue(row.value("account_id"))));
    message->setType(MessageTypeDraft);
    message->setRead(intValue(row.value("read")));
    QList<ContactPtr> receivers;
    for (const MirvoContactPtr& receiver : contactsForMessage(id)) {
        receivers.append(receiver);
    }
    message->setReceivers(receivers);
    const QString picture = row.value("picture");
    message->setBase64Picture(picture.isEmpty() ? QString() : picture);
    message->setEditable(true);
    return message;
}

QList<MirvoContactPtr> MessageManager::allContactList() {
    // Each conversation by its newest message; the name from any row that has one.
    const SQLite::Rows rows = SQLite::read(MessageQueries::ConversationList);
    const ContactManager::LookupBatch lookups;
    QList<MirvoContactPtr> list;
    for (const SQLite::Row& row : rows) {
        auto contact = MirvoContact::create("+" + row.value("phone_number"));
        QString name = row.value("screen_name");
        if (name.isEmpty()) {
            name =
                ContactManager::contactNameInAddressBookWithNumber(contact->formattedPhoneNumber());
        }
        contact->setScreenName(name.isNull() ? QString("") : name);
        list.append(contact);
    }
    return list;
}

QList<MirvoContactPtr> MessageManager::contactsForMessage(int messageId) {
    QList<MirvoContactPtr> list;
    for (const SQLite::Row& row :
         SQLite::read("SELECT screen_name, phone_number FROM contacts WHERE message_id = ?1 "
                      "ORDER BY rowid",
                      {messageId})) {
        list.append(
            MirvoContact::create("+" + row.value("phone_number"), row.value("screen_name")));
    }
    return list;
}

QString MessageManager::base64PictureForMessage(int messageId) {
    const SQLite::Rows rows =
        SQLite::read("SELECT data FROM pictures WHERE msg_id = ?1 LIMIT 1", {messageId});
    return rows.isEmpty() ? QString() : rows.first().value("data");
}

int MessageManager::markAsReadMessagesForUser(const QString& number) {
    const int result = SQLite::writeQuery(
        "UPDATE messages SET read = 1 WHERE read = 0 AND id IN "
        "(SELECT message_id FROM contacts WHERE phone_number = ?1)",
        {number});
    MirvoInManager::updateAppBadge();
    return result;
}

int MessageManager::allUnreadMessages() {
    return countOf(QString("SELECT count(*) AS n ") + kJoined + "WHERE m.read = 0");
}

int MessageManager::unreadMessagesForUser(const QString& number) {
    return countOf(
        QString("SELECT count(*) AS n ") + kJoined + "WHERE m.read = 0 AND c.phone_number = ?1",
        {number});
}

int MessageManager::messageCountForUser(const QString& number) {
    return countOf(QString("SELECT count(DISTINCT m.id) AS n ") + kJoined +
                       "WHERE m.type < 3 AND c.phone_number = ?1",
                   {number});
}

bool MessageManager::askForRating() {
    if (SettingsManager::intValueForKey(SettingsKeys::RatingQuestionDone) >= 1) {
        return false;
    }
    if (SQLite::read("SELECT type FROM messages WHERE type < 3 GROUP BY type").size() < 2) {
        return false;
    }
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    return true;
}

QList<MessagePtr> MessageManager::messageList(int type) {
    QList<MessagePtr> list;
    for (const SQLite::Row& row :
         SQLite::read("SELECT * FROM messages WHERE type = ?1 ORDER BY date DESC", {type})) {
        MessagePtr message = messageFromRow(row);
        message->setEditable(type > MessageTypeSent);
        list.append(message);
    }
    return list;
}
