#include "Users.h"

#include "PasswordHash.h"
#include "ServiceDatabase.h"

namespace {
UserRecord fromRow(const ServiceDatabase::Row& row) {
    return {row.at("name"), row.at("number"), row.at("credit"), row.at("free_sms")};
}
}  // namespace

namespace Users {
bool save(ServiceDatabase& database, const UserRecord& user, const std::string& password) {
    return database.execute(
        "INSERT INTO users (name, password_hash, number, credit, free_sms) VALUES (?1, ?2, ?3, ?4, "
        "?5)"
        " ON CONFLICT(name) DO UPDATE SET password_hash = ?2, number = ?3, credit = ?4,"
        " free_sms = ?5",
        {user.name, PasswordHash::make(password), user.number, user.credit, user.freeSms});
}

std::optional<UserRecord> find(ServiceDatabase& database, const std::string& name) {
    const auto row = database.queryOne(
        "SELECT name, number, credit, free_sms FROM users WHERE name = ?1", {name});
    if (!row) {
        return std::nullopt;
    }
    return fromRow(*row);
}

std::optional<UserRecord> authenticate(ServiceDatabase& database, const std::string& name,
                                       const std::string& password) {
    const auto row = database.queryOne(
        "SELECT name, password_hash, number, credit, free_sms FROM users WHERE name = ?1", {name});
    if (!row || !PasswordHash::matches(password, row->at("password_hash"))) {
        return std::nullopt;
    }
    return fromRow(*row);
}
}  // namespace Users
