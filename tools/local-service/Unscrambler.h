#pragma once

#include <optional>
#include <string>
#include <string_view>

// The inverse of the client's request-field scrambler. A scrambled text is four random
// characters, the text's bytes, and four more random characters, each XORed with the key's
// byte at its position (modulo the key's length); the random characters are printable codes
// 32..124 before the XOR.
namespace Unscrambler {
// The text's bytes from the percent-decoded codes; nothing when they cannot be a scrambled
// text (fewer than eight codes, or padding that is not what the scrambler writes).
std::optional<std::string> unscramble(std::string_view codes, std::string_view key);
}  // namespace Unscrambler
