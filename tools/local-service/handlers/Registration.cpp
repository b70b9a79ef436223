#include "AccountChecks.h"
#include "ActivationCodes.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "Users.h"
#include "handlers/Handlers.h"

namespace {
// What a new user may send without credit.
constexpr const char* NewUserFreeSms = "5";

// Why the sign-up cannot go on, or 20.
int check(ServiceDatabase& database, const std::string& name, const std::string& number,
          const std::string& email) {
    if (name.size() < AccountChecks::ShortestName) {
        return ReplyCodes::UsernameTooShort;
    }
    if (!AccountChecks::isValidName(name)) {
        return ReplyCodes::UsernameNotValid;
    }
    const auto existing = Users::find(database, name);
    if (existing && existing->activated) {
        return ReplyCodes::UsernameNotAvailable;
    }
    if (!AccountChecks::isValidEmail(email)) {
        return ReplyCodes::EmailNotValid;
    }
    if (Users::emailTakenByOther(database, email, name)) {
        return ReplyCodes::EmailAlreadyRegistered;
    }
    if (!AccountChecks::isValidNumber(number)) {
        return ReplyCodes::NumberNotValid;
    }
    if (Users::numberTakenByOther(database, number, name)) {
        return ReplyCodes::NumberAlreadyAssociated;
    }
    return ReplyCodes::Ok;
}
}  // namespace

namespace Handlers {
// Action w: n (the number), e (the user name), m (the e-mail), p (the stage). Stage "0" only
// checks the details; stage "1" signs the user up, without a password and with the number
// still to be confirmed, and texts an activation code to the number.
ServiceReply registration(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* number = request.value("n");
    const std::string* name = request.value("e");
    const std::string* email = request.value("m");
    const std::string* stage = request.value("p");
    if (!number || !name || !email || !stage || (*stage != "0" && *stage != "1")) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    const int checked = check(database, *name, *number, *email);
    if (checked != ReplyCodes::Ok || *stage == "0") {
        return {checked, {}, {}};
    }
    int code = ReplyCodes::Ok;
    database.transaction([&] {
        if (!Users::savePending(database,
                                {*name, *number, {}, NewUserFreeSms, *email, false, false})) {
            code = ReplyCodes::WrongInput;
            return false;
        }
        code = ActivationCodes::send(database, *name, *number).code;
        return code == ReplyCodes::Ok;
    });
    return {code, {}, {}};
}
}  // namespace Handlers
