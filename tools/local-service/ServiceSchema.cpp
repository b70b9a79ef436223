#include "ServiceSchema.h"

namespace ServiceSchema {
const std::vector<std::string>& steps() {
    static const std::vector<std::string> list = {
        // 1: the service's users. Passwords only as salted digests (PasswordHash).
        "CREATE TABLE users ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " password_hash TEXT NOT NULL,"
        " number TEXT NOT NULL DEFAULT '',"
        " credit TEXT NOT NULL DEFAULT '',"
        " free_sms TEXT NOT NULL DEFAULT '')",
        // 2: sign-up and activation of a number, and the messages waiting for download.
        // A user who signed up has no password and an unconfirmed number until the activation;
        // users added before (or through the control endpoint) count as activated.
        "ALTER TABLE users ADD COLUMN email TEXT NOT NULL DEFAULT '';"
        " ALTER TABLE users ADD COLUMN activated INTEGER NOT NULL DEFAULT 1;"
        // One pending code per user: the number it was texted to, and the wrong tries so far.
        " CREATE TABLE activation_codes ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " number TEXT NOT NULL,"
        " code TEXT NOT NULL,"
        " sent INTEGER NOT NULL DEFAULT 1,"
        " tries INTEGER NOT NULL DEFAULT 0);"
        // What was sent to a number, oldest first; the id is the download marker.
        " CREATE TABLE inbox ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " number TEXT NOT NULL,"
        " sender_number TEXT NOT NULL DEFAULT '',"
        " sender_name TEXT NOT NULL DEFAULT '',"
        " text TEXT NOT NULL DEFAULT '',"
        " picture TEXT NOT NULL DEFAULT '',"
        " sent_at INTEGER NOT NULL);"
        " CREATE INDEX inbox_by_number ON inbox (number, id)",
    };
    return list;
}
}  // namespace ServiceSchema
