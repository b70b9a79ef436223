#pragma once

#include <string_view>

// What the service accepts as a user name, an e-mail address and a mobile number.
namespace AccountChecks {
constexpr size_t ShortestName = 3;
// 3 to 32 letters, digits, ".", "_" or "-" (the length is checked apart, for its own code).
bool isValidName(std::string_view name);
// One "@" with text before it and a domain with an inner "." after it, no blanks.
bool isValidEmail(std::string_view email);
// 8 to 15 digits with the country code, as the client formats numbers.
bool isValidNumber(std::string_view number);
}  // namespace AccountChecks
