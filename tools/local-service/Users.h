#pragma once

#include <optional>
#include <string>

class ServiceDatabase;

// A user of the service as the handlers read it; the password is never held here.
struct UserRecord {
    std::string name;
    std::string number;
    std::string credit;
    std::string freeSms;
};

namespace Users {
// Adds the user, or replaces the password and details of the user of that name.
bool save(ServiceDatabase& database, const UserRecord& user, const std::string& password);
std::optional<UserRecord> find(ServiceDatabase& database, const std::string& name);
// The user when the name exists and the password is its own.
std::optional<UserRecord> authenticate(ServiceDatabase& database, const std::string& name,
                                       const std::string& password);
}  // namespace Users
