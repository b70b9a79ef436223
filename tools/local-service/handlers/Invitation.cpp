#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace {
constexpr int DefaultInviteLimit = 50;

// How many more numbers the user may invite.
int invitesLeft(ServiceDatabase& database, const std::string& name) {
    const auto limit = database.queryOne("SELECT max FROM invite_limits WHERE name = ?1", {name});
    const int max = limit ? std::stoi(limit->at("max")) : DefaultInviteLimit;
    const auto used =
        database.queryOne("SELECT count(*) AS used FROM invitations WHERE name = ?1", {name});
    return max - (used ? std::stoi(used->at("used")) : 0);
}
}  // namespace

namespace Handlers {
// Action r: e, d, t "1", n (the inviter's name, optional), then s[k][n] per invitee. Each
// invitee gets a code of its own: 141 for a number that already uses the service, 32 for one
// that is not a number, 140 once the user's invitations are used up, 20 for an invitation
// sent. All 20 answer 20; a user with no invitation left at all gets 140 alone; otherwise 70
// with the codes as s_0, s_1, ... in request order.
ServiceReply invitation(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    int left = invitesLeft(database, user->name);
    if (left <= 0 && request.value("s[0][n]")) {
        return {ReplyCodes::InviteLimitReached, {}, {}};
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
        } else if (left <= 0) {
            codes.push_back(ReplyCodes::InviteLimitReached);
        } else {
            --left;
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
