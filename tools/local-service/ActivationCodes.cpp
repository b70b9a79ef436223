/*
 * Keeps a user's pending code in the activation_codes table, together with the number it went to
 * and the counts of sends and wrong tries. send() writes the row and then logs the text; confirm()
 * compares a typed code with it and deletes it after a match or too many misses. Both limits
 * depend on these stored counts, so they hold across requests.
 */
#include "ActivationCodes.h"

#include <openssl/rand.h>

#include "ReplyCodes.h"
#include "ServiceDatabase.h"
#include "ServiceLog.h"

namespace {
constexpr int CodeDigits = 6;

std::optional<std::string> newCode() {
    std::string code;
    while (code.size() < CodeDigits) {
        unsigned char byte = 0;
        // Without random bytes there is no code at all, rather than a predictable one.
        if (RAND_bytes(&byte, 1) != 1) {
            return std::nullopt;
        }
        // 250 is a multiple of 10: every digit equally likely.
        if (byte < 250) {
            code.push_back(static_cast<char>('0' + byte % 10));
        }
    }
    return code;
}

// Reads the leading digits and stops at the first other character: "12a" gives 12 and an empty
// text 0. It never throws, but does not check for overflow; the counts stored here stay at 5 or
// below.
int intOf(const std::string& text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

namespace ActivationCodes {
Outcome send(ServiceDatabase& database, const std::string& name, const std::string& number) {
    const auto pending =
        database.queryOne("SELECT sent FROM activation_codes WHERE name = ?1", {name});
    const int sent = pending ? intOf(pending->at("sent")) : 0;
    // With 4 sends stored, a fifth code goes out and 5 is stored; the next request ends here and
    // the last code stays valid.
    if (sent >= MostSends) {
        return {ReplyCodes::ActivationCodeLimitReached, {}};
    }
    const std::optional<std::string> code = newCode();
    if (!code) {
        return {ReplyCodes::WrongInput, {}};
    }
    const std::string text = "Mirvo activation code: " + *code;
    // The text stands for an SMS to the phone, outside the client: never in the service inbox,
    // which the client downloads (the code may become the password).
    const bool stored = database.execute(
        "REPLACE INTO activation_codes (name, number, code, sent, tries)"
        " VALUES (?1, ?2, ?3, ?4, 0)",
        {name, number, *code, std::to_string(sent + 1)});
    // Nothing is texted until the code is stored, or the user could receive one that confirm()
    // does not know.
    if (!stored) {
        ServiceLog::line("activation: the code could not be stored: " + database.lastError());
        return {ReplyCodes::WrongInput, {}};
    }
    ServiceLog::line("sms to " + number + ": " + text);
    return {ReplyCodes::Ok, number};
}

Outcome confirm(ServiceDatabase& database, const std::string& name, const std::string& code) {
    const auto pending = database.queryOne(
        "SELECT number, code, tries FROM activation_codes WHERE name = ?1", {name});
    if (!pending) {
        return {ReplyCodes::NoActivationCode, {}};
    }
    if (code.empty() || pending->at("code") != code) {
        const int tries = intOf(pending->at("tries")) + 1;
        // The first four wrong codes only raise the count. The fifth deletes the row, so even the
        // right code then gets NoActivationCode.
        if (tries >= MostTries) {
            database.execute("DELETE FROM activation_codes WHERE name = ?1", {name});
        } else {
            database.execute("UPDATE activation_codes SET tries = ?2 WHERE name = ?1",
                             {name, std::to_string(tries)});
        }
        return {ReplyCodes::ActivationCodeWrong, {}};
    }
    // The send count goes with the row, so a later send() counts from 0 again.
    database.execute("DELETE FROM activation_codes WHERE name = ?1", {name});
    return {ReplyCodes::Ok, pending->at("number")};
}

std::optional<std::string> pending(ServiceDatabase& database, const std::string& name) {
    const auto row = database.queryOne("SELECT code FROM activation_codes WHERE name = ?1", {name});
    if (!row) {
        return std::nullopt;
    }
    return row->at("code");
}
}  // namespace ActivationCodes
