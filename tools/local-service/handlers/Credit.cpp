#include <string>

#include "FormBody.h"
#include "Members.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "handlers/Handlers.h"

namespace {
ServiceReply withCredit(int code, long long hundredths) {
    ServiceReply reply{code, {}, {}};
    reply.add("s", Members::creditText(hundredths));
    return reply;
}
}  // namespace

namespace Handlers {
// Action j: e, d. The credit as a number (s) and as a text to show (t, percent-encoded).
ServiceReply credit(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const long long hundredths = Members::hundredths(user->credit).value_or(0);
    ServiceReply reply = withCredit(ReplyCodes::Ok, hundredths);
    // Worded as the client reads it: a label, ": ", the amount with a decimal comma, " euro".
    std::string amount = Members::creditText(hundredths);
    amount.replace(amount.find('.'), 1, ",");
    reply.add("t", FormBody::percentEncode("Your credit: " + amount + " euro"));
    return reply;
}

// Action k: e, d, m "1", s (the amount in hundredths), then u (the receiver's user name) or
// p (the receiver's number). Every answer carries the sender's credit in s.
ServiceReply creditTransfer(const ServiceRequest& request, ServiceDatabase& database) {
    const auto user = Members::signedIn(request, database);
    if (!user) {
        return {ReplyCodes::WrongUserOrPassword, {}, {}};
    }
    const long long balance = Members::hundredths(user->credit).value_or(0);
    const std::optional<int> amount = Members::decimal(request.value("s"));
    const std::string* mode = request.value("m");
    if (!amount || *amount <= 0 || !mode || *mode != "1") {
        return withCredit(ReplyCodes::WrongInput, balance);
    }
    std::optional<UserRecord> receiver;
    if (const std::string* name = request.value("u")) {
        receiver = Users::find(database, *name);
        if (!receiver) {
            return withCredit(ReplyCodes::CreditNotValidUsername, balance);
        }
    } else if (const std::string* number = request.value("p")) {
        receiver = Members::withNumber(database, *number);
        if (!receiver) {
            return withCredit(ReplyCodes::CreditNotValidPhone, balance);
        }
    } else {
        return withCredit(ReplyCodes::WrongInput, balance);
    }
    if (receiver->name == user->name) {
        return withCredit(ReplyCodes::CreditToYourself, balance);
    }
    if (balance < *amount) {
        return withCredit(ReplyCodes::CreditNotEnoughMoney, balance);
    }
    const long long received = Members::hundredths(receiver->credit).value_or(0);
    if (!database.execute("BEGIN")) {
        return withCredit(ReplyCodes::GenericError, balance);
    }
    if (!Members::setCredit(database, user->name, balance - *amount) ||
        !Members::setCredit(database, receiver->name, received + *amount) ||
        !database.execute("COMMIT")) {
        database.execute("ROLLBACK");
        return withCredit(ReplyCodes::GenericError, balance);
    }
    return withCredit(ReplyCodes::Ok, balance - *amount);
}
}  // namespace Handlers
