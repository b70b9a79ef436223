#include "Members.h"
#include "PushDelivery.h"
#include "ReplyCodes.h"
#include "ServiceCatalogue.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action t: e, d. How received messages are announced: o (the free number), s (the classic
// number), n (0 ring, 1 push) and per number p_n<k> (without "+"), p_a<k> (retries) and
// p_s<k> (1 active, 0 not). Until the user sets numbers, the user's own number is listed.
ServiceReply notificationStatus(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const auto settings =
        database.queryOne("SELECT type FROM notification_settings WHERE name = ?1", {user->name});
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    reply.add("o", ServiceCatalogue::freeNumber());
    reply.add("s", ServiceCatalogue::classicNumber());
    reply.add("n", settings ? settings->at("type") : "1");
    auto numbers = database.query(
        "SELECT number, retry, state FROM notification_numbers WHERE name = ?1 ORDER BY position",
        {user->name});
    if (numbers.empty() && !Members::plainNumber(user->number).empty()) {
        numbers.push_back(
            {{"number", Members::plainNumber(user->number)}, {"retry", "1"}, {"state", "1"}});
    }
    for (size_t k = 0; k < numbers.size(); ++k) {
        const std::string index = std::to_string(k);
        reply.add("p_n" + index, numbers[k].at("number"));
        reply.add("p_a" + index, ServiceReply::wireValue(numbers[k].at("retry")));
        reply.add("p_s" + index, numbers[k].at("state"));
    }
    return reply;
}

// Action u: e, d, s, o, then p[k][n], p[k][a], p[k][s] per number, and n (the type). The
// numbers replace the ones kept before.
ServiceReply notificationSettings(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const std::string* type = request.value("n");
    if (!type || (*type != "0" && *type != "1")) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    std::vector<std::vector<std::string>> numbers;
    for (int k = 0;; ++k) {
        const std::string prefix = "p[" + std::to_string(k) + "]";
        const std::string* number = request.value(prefix + "[n]");
        if (!number) {
            break;
        }
        const std::string plain = Members::plainNumber(*number);
        if (plain.empty()) {
            return {ReplyCodes::WrongInput, {}, {}};
        }
        const std::string* retry = request.value(prefix + "[a]");
        const std::string* state = request.value(prefix + "[s]");
        numbers.push_back({user->name, std::to_string(k), plain, retry ? *retry : "",
                           state && *state == "0" ? "0" : "1"});
    }
    bool ok = database.execute("BEGIN") &&
              database.execute(
                  "INSERT INTO notification_settings (name, type) VALUES (?1, ?2)"
                  " ON CONFLICT(name) DO UPDATE SET type = ?2",
                  {user->name, *type}) &&
              database.execute("DELETE FROM notification_numbers WHERE name = ?1", {user->name});
    for (const auto& values : numbers) {
        ok = ok && database.execute(
                       "INSERT INTO notification_numbers (name, position, number,"
                       " retry, state) VALUES (?1, ?2, ?3, ?4, ?5)",
                       values);
    }
    if (!ok || !database.execute("COMMIT")) {
        database.execute("ROLLBACK");
        return {ReplyCodes::GenericError, {}, {}};
    }
    return {ReplyCodes::Ok, {}, {}};
}

// Action aa: e, d, t (the device token: 64 lower-case hexadecimal digits). Messages for the
// user are announced to that device from now on.
ServiceReply deviceToken(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const std::string* token = request.value("t");
    if (!token || token->size() != 64 ||
        token->find_first_not_of("0123456789abcdef") != std::string::npos) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    if (!PushDelivery::saveToken(database, user->name, *token)) {
        return {ReplyCodes::GenericError, {}, {}};
    }
    return {ReplyCodes::Ok, {}, {}};
}
}  // namespace Handlers
