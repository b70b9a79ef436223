/*
 * Writes messages to the inbox table and reads them back by receiver. The row id that add returns
 * is the one after compares with its marker, so a reader that passes the last id it got receives
 * only newer messages.
 */
#include "Inbox.h"

#include "ServiceDatabase.h"

namespace Inbox {
long long add(ServiceDatabase& database, const std::string& receiver, const InboxMessage& message) {
    if (!database.execute("INSERT INTO inbox (receiver, sender_name, sender_number, body, picture,"
                          " sent_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                          {receiver, message.senderName, message.senderNumber, message.body,
                           message.picture, std::to_string(message.sentAt)})) {
        return 0;
    }
    // Must follow the insert directly on the same connection: SQLite reports the latest insert of
    // the connection, whatever the table.
    const auto row = database.queryOne("SELECT last_insert_rowid() AS id");
    return row ? std::stoll(row->at("id")) : 0;
}

std::vector<InboxMessage> after(ServiceDatabase& database, const std::string& receiver,
                                long long marker) {
    std::vector<InboxMessage> messages;
    for (const auto& row :
         database.query("SELECT id, sender_name, sender_number, body, picture, sent_at FROM inbox"
                        " WHERE receiver = ?1 AND id > ?2 ORDER BY id",
                        {receiver, std::to_string(marker)})) {
        // The values fill InboxMessage by position, so their order must follow the order of its
        // fields.
        messages.push_back({std::stoll(row.at("id")), row.at("sender_name"),
                            row.at("sender_number"), row.at("body"), row.at("picture"),
                            std::stoll(row.at("sent_at"))});
    }
    return messages;
}
}  // namespace Inbox
