/*
 * Dispatches a control request on its "op" field and turns the result into an Outcome whose text
 * tells the caller what happened. The helpers reduce missing fields to empty text and malformed
 * numbers to nothing, so that the operations can refuse bad input before they change any state.
 * Scripted replies go to the ReplyScript passed in; the other operations work on the database.
 */
#include "ControlEndpoint.h"

#include <optional>

#include "ActivationCodes.h"
#include "Captchas.h"
#include "ControlDelivery.h"
#include "ReplyScript.h"
#include "ServiceDatabase.h"
#include "Users.h"

namespace {
// The longest delay a script may ask for, so that a typo cannot hang a test for ever.
constexpr int LongestDelayMs = 600'000;

// Makes a missing field look like an empty one. Where the difference counts, as for password,
// code, delay and picture, the callers ask FormBody::find themselves.
std::string valueOr(const std::vector<FormField>& fields, const char* name) {
    const std::string* value = FormBody::find(fields, name);
    return value ? *value : std::string();
}

// A whole non-negative decimal number up to the limit, or nothing.
std::optional<int> number(const std::string& text, int limit) {
    // Nine digits at most keep the sum below within a 32-bit int: 999,999,999 fits, while ten
    // digits might not. Leading zeros count as digits too, so "0000000005" is refused.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // "600" builds up as 6, 60, 600.
        value = value * 10 + (c - '0');
    }
    if (value > limit) {
        return std::nullopt;
    }
    return value;
}

ControlEndpoint::Outcome addUser(const std::vector<FormField>& fields, ServiceDatabase& database) {
    // Only "0" leaves the user unactivated; a missing or empty field means activated. Any text
    // besides "0" and "1" also sets the flag in the record, but is refused before the record is
    // saved.
    const std::string activated = valueOr(fields, "activated");
    const UserRecord user{valueOr(fields, "name"),
                          valueOr(fields, "number"),
                          valueOr(fields, "credit"),
                          valueOr(fields, "free_sms"),
                          {},
                          activated != "0"};
    // Looked up directly so that a missing password is told from an empty one: only the missing
    // one is refused here.
    const std::string* password = FormBody::find(fields, "password");
    if (user.name.empty() || !password) {
        return {false, "add-user needs a name and a password"};
    }
    if (!activated.empty() && activated != "0" && activated != "1") {
        return {false, "add-user: activated must be 0 or 1"};
    }
    if (!Users::save(database, user, *password)) {
        return {false, "add-user failed: " + database.lastError()};
    }
    return {true, "added user " + user.name};
}

// Builds one ScriptedReply from the optional fields. A field that is absent keeps the default of
// ScriptedReply, while one that is present but malformed refuses the whole script.
ControlEndpoint::Outcome script(const std::vector<FormField>& fields, ReplyScript& script) {
    const std::string action = valueOr(fields, "action");
    if (action.empty()) {
        return {false, "script needs an action"};
    }
    ScriptedReply reply;
    // The code stays unset when the field is absent, which differs from code 0. An empty field,
    // "abc" and "1000" are all refused.
    if (const std::string* code = FormBody::find(fields, "code")) {
        reply.code = number(*code, 999);
        if (!reply.code) {
            return {false, "script: code must be a number up to 999"};
        }
    }
    reply.fields = valueOr(fields, "fields");
    if (const std::string* delay = FormBody::find(fields, "delay")) {
        // 600000 passes and 600001 does not; 0 is accepted and means no delay.
        const auto value = number(*delay, LongestDelayMs);
        if (!value) {
            return {false, "script: delay must be milliseconds up to 600000"};
        }
        reply.delayMs = *value;
    }
    const std::string cut = valueOr(fields, "cut");
    if (!cut.empty() && cut != "0" && cut != "1") {
        return {false, "script: cut must be 0 or 1"};
    }
    reply.cut = cut == "1";
    // Comes after every check, so a refused request leaves the scripted replies as they were.
    script.push(action, reply);
    // The code is tested for presence, so code 0 is still reported, whereas a delay of 0 is left
    // out. The parentheses are needed because + binds tighter than ?:.
    return {true, "scripted the next reply to " + action +
                      (reply.code ? " (code " + std::to_string(*reply.code) + ")" : "") +
                      (reply.delayMs ? ", delay " + std::to_string(reply.delayMs) + " ms" : "") +
                      (reply.cut ? ", cut" : "")};
}
ControlEndpoint::Outcome socialFail(const std::vector<FormField>& fields,
                                    ServiceDatabase& database) {
    // Both fields are required: valueOr gives empty text for a missing one, and number refuses
    // that. Parsing also normalises what is stored, so network "007" is written as 7.
    const auto network = number(valueOr(fields, "network"), 999'999);
    const auto code = number(valueOr(fields, "code"), 999);
    if (!network || !code) {
        return {false, "social-fail needs a network id and a code up to 999"};
    }
    if (!database.execute("INSERT OR REPLACE INTO social_failures (network, code) VALUES (?1, ?2)",
                          {std::to_string(*network), std::to_string(*code)})) {
        return {false, "social-fail: " + database.lastError()};
    }
    return {true, "the next social post fails for network " + std::to_string(*network)};
}

// Lists the posts in the order of their ids, each line ended by a newline. Without any posts the
// result is still a success, with an empty text.
ControlEndpoint::Outcome socialPosts(ServiceDatabase& database) {
    std::string lines;
    for (const auto& row :
         database.query("SELECT name, network, picture, text FROM social_posts ORDER BY id")) {
        lines += row.at("name") + "\t" + row.at("network") + "\t" + row.at("picture") + "\t" +
                 row.at("text") + "\n";
    }
    return {true, lines};
}
}  // namespace

namespace ControlEndpoint {
// Compares the op exactly, case included. A request without an op ends in the last return, as an
// unknown op with an empty name.
Outcome handle(const std::vector<FormField>& fields, ServiceDatabase& database,
               ReplyScript& replies) {
    const std::string op = valueOr(fields, "op");
    if (op == "add-user") {
        return addUser(fields, database);
    }
    if (op == "script") {
        return script(fields, replies);
    }
    if (op == "captcha") {
        // Both branches name Outcome because a bare braced list cannot be an operand of ?:.
        return Captchas::arm(database) ? Outcome{true, "the next send gets a captcha"}
                                       : Outcome{false, "captcha: " + database.lastError()};
    }
    if (op == "captcha-answer") {
        const auto answer = Captchas::answer(database, valueOr(fields, "session"));
        return answer ? Outcome{true, *answer} : Outcome{false, "captcha-answer: no such session"};
    }
    if (op == "activation-code") {
        const auto code = ActivationCodes::pending(database, valueOr(fields, "name"));
        return code ? Outcome{true, *code} : Outcome{false, "activation-code: none pending"};
    }
    if (op == "invite-limit") {
        const auto max = number(valueOr(fields, "max"), 1'000'000);
        const std::string name = valueOr(fields, "name");
        // !max asks whether a number was read, not whether it is zero, so a limit of 0 is
        // accepted.
        if (name.empty() || !max) {
            return {false, "invite-limit needs a name and a max"};
        }
        if (!database.execute("INSERT OR REPLACE INTO invite_limits (name, max) VALUES (?1, ?2)",
                              {name, std::to_string(*max)})) {
            return {false, "invite-limit failed: " + database.lastError()};
        }
        return {true, "invite limit of " + name + " is " + std::to_string(*max)};
    }
    if (op == "social-fail") {
        return socialFail(fields, database);
    }
    if (op == "social-posts") {
        return socialPosts(database);
    }
    if (op == "deliver") {
        return ControlDelivery::deliver(fields, database);
    }
    return {false, "unknown op \"" + op + "\""};
}
}  // namespace ControlEndpoint
