#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action r: e, d, t "1", n (the inviter's name, optional), then s[k][n] per invitee. Each
// invitee gets a code of its own: 141 for a number that already uses the service, 32 for one
// that is not a number, 20 for an invitation sent. All 20 answer 20; otherwise 70 with the
// codes as s_0, s_1, ... in request order.
ServiceReply invitation(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    std::vector<int> codes;
    for (int k = 0;; ++k) {
        const std::string* number = request.value("s[" + std::to_string(k) + "][n]");
        if (!number) {
            break;
        }
        const std::string plain = Members::plainNumber(*number);
        if (plain.empty()) {
            codes.push_back(ReplyCodes::RecipientNotValid);
        } else if (Members::withNumber(database, plain)) {
            codes.push_back(ReplyCodes::InviteUserAlreadyMember);
        } else {
            database.execute("INSERT OR IGNORE INTO invitations (name, number) VALUES (?1, ?2)",
                             {user->name, plain});
            codes.push_back(ReplyCodes::Ok);
        }
    }
    if (codes.empty()) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    bool allSent = true;
    for (const int code : codes) {
        allSent = allSent && code == ReplyCodes::Ok;
    }
    if (allSent) {
        return {ReplyCodes::Ok, {}, {}};
    }
    ServiceReply reply{ReplyCodes::GenericError, {}, {}};
    for (size_t k = 0; k < codes.size(); ++k) {
        reply.add("s_" + std::to_string(k), std::to_string(codes[k]));
    }
    return reply;
}
}  // namespace Handlers
