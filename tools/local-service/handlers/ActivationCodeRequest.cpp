#include "AccountChecks.h"
#include "ActivationCodes.h"
#include "ReplyCodes.h"
#include "Users.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action y: d (the password), e (the user name), p "3", n (the number). Texts a new code to
// the number. A user who signed up and has no password yet sends an empty one.
ServiceReply activationCodeRequest(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* password = request.value("d");
    const std::string* name = request.value("e");
    const std::string* kind = request.value("p");
    const std::string* number = request.value("n");
    if (!password || !name || !kind || *kind != "3" || !number) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    const auto user = Users::find(database, *name);
    if (!user) {
        return {ReplyCodes::UsernameNotRegistered, {}, {}};
    }
    const bool allowed = user->hasPassword
                             ? Users::authenticate(database, *name, *password).has_value()
                             : password->empty();
    if (!allowed) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    if (!AccountChecks::isValidNumber(*number)) {
        return {ReplyCodes::NumberNotValid, {}, {}};
    }
    if (Users::numberTakenByOther(database, *number, *name)) {
        return {ReplyCodes::NumberAlreadyAssociated, {}, {}};
    }
    return {ActivationCodes::send(database, *name, *number).code, {}, {}};
}
}  // namespace Handlers
