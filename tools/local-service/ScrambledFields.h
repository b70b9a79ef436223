#pragma once

#include <string_view>

// Which fields of a request arrive scrambled, by the request's action: the user's password d,
// the device token, the activation number and code, an account's and a social network's
// password. Their values are unscrambled before a handler sees them and never logged.
namespace ScrambledFields {
bool isScrambled(std::string_view action, std::string_view name);
}  // namespace ScrambledFields
