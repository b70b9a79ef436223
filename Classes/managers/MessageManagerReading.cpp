// Reading, counting and the rating question of MessageManager.
#include <algorithm>
#include <limits>

#include "managers/AccountManager.h"
#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "managers/MirvoInManager.h"
#include "model/TextValue.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
// Lists and counts see only messages whose account still exists, and received messages
// stored without one.
constexpr char kJoined[] =
    "FROM messages m JOIN contacts c ON c.message_id = m.id WHERE " MIRVO_VISIBLE_ACCOUNT;

// The last conversation counted, kept while the file does not change: the conversation screen
// counts, then reads its window, which needs the same count.
struct KeptCount {
    QString number;
    // A fresh entry matches nothing, because conversationCount accepts only a kept stamp equal to
    // a current one of 0 or more.
    qint64 stamp = -1;
    int count = -1;
};

// There is a single entry for the whole process, so counting two numbers in turn runs the
// statement each time.
KeptCount& keptCount() {
    static KeptCount kept;
    return kept;
}

int countOf(const QString& statement, const SQLite::Values& values = {});

int conversationCount(const QString& number) {
    KeptCount& kept = keptCount();
    // The stamp is taken before counting. If the file changes in between, the count is kept under
    // the older stamp and the next call counts again.
    const qint64 stamp = SQLite::changeStamp();
    if (stamp >= 0 && kept.stamp == stamp && kept.number == number) {
        return kept.count;
    }
    const int count = countOf(MessageQueries::ConversationCount, {number});
    // A failed count clears the entry, so that -1 is not handed out again for this stamp.
    kept = count >= 0 ? KeptCount{number, stamp, count} : KeptCount{};
    return count;
}

// Returns -1 when the statement fails or gives no row, which callers can tell from a real count of
// 0. The statement must name its result column n.
int countOf(const QString& statement, const SQLite::Values& values) {
    SQLite::Rows rows;
    if (SQLite::readQuery(statement, rows, values) < 0 || rows.isEmpty()) {
        return -1;
    }
    return intValue(rows.first().value("n"));
}
}  // namespace

// The row must hold the columns of messages. Contacts and picture are not in it and are read with
// two further queries per message, so long lists are better read through messageListForUser.
MessagePtr MessageManager::messageFromRow(const SQLite::Row& row) {
    auto message = Message::create();
    const int id = intValue(row.value("id"));
    const int type = intValue(row.value("type"));
    message->setMsgId(id);
    message->setContent(row.value("content"));
    message->setDate(DateText::parse(row.value("date")));
    const int accountId = intValue(row.value("account_id"));
    // A received message stored without an account has none: it shows no account's name.
    message->setAccount(accountId != 0 || type >= MessageTypeSent
                            ? AccountManager::accountWithId(accountId)
                            : nullptr);
    message->setRead(intValue(row.value("read")));
    message->setType(type);
    QList<ContactPtr> contacts;
    for (const MirvoContactPtr& contact : contactsForMessage(id)) {
        contacts.append(contact);
    }
    // A received message takes the first contact as its sender, and contactsForMessage orders by
    // rowid to keep that choice stable. Without contacts the sender is null.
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

// Type 3, the drafts, is left out. Messages with the same date are told apart by id, the higher
// one counting as the later.
MessagePtr MessageManager::lastMessageForUser(const QString& number) {
    const SQLite::Rows rows = SQLite::read(QString("SELECT m.* ") + kJoined +
                                               "AND c.phone_number = ?1 AND m.type < 3 "
                                               "ORDER BY m.date DESC, m.id DESC LIMIT 1",
                                           {number});
    return rows.isEmpty() ? nullptr : messageFromRow(rows.first());
}

QDateTime MessageManager::lastMessageDateForUser(const QString& number) {
    const MessagePtr last = lastMessageForUser(number);
    return last ? last->date() : QDateTime();
}

QList<MessagePtr> MessageManager::messageListForUser(const ContactPtr& contact) {
    // SQLite reads a negative LIMIT as no limit, so -1 gives the whole conversation, and the count
    // statement is skipped.
    return messageListForUser(contact, 0, -1);
}

// Returns the window oldest first, whichever end it was read from. A negative offset counts as 0,
// and a null contact gives an empty list.
QList<MessagePtr> MessageManager::messageListForUser(const ContactPtr& contact, int offset,
                                                     int count) {
    QList<MessagePtr> list;
    if (!contact) {
        return list;
    }
    const QString number = contact->formattedPhoneNumber();
    offset = qMax(0, offset);
    // A window in the newer half is read from the newest end, so that only its rows are read;
    // the oldest window and the whole conversation (a negative count) from the oldest.
    bool fromNewest = false;
    int skip = offset;
    int take = count;
    if (count >= 0 && offset > 0) {
        const int total = conversationCount(number);
        // With 100 messages, offset 60 and count 20, end is 80: 20 rows are taken after skipping
        // the 20 newest. With offset 80 and count 30, end is 100, so 20 rows are taken and none
        // skipped. If the count failed, total is -1 and the window is read from the oldest end
        // with the offset and count as given.
        if (total >= 0 && offset >= total / 2) {
            fromNewest = true;
            const int end = qMin(total, offset + count);
            // An offset past the end must give 0 here: a negative take would be a LIMIT without
            // limit and return the whole conversation.
            take = qMax(0, end - offset);
            skip = total - end;
        }
    }
    // Columns are read by position: id, content, date, type, picture. Both page statements must
    // keep this order. The messages share the caller's contact object, and neither account nor
    // read state is set on them.
    const auto append = [&](const SQLite::RowReader& row) {
        auto message = Message::create();
        const int type = int(row.integer(3));
        message->setMsgId(int(row.integer(0)));
        message->setContent(row.text(1));
        message->setDate(DateText::parse(row.text(2)));
        message->setType(type);
        if (type < MessageTypeSent) {
            message->setSender(contact);
        } else {
            message->setReceivers({contact});
        }
        const QString picture = row.text(4);
        message->setBase64Picture(picture.isEmpty() ? QString() : picture);
        message->setEditable(false);
        list.append(message);
        return true;
    };
    SQLite::each(
        fromNewest ? MessageQueries::ConversationPageFromNewest : MessageQueries::ConversationPage,
        {number, take, skip}, append);
    if (fromNewest) {
        // The rows came newest first, so they are turned round to match the order of the other
        // statement.
        std::reverse(list.begin(), list.end());
    }
    return list;
}

// Gives the oldest draft that has this number among its contacts, or null. The picture comes with
// the row through the join, while the receivers need their own query, since the draft may go to
// more numbers than this one.
MessagePtr MessageManager::draftForUser(const ContactPtr& contact) {
    if (!contact) {
        return nullptr;
    }
    const SQLite::Rows rows = SQLite::read(MessageQueries::ConversationDraft,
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
    ConversationCursor cursor;
    // No page reaches this count, so a single walk goes through to the oldest message.
    return contactList(std::numeric_limits<int>::max(), cursor);
}

// Returns the next page of at most count conversations, newest first. The cursor carries the state
// between calls: the numbers already listed, the date of the last one taken and whether the walk
// has ended. The caller must pass the same cursor again to go on.
QList<MirvoContactPtr> MessageManager::contactList(int count, ConversationCursor& cursor) {
    QList<MirvoContactPtr> list;
    if (cursor.done || count <= 0) {
        return list;
    }
    struct Found {
        QString number;
        QString name;
    };
    QList<Found> found;
    const auto take = [&](const SQLite::RowReader& row) {
        const QString number = row.text(0);
        // The next page starts at the last date itself, so rows of that date come up again and are
        // dropped here. With count 2 and A at 10:00, B and C at 09:00, page one ends at B; page
        // two meets B again, skips it and takes C, which a strict comparison would lose.
        if (cursor.seen.contains(number)) {
            return true;
        }
        cursor.seen.insert(number);
        cursor.date = row.text(1);
        found.append({number, row.text(2)});
        // False ends the walk as soon as the page is full, so older messages are not read.
        return found.size() < count;
    };
    if (cursor.date.isNull()) {
        SQLite::each(MessageQueries::ConversationWalk, {}, take);
    } else {
        SQLite::each(MessageQueries::ConversationWalkFrom, {cursor.date}, take);
    }
    // Fewer than asked means that the walk ran out. A page that is exactly full leaves done false,
    // so the call after it may return an empty list.
    if (found.size() < count) {
        cursor.done = true;
    }
    // Held until the method returns, so that it spans the address book lookups of the whole page.
    const ContactManager::LookupBatch lookups;
    for (const Found& entry : found) {
        list.append(namedContact(entry.number, entry.name));
    }
    return list;
}

MirvoContactPtr MessageManager::conversationContact(const QString& number) {
    const ContactManager::LookupBatch lookups;
    return namedContact(number, QString());
}

// The name is looked for in order: the one passed in, the newest non-empty one stored for the
// number, then the address book. If none has it, the screen name is an empty string, not a null
// one. Stored numbers have no "+", so it is put in front here.
MirvoContactPtr MessageManager::namedContact(const QString& number, const QString& newestName) {
    auto contact = MirvoContact::create("+" + number);
    QString name = newestName;
    if (name.isEmpty()) {
        // The newest message has no name: the newest one that has.
        const SQLite::Rows named = SQLite::read(MessageQueries::ConversationScreenName, {number});
        if (!named.isEmpty()) {
            name = named.first().value("screen_name");
        }
    }
    if (name.isEmpty()) {
        name = ContactManager::contactNameInAddressBookWithNumber(contact->formattedPhoneNumber());
    }
    contact->setScreenName(name.isNull() ? QString("") : name);
    return contact;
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

// The test on read = 0 keeps the update to rows that really change. The badge is counted after the
// write, so it no longer includes them.
int MessageManager::markAsReadMessagesForUser(const QString& number) {
    const int result = SQLite::writeQuery(
        "UPDATE messages SET read = 1 WHERE read = 0 AND id IN "
        "(SELECT message_id FROM contacts WHERE phone_number = ?1)",
        {number});
    MirvoInManager::updateAppBadge();
    return result;
}

// Returns -1 on failure, which updateAppBadge turns into 0 before showing it.
int MessageManager::allUnreadMessages() {
    return countOf(QString("SELECT count(*) AS n ") + kJoined + "AND m.read = 0");
}

int MessageManager::unreadMessagesForUser(const QString& number) {
    return countOf(
        QString("SELECT count(*) AS n ") + kJoined + "AND m.read = 0 AND c.phone_number = ?1",
        {number});
}

// Shares the kept count with messageListForUser, so asking for the count and then for a window
// runs the count statement once while the file is unchanged.
int MessageManager::messageCountForUser(const QString& number) {
    return conversationCount(number);
}

bool MessageManager::askForRating() {
    if (SettingsManager::intValueForKey(SettingsKeys::RatingQuestionDone) >= 1) {
        return false;
    }
    // The grouping gives one row per type in use, drafts aside. Sent messages alone give 1 row and
    // no question; sent and received ones together give at least 2.
    if (SQLite::read("SELECT type FROM messages WHERE type < 3 GROUP BY type").size() < 2) {
        return false;
    }
    // Stored before the answer is returned, so the question counts as done whether or not the
    // caller shows it.
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    return true;
}

QList<MessagePtr> MessageManager::messageList(int type) {
    QList<MessagePtr> list;
    for (const SQLite::Row& row :
         SQLite::read("SELECT * FROM messages WHERE type = ?1 ORDER BY date DESC", {type})) {
        MessagePtr message = messageFromRow(row);
        // Replaces the value set by messageFromRow, so here the requested type alone decides
        // whether the messages can be edited.
        message->setEditable(type > MessageTypeSent);
        list.append(message);
    }
    return list;
}
