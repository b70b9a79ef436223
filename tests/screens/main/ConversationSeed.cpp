/*
 * Fills the message store with predictable conversations for list tests. seed() makes sure the
 * account exists, then writes each message and its contact row inside one transaction, using
 * name() and number() so that tests can work out the same values.
 */
#include "ConversationSeed.h"

#include "storage/DateText.h"
#include "storage/SQLite.h"

namespace ConversationSeed {

void ensureAccount() {
    SQLite::writeQuery(
        "INSERT OR IGNORE INTO accounts (id, name, username, service_id) VALUES (?1, ?2, ?3, ?4)",
        {1, "Mirvo", "me", 4});
}

// Conversation 7 gives "393331000007", without a leading plus.
QString number(int conversation) {
    return QString("39333%1").arg(1000000 + conversation);
}

QString name(int conversation) {
    return QString("Person %1").arg(conversation);
}

void seed(int conversations, int messagesEach, const QDateTime& newest, bool read) {
    ensureAccount();
    SQLite::transaction([&]() {
        // On an empty table max(id) is NULL and reads as 0, so ids start at 1; a later call
        // continues after the highest id.
        const SQLite::Rows top = SQLite::read("SELECT max(id) AS nid FROM messages");
        int id = top.isEmpty() ? 0 : top.first().value("nid").toInt();
        for (int c = 1; c <= conversations; ++c) {
            for (int m = 0; m < messagesEach; ++m) {
                ++id;
                const int type = m % 2 == 0 ? 1 : 2;
                // Dates fall while ids rise: conversation 2, m = 3 lies 2 hours and 3 minutes
                // before newest, and the very first message one hour before it.
                const QDateTime date = newest.addSecs(-qint64(c) * 3600 - m * 60);
                SQLite::writeQuery(
                    "INSERT INTO messages (id, content, date, account_id, type, read) "
                    "VALUES (?1, ?2, ?3, 1, ?4, ?5)",
                    {id, QString("Message %1 of %2").arg(QString::number(m + 1), name(c)),
                     DateText::format(date), type, type == 2 || read ? 1 : 0});
                SQLite::writeQuery(
                    "INSERT INTO contacts (message_id, screen_name, phone_number) "
                    "VALUES (?1, ?2, ?3)",
                    {id, name(c), number(c)});
            }
        }
        return true;
    });
}

}  // namespace ConversationSeed
