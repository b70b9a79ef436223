#pragma once

#include <string>
#include <string_view>

// Passwords are kept as salted PBKDF2-SHA256 digests, never as they were typed.
namespace PasswordHash {
// "pbkdf2-sha256$ITERATIONS$SALT$DIGEST", salt and digest in hex.
std::string make(std::string_view password);
bool matches(std::string_view password, std::string_view stored);
// Digests made from now on take one round instead of 60,000: for benchmarks only, so that the
// service's digest does not hide the client's own cost. Never for a service with real users.
void useCheapDigests();
}  // namespace PasswordHash
