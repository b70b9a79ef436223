/*
 * Looks users up by login or by number, and converts between the text forms of numbers and credit
 * and the values that code can compare or add. The conversions refuse malformed text instead of
 * reading part of it. Credit is worked out in whole hundredths, which avoids rounding, and goes
 * back to the database as text.
 */
#include "Members.h"

#include "ServiceDatabase.h"

namespace Members {
std::optional<UserRecord> signedIn(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* name = request.value("e");
    const std::string* password = request.value("d");
    if (!name || !password || name->empty()) {
        return std::nullopt;
    }
    return Users::authenticate(database, *name, *password);
}

// "+49123" and "0049123" both become "49123". Only one prefix is removed, and a blank or dash
// anywhere makes the result empty.
std::string plainNumber(std::string_view number) {
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    } else if (number.starts_with("00")) {
        number.remove_prefix(2);
    }
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    return std::string(number);
}

std::optional<UserRecord> withNumber(ServiceDatabase& database, std::string_view number) {
    const std::string wanted = plainNumber(number);
    if (wanted.empty()) {
        return std::nullopt;
    }
    // Stored numbers may be written with "+", "00" or neither, so each is normalised here instead
    // of being compared in SQL. This loads the users one by one until the first match.
    for (const auto& row : database.query("SELECT name FROM users WHERE number != ''")) {
        const auto user = Users::find(database, row.at("name"));
        if (user && plainNumber(user->number) == wanted) {
            return user;
        }
    }
    return std::nullopt;
}

std::optional<long long> hundredths(std::string_view credit) {
    if (credit.empty()) {
        return 0;
    }
    const size_t dot = credit.find('.');
    const std::string_view whole = credit.substr(0, dot);
    const std::string_view cents = dot == std::string_view::npos ? "" : credit.substr(dot + 1);
    // ".5" is refused, but "10." passes as 1000. Twelve digits times 100 stay well within a long
    // long, and the digit checks keep std::stoll from throwing.
    if (whole.empty() || whole.size() > 12 || cents.size() > 2 ||
        whole.find_first_not_of("0123456789") != std::string_view::npos ||
        cents.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    long long value = std::stoll(std::string(whole)) * 100;
    if (!cents.empty()) {
        // A single decimal is tenths: "10.5" gives 1000 + 5 * 10 = 1050, while "10.05" gives 1000
        // + 5 = 1005.
        value += std::stoll(std::string(cents)) * (cents.size() == 1 ? 10 : 1);
    }
    return value;
}

std::string creditText(long long hundredths) {
    const long long cents = hundredths % 100;
    // The padding keeps 1005 as "10.05" instead of "10.5", which would read back as 1050.
    return std::to_string(hundredths / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

size_t characters(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9
        // count as one character.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

std::optional<int> decimal(const std::string* text) {
    // A null pointer, as for a missing field, is accepted and gives nothing. Nine digits keep
    // std::stoi within range.
    if (!text || text->empty() || text->size() > 9 ||
        text->find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(*text);
}

bool setCredit(ServiceDatabase& database, const std::string& name, long long hundredths) {
    return database.execute("UPDATE users SET credit = ?1 WHERE name = ?2",
                            {creditText(hundredths), name});
}
}  // namespace Members
