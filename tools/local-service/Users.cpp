/*
 * Keeps the service's users as rows of the users table, one per name. A sign-up enters through
 * savePending with no password and not activated; activate then confirms its number and can set a
 * password, and from then on authenticate can accept the user. save writes a user with a password
 * in one step. Lookups pass through fromRow, which reduces the stored digest to a flag, so the
 * digest does not leave this code.
 */
#include "Users.h"

#include "PasswordHash.h"
#include "ServiceDatabase.h"

namespace {
// fromRow looks these up by name, so a column it reads must stay in this list.
constexpr const char* Columns = "name, number, credit, free_sms, email, activated, password_hash";

UserRecord fromRow(const ServiceDatabase::Row& row) {
    return {row.at("name"),
            row.at("number"),
            row.at("credit"),
            row.at("free_sms"),
            row.at("email"),
            row.at("activated") != "0",
            !row.at("password_hash").empty()};
}
}  // namespace

namespace Users {
bool save(ServiceDatabase& database, const UserRecord& user, const std::string& password) {
    // The e-mail is not among the columns written: user.email is ignored, and a row that already
    // exists keeps its own.
    return database.execute(
        "INSERT INTO users (name, password_hash, number, credit, free_sms, activated)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT(name) DO UPDATE SET password_hash = ?2, number = ?3, credit = ?4,"
        " free_sms = ?5, activated = ?6",
        {user.name, PasswordHash::make(password), user.number, user.credit, user.freeSms,
         user.activated ? "1" : "0"});
}

std::optional<UserRecord> find(ServiceDatabase& database, const std::string& name) {
    const auto row =
        database.queryOne(std::string("SELECT ") + Columns + " FROM users WHERE name = ?1", {name});
    if (!row) {
        return std::nullopt;
    }
    return fromRow(*row);
}

std::optional<UserRecord> authenticate(ServiceDatabase& database, const std::string& name,
                                       const std::string& password) {
    const auto row =
        database.queryOne(std::string("SELECT ") + Columns + " FROM users WHERE name = ?1", {name});
    // A user without a password cannot log in: matches() refuses an empty digest.
    if (!row || !PasswordHash::matches(password, row->at("password_hash"))) {
        return std::nullopt;
    }
    return fromRow(*row);
}

// The WHERE applies to the update alone: a row already activated under this name stays as it is.
// An update leaves password_hash untouched.
bool savePending(ServiceDatabase& database, const UserRecord& user) {
    return database.execute(
        "INSERT INTO users (name, password_hash, number, credit, free_sms, email, activated)"
        " VALUES (?1, '', ?2, ?3, ?4, ?5, 0)"
        " ON CONFLICT(name) DO UPDATE SET number = ?2, credit = ?3, free_sms = ?4, email = ?5"
        " WHERE activated = 0",
        {user.name, user.number, user.credit, user.freeSms, user.email});
}

bool activate(ServiceDatabase& database, const std::string& name, const std::string& number,
              const std::optional<std::string>& password) {
    if (password) {
        return database.execute(
            "UPDATE users SET number = ?2, activated = 1, password_hash = ?3 WHERE name = ?1",
            {name, number, PasswordHash::make(*password)});
    }
    // With no password given the stored digest stays, so a user who has one keeps it.
    return database.execute("UPDATE users SET number = ?2, activated = 1 WHERE name = ?1",
                            {name, number});
}

// A number on a sign-up that is still pending does not count as taken. The user's own row is left
// out, so confirming the same number again is no conflict.
bool numberTakenByOther(ServiceDatabase& database, const std::string& number,
                        const std::string& name) {
    return database
        .queryOne("SELECT 1 FROM users WHERE number = ?1 AND activated = 1 AND name <> ?2",
                  {number, name})
        .has_value();
}

// Unlike the number check, this one counts pending sign-ups too.
bool emailTakenByOther(ServiceDatabase& database, const std::string& email,
                       const std::string& name) {
    return database.queryOne("SELECT 1 FROM users WHERE email = ?1 AND name <> ?2", {email, name})
        .has_value();
}
}  // namespace Users
