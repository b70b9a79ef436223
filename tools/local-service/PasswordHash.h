#pragma once

#include <string>
#include <string_view>

// Passwords are kept as salted PBKDF2-SHA256 digests, never as they were typed.
namespace PasswordHash {
// "pbkdf2-sha256$ITERATIONS$SALT$DIGEST", salt and digest in hex.
std::string make(std::string_view password);
bool matches(std::string_view password, std::string_view stored);
}  // namespace PasswordHash
