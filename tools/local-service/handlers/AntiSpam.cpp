#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action m with n "1": one sender, s[0][u] (a screen name) or s[0][p] (a number), and s[0][r]:
// "0" filters the sender out, "1" lets it through.
ServiceReply antiSpam(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const std::string* mode = request.value("n");
    const std::string* name = request.value("s[0][u]");
    const std::string* number = request.value("s[0][p]");
    const std::string* allowed = request.value("s[0][r]");
    std::string sender = name ? *name : number ? Members::plainNumber(*number) : std::string();
    if (!mode || *mode != "1" || sender.empty() || !allowed ||
        (*allowed != "0" && *allowed != "1")) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    if (!database.execute("INSERT INTO anti_spam (name, sender, allowed) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT(name, sender) DO UPDATE SET allowed = ?3",
                          {user->name, sender, *allowed})) {
        return {ReplyCodes::GenericError, {}, {}};
    }
    return {ReplyCodes::Ok, {}, {}};
}
}  // namespace Handlers
