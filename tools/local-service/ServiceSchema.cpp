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
        // 2: messages waiting for their receiver's download, device tokens, captchas with the
        // send they hold back, and what the user set for announcements, anti-spam and
        // invitations.
        "CREATE TABLE inbox ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " receiver TEXT NOT NULL,"
        " sender_name TEXT NOT NULL DEFAULT '',"
        " sender_number TEXT NOT NULL DEFAULT '',"
        " body TEXT NOT NULL DEFAULT '',"
        " picture TEXT NOT NULL DEFAULT '',"
        " sent_at INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX inbox_receiver ON inbox (receiver, id);"
        "CREATE TABLE device_tokens (name TEXT PRIMARY KEY NOT NULL, token TEXT NOT NULL);"
        "CREATE TABLE captcha_armed (id INTEGER PRIMARY KEY AUTOINCREMENT);"
        "CREATE TABLE captchas ("
        " session TEXT PRIMARY KEY NOT NULL,"
        " name TEXT NOT NULL,"
        " answer TEXT NOT NULL,"
        " service_id TEXT NOT NULL,"
        " receiver TEXT NOT NULL,"
        " body TEXT NOT NULL,"
        " picture TEXT NOT NULL DEFAULT '')",
        "CREATE TABLE notification_settings ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " type TEXT NOT NULL DEFAULT '1');"
        "CREATE TABLE notification_numbers ("
        " name TEXT NOT NULL,"
        " position INTEGER NOT NULL,"
        " number TEXT NOT NULL,"
        " retry TEXT NOT NULL DEFAULT '',"
        " state TEXT NOT NULL DEFAULT '1',"
        " PRIMARY KEY (name, position));"
        "CREATE TABLE anti_spam ("
        " name TEXT NOT NULL,"
        " sender TEXT NOT NULL,"
        " allowed TEXT NOT NULL,"
        " PRIMARY KEY (name, sender));"
        "CREATE TABLE invitations (name TEXT NOT NULL, number TEXT NOT NULL,"
        " PRIMARY KEY (name, number))",
        // 4: sign-up and activation of a number. A user who signed up has no password and an
        // unconfirmed number until the activation; users added before (or through the control
        // endpoint) count as activated.
        "ALTER TABLE users ADD COLUMN email TEXT NOT NULL DEFAULT '';"
        " ALTER TABLE users ADD COLUMN activated INTEGER NOT NULL DEFAULT 1;"
        // One pending code per user: the number it was texted to, and the wrong tries so far.
        " CREATE TABLE activation_codes ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " number TEXT NOT NULL,"
        " code TEXT NOT NULL,"
        " sent INTEGER NOT NULL DEFAULT 1,"
        " tries INTEGER NOT NULL DEFAULT 0)",
        // 5: how many numbers each user may invite (the control endpoint sets it; without a
        // row a user may invite DefaultInviteLimit numbers).
        "CREATE TABLE invite_limits (name TEXT PRIMARY KEY NOT NULL, max INTEGER NOT NULL)",
        // 6: social posts, one row per network that took one, and the failures a test has
        // set for the next post (one per network, used once).
        "CREATE TABLE social_posts ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT NOT NULL,"
        " network INTEGER NOT NULL,"
        " text TEXT NOT NULL,"
        " picture INTEGER NOT NULL DEFAULT 0);"
        " CREATE TABLE social_failures ("
        " network INTEGER PRIMARY KEY NOT NULL,"
        " code INTEGER NOT NULL)",
    };
    return list;
}
}  // namespace ServiceSchema
