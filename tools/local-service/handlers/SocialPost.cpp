#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceCatalogue.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace {
constexpr int StatusTextTooLong = 150;
constexpr int NetworkWrongLogin = 37;
}  // namespace

namespace Handlers {
// Action s: e, d, t (the text), f (a Base64 picture) with T "2", then s[k][i], s[k][u] and
// s[k][p] per network. Each network gets a result: 31 for a network the service does not
// know, 37 for one that needs a login and got none, 150 for a text longer than it takes, a
// failure set through the control endpoint, else 20 for a post, which is recorded. All 20 (or
// no network at all) answer 20; otherwise 70 with the structure list s_i<k> (the network) and
// s_r<k> (its result).
ServiceReply socialPost(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const std::string* text = request.value("t");
    if (!text) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    std::vector<std::pair<std::string, int>> results;
    for (int k = 0;; ++k) {
        const std::string index = std::to_string(k);
        const std::string* id = request.value("s[" + index + "][i]");
        if (!id) {
            break;
        }
        const std::optional<int> networkId = Members::decimal(id);
        const CatalogueNetwork* network =
            networkId ? ServiceCatalogue::network(*networkId) : nullptr;
        const std::string* name = request.value("s[" + index + "][u]");
        const std::string* password = request.value("s[" + index + "][p]");
        int code = ReplyCodes::Ok;
        if (!network) {
            code = ReplyCodes::WrongInput;
        } else if (network->credentials == 1 &&
                   (!name || name->empty() || !password || password->empty())) {
            code = NetworkWrongLogin;
        } else if (Members::characters(*text) > static_cast<size_t>(network->maxLength)) {
            code = StatusTextTooLong;
        } else if (const auto failure = database.queryOne(
                       "SELECT code FROM social_failures WHERE network = ?1", {*id})) {
            code = std::stoi(failure->at("code"));
            database.execute("DELETE FROM social_failures WHERE network = ?1", {*id});
        }
        results.emplace_back(*id, code);
    }
    const std::string* picture = request.value("f");
    const bool withPicture = picture && !picture->empty();
    for (const auto& [id, code] : results) {
        if (code == ReplyCodes::Ok) {
            database.execute(
                "INSERT INTO social_posts (name, network, text, picture) VALUES (?1, ?2, ?3, ?4)",
                {user->name, id, *text, withPicture ? "1" : "0"});
        }
    }
    bool allPosted = true;
    for (const auto& [id, code] : results) {
        allPosted = allPosted && code == ReplyCodes::Ok;
    }
    if (allPosted) {
        return {ReplyCodes::Ok, {}, {}};
    }
    ServiceReply reply{ReplyCodes::GenericError, {}, {}};
    for (size_t k = 0; k < results.size(); ++k) {
        reply.add("s_i" + std::to_string(k), ServiceReply::wireValue(results[k].first));
        reply.add("s_r" + std::to_string(k), std::to_string(results[k].second));
    }
    return reply;
}
}  // namespace Handlers
