/*
 * Checks the four padding codes at each end, then XORs the codes between them with the key to get
 * the text back.
 */
#include "Unscrambler.h"

namespace {
constexpr size_t PaddingLength = 4;
constexpr int LowestPadding = 32;
constexpr int HighestPadding = 32 + 92;

unsigned char keyByte(std::string_view key, size_t position) {
    return static_cast<unsigned char>(key[position % key.size()]);
}

bool isPadding(std::string_view codes, std::string_view key, size_t position) {
    const int plain = static_cast<unsigned char>(codes[position]) ^ keyByte(key, position);
    return plain >= LowestPadding && plain <= HighestPadding;
}
}  // namespace

namespace Unscrambler {
std::optional<std::string> unscramble(std::string_view codes, std::string_view key) {
    // keyByte divides by the key's length, so an empty key has to stop here; the length check
    // keeps the subtraction below from wrapping.
    if (key.empty() || codes.size() < 2 * PaddingLength) {
        return std::nullopt;
    }
    // Ten codes hold a text of two, at positions 4 and 5; eight hold an empty text, which is still
    // a result.
    const size_t textLength = codes.size() - 2 * PaddingLength;
    for (size_t k = 0; k < PaddingLength; ++k) {
        if (!isPadding(codes, key, k) || !isPadding(codes, key, PaddingLength + textLength + k)) {
            return std::nullopt;
        }
    }
    std::string text(textLength, '\0');
    for (size_t j = 0; j < textLength; ++j) {
        const size_t position = PaddingLength + j;
        text[j] =
            static_cast<char>(static_cast<unsigned char>(codes[position]) ^ keyByte(key, position));
    }
    return text;
}
}  // namespace Unscrambler
