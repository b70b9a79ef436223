/*
 * Checks the form of account data by length and characters alone, with no look at stored users.
 * Letters and digits are compared as ASCII ranges, so the locale has no influence.
 */
#include "AccountChecks.h"

namespace {
bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

namespace AccountChecks {
bool isValidName(std::string_view name) {
    if (name.size() < ShortestName || name.size() > 32) {
        return false;
    }
    for (const char c : name) {
        if (!isAsciiAlnum(c) && c != '.' && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

bool isValidEmail(std::string_view email) {
    if (email.size() < 5 || email.size() > 254) {
        return false;
    }
    const size_t at = email.find('@');
    if (at == 0 || at == std::string_view::npos ||
        email.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    for (const char c : email) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as blanks.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            return false;
        }
    }
    const std::string_view domain = email.substr(at + 1);
    const size_t dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && domain.back() != '.';
}

bool isValidNumber(std::string_view number) {
    if (number.size() < 8 || number.size() > 15) {
        return false;
    }
    for (const char c : number) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}
}  // namespace AccountChecks
