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
    std::string email;
    // A user who signed up has neither until the number is activated.
    bool activated = true;
    bool hasPassword = true;
};

namespace Users {
// Adds the user, or replaces the password and details of the user of that name.
bool save(ServiceDatabase& database, const UserRecord& user, const std::string& password);
std::optional<UserRecord> find(ServiceDatabase& database, const std::string& name);
// The user when the name exists and the password is its own.
std::optional<UserRecord> authenticate(ServiceDatabase& database, const std::string& name,
                                       const std::string& password);

// A signed-up user: no password, the number not yet activated. Replaces an earlier sign-up of
// the same name that was never activated.
bool savePending(ServiceDatabase& database, const UserRecord& user);
// The number is confirmed; a password, when given, replaces the user's.
bool activate(ServiceDatabase& database, const std::string& name, const std::string& number,
              const std::optional<std::string>& password);
// Another activated user already has the number, or another user the e-mail.
bool numberTakenByOther(ServiceDatabase& database, const std::string& number,
                        const std::string& name);
bool emailTakenByOther(ServiceDatabase& database, const std::string& email,
                       const std::string& name);
}  // namespace Users
