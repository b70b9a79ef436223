/*
 * Decides from a fixed table, plus one name pattern, whether a field's value is scrambled.
 * ServiceServer asks twice per field: once to leave the value out of the log, once to unscramble
 * it. A secret field absent from both would therefore be logged and handed on as it arrived.
 */
#include "ScrambledFields.h"

#include <array>

namespace {
struct ActionFields {
    std::string_view action;
    std::string_view fields;  // names joined by blanks
};

// Every action that carries the user's password sends it as d.
constexpr std::array<ActionFields, 15> Table = {{
    {"aa", "d t"},
    {"e", "d"},
    {"g", "d p"},
    {"j", "d"},
    {"k", "d"},
    {"l", "d"},
    {"m", "d"},
    {"n", "d"},
    {"o", "d"},
    {"r", "d"},
    {"s", "d"},
    {"t", "d"},
    {"u", "d"},
    {"y", "d n"},
    {"z", "p"},
}};

// Compares whole names: "d t" yields "d", then "t", so a name that merely contains a listed letter
// does not match.
bool listed(std::string_view fields, std::string_view name) {
    size_t start = 0;
    while (start < fields.size()) {
        size_t end = fields.find(' ', start);
        if (end == std::string_view::npos) {
            end = fields.size();
        }
        if (fields.substr(start, end - start) == name) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// A social network's password travels as s[k][p].
bool isSocialPassword(std::string_view name) {
    // Seven is the length of "s[0][p]", so at least one digit is present and the substr calls stay
    // in range.
    if (name.size() < 7 || name.substr(0, 2) != "s[" || name.substr(name.size() - 4) != "][p]") {
        return false;
    }
    const std::string_view index = name.substr(2, name.size() - 6);
    for (const char c : index) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}
}  // namespace

namespace ScrambledFields {
bool isScrambled(std::string_view action, std::string_view name) {
    // The index varies, so these names cannot be table entries; other fields of s still go through
    // the table.
    if (action == "s" && isSocialPassword(name)) {
        return true;
    }
    for (const ActionFields& entry : Table) {
        if (entry.action == action) {
            return listed(entry.fields, name);
        }
    }
    return false;
}
}  // namespace ScrambledFields
