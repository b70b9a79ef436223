#include "ActivationCodes.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "Users.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action z: e (the user name), p (the code), g ("1": the user has no password, and the code
// becomes it). The right code confirms the number it was texted to; the reply tells the
// client that number and the free messages.
ServiceReply activation(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* name = request.value("e");
    const std::string* code = request.value("p");
    const std::string* noPassword = request.value("g");
    if (!name || !code || (noPassword && *noPassword != "0" && *noPassword != "1")) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    const auto user = Users::find(database, *name);
    if (!user) {
        return {ReplyCodes::UsernameNotRegistered, {}, {}};
    }
    ActivationCodes::Outcome outcome;
    const bool done = database.transaction([&] {
        outcome = ActivationCodes::confirm(database, *name, *code);
        if (outcome.code != ReplyCodes::Ok) {
            // A wrong try is counted all the same.
            return true;
        }
        // A user without a password would be locked out: the code becomes the password.
        const bool codeIsPassword = (noPassword && *noPassword == "1") || !user->hasPassword;
        return Users::activate(database, *name, outcome.number,
                               codeIsPassword ? std::optional<std::string>(*code) : std::nullopt);
    });
    if (!done) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    if (outcome.code != ReplyCodes::Ok) {
        return {outcome.code, {}, {}};
    }
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    reply.add("p", ServiceReply::wireValue(outcome.number));
    if (!user->freeSms.empty()) {
        reply.add("g", ServiceReply::wireValue(user->freeSms));
    }
    return reply;
}
}  // namespace Handlers
