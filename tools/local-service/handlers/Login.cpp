#include "ReplyCodes.h"
#include "Users.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action e: fields d (the password) and e (the user name). A success tells the client the
// user's number (p) and free messages (g) when the service knows them.
ServiceReply login(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* name = request.value("e");
    const std::string* password = request.value("d");
    if (!name || !password || name->empty()) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    // An unknown name and a wrong password get the same answer, so a caller cannot probe
    // which names exist.
    const auto user = Users::authenticate(database, *name, *password);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    if (!user->activated) {
        return {ReplyCodes::NumberNotActivated, {}, {}};
    }
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    if (!user->number.empty()) {
        reply.add("p", ServiceReply::wireValue(user->number));
    }
    if (!user->freeSms.empty()) {
        reply.add("g", ServiceReply::wireValue(user->freeSms));
    }
    return reply;
}
}  // namespace Handlers
