#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sqlite3.h>

#include "storage/DateText.h"

// Database files for the start-up benchmarks, written with raw SQLite in one transaction: the
// messages of conversations of 20 each, interleaved in time as in a real store, one contacts
// row per message.
namespace StoreFiles {
inline constexpr int kMessagesEach = 20;

inline QString number(int conversation) {
    return QString("39333%1").arg(1000000 + conversation);
}

// The schema of an earlier version: message ids without a key, contacts without dates, no
// migration marker; a finished first run, nothing to ask or download at the start.
inline const char* earlierSchema() {
    return "CREATE TABLE settings (name TEXT, value TEXT);"
           "INSERT INTO settings VALUES ('wizard_status', '6');"
           "INSERT INTO settings VALUES ('last_version', '2100');"
           "INSERT INTO settings VALUES ('startup_download', '3');"
           "INSERT INTO settings VALUES ('enable_push', '1');"
           "INSERT INTO settings VALUES ('push_notification', '0');"
           "INSERT INTO settings VALUES ('rating_question_done', '1');"
           "CREATE TABLE messages (id INTEGER, content TEXT, date TEXT, account_id INTEGER, "
           "type INTEGER, read INTEGER);"
           "CREATE TABLE pictures (id INTEGER, msg_id INTEGER, data TEXT);"
           "CREATE TABLE contacts (message_id INTEGER, screen_name TEXT, phone_number TEXT);"
           "CREATE TABLE accounts (id INTEGER, name TEXT, username TEXT, password TEXT, "
           "service_id INTEGER, z_value TEXT, \"default\" INTEGER, signature TEXT, "
           "sender_pn TEXT, delete_sms INTEGER, left_sms INTEGER);"
           "CREATE TABLE services (id INTEGER, name TEXT, max_length INTEGER, optionals TEXT, "
           "description TEXT, cost INTEGER);"
           "INSERT INTO services VALUES (4, 'Mirvo Standard SMS', 160, 'f', '', 4);"
           "CREATE TABLE contact_history (phone_number TEXT, screen_number TEXT, count INTEGER, "
           "last_used TEXT);"
           "CREATE TABLE contact_provider (phone_number TEXT, provider_id INTEGER, "
           "has_mirvo INTEGER);"
           "CREATE TABLE special_numbers (number TEXT, label TEXT, service_id INTEGER);"
           "CREATE TABLE users (id INTEGER, username TEXT);";
}

// Adds conversations * 20 messages, with ids from 1, to the file at path (which must hold the
// messages, contacts and accounts tables); false when a statement fails.
inline bool addConversations(const QString& path, int conversations) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db,
                           "BEGIN; INSERT OR IGNORE INTO accounts (id, name, username, service_id)"
                           " VALUES (1, 'Mirvo', 'me', 4)",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* message = nullptr;
    sqlite3_stmt* contact = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO messages (id, content, date, account_id, type, read) "
                            "VALUES (?1, ?2, ?3, 1, ?4, ?5)",
                            -1, &message, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO contacts (message_id, screen_name, phone_number) "
                            "VALUES (?1, ?2, ?3)",
                            -1, &contact, nullptr) == SQLITE_OK;
    const QDateTime newest = QDateTime::currentDateTimeUtc();
    int id = 0;
    for (int c = 1; ok && c <= conversations; ++c) {
        const QByteArray name = QString("Person %1").arg(c).toUtf8();
        const QByteArray phone = number(c).toUtf8();
        for (int m = 0; ok && m < kMessagesEach; ++m) {
            ++id;
            const QByteArray text =
                QString("Message %1, a text of an ordinary length").arg(id).toUtf8();
            const QByteArray date =
                DateText::format(newest.addSecs(-qint64(m) * 86400 - c * 7)).toUtf8();
            const int type = m % 2 == 0 ? 1 : 2;
            sqlite3_bind_int(message, 1, id);
            sqlite3_bind_text(message, 2, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(message, 4, type);
            sqlite3_bind_int(message, 5, type == 2 ? 1 : 0);
            ok = sqlite3_step(message) == SQLITE_DONE;
            sqlite3_reset(message);
            sqlite3_bind_int(contact, 1, id);
            sqlite3_bind_text(contact, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(contact, 3, phone.constData(), -1, SQLITE_TRANSIENT);
            ok = ok && sqlite3_step(contact) == SQLITE_DONE;
            sqlite3_reset(contact);
        }
    }
    sqlite3_finalize(message);
    sqlite3_finalize(contact);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A file of the earlier schema at path; false when it cannot be written.
inline bool makeEarlierFile(const QString& path, int conversations) {
    sqlite3* db = nullptr;
    const bool made = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, earlierSchema(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made && addConversations(path, conversations);
}
}  // namespace StoreFiles
