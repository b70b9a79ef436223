#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace {
// Whether a field name is "n[K][p]" for a whole number K.
bool isNumberField(const std::string& name) {
    if (name.size() < 7 || name.compare(0, 2, "n[") != 0 ||
        name.compare(name.size() - 4, 4, "][p]") != 0) {
        return false;
    }
    for (std::size_t i = 2; i < name.size() - 4; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    return true;
}

// A made-up operator id by the mobile prefix of Italian numbers; 1 (unknown) for the rest.
int operatorOf(const std::string& number) {
    if (number.size() < 5 || number.compare(0, 2, "39") != 0 || number[2] != '3') {
        return 1;
    }
    switch (number[3]) {
        case '2':
            return 4;
        case '3':
            return 2;
        case '4':
            return 3;
        case '8':
        case '9':
            return 5;
        default:
            return 1;
    }
}
}  // namespace

namespace Handlers {
// Action n: e, d, then for each number of the address book n[K][p] (and the names n[K][n] and
// n[K][s], which the service does not need). The reply has, in the order of the numbers,
// s_ (1 when a user of the service has the number) and o_ (its operator id).
ServiceReply addressBookAnalysis(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    ServiceReply reply{ReplyCodes::Ok, {}, {}};
    for (const FormField& field : request.fields) {
        if (!isNumberField(field.name)) {
            continue;
        }
        const std::string number = Members::plainNumber(field.value);
        const bool member = !number.empty() && Members::withNumber(database, number).has_value();
        reply.add("s_", member ? "1" : "0");
        reply.add("o_", std::to_string(operatorOf(number)));
    }
    return reply;
}
}  // namespace Handlers
