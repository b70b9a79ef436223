/*
 * Makes and checks salted password digests. make draws a new salt, derives the digest and joins
 * scheme, rounds, salt and digest into one text; matches splits that text, derives again with the
 * stored salt and rounds, and compares. Malformed stored text simply does not match, while a
 * failure of the crypto library throws.
 */
#include "PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {
constexpr std::string_view Scheme = "pbkdf2-sha256";
constexpr int Iterations = 60000;
// Read only by make. matches takes the rounds from the stored text, so changing this leaves
// existing digests usable.
int g_iterations = Iterations;
constexpr size_t SaltLength = 16;
constexpr size_t DigestLength = 32;

std::string toHex(const std::vector<unsigned char>& bytes) {
    // Lower case matters: fromHex reads no upper-case digits.
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char byte : bytes) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0x0F]);
    }
    return out;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> out;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char c = text[k];
            // "a3" gives 10, then 10 * 16 + 3 = 163.
            value *= 16;
            if (c >= '0' && c <= '9') {
                value += c - '0';
            } else if (c >= 'a' && c <= 'f') {
                value += c - 'a' + 10;
            } else {
                return std::nullopt;
            }
        }
        out.push_back(static_cast<unsigned char>(value));
    }
    return out;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt,
                                  int iterations) {
    std::vector<unsigned char> digest(DigestLength);
    // Throws on failure, because the digest would otherwise go on as the zeros it was created
    // with.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(digest.size()), digest.data()) != 1) {
        throw std::runtime_error("password digest failed");
    }
    return digest;
}

// Empty parts are kept, so "a$$b" yields three and the positions stay fixed for matches. The parts
// are views into the text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}
}  // namespace

namespace PasswordHash {
void useCheapDigests() {
    g_iterations = 1;
}

std::string make(std::string_view password) {
    std::vector<unsigned char> salt(SaltLength);
    // With a new salt each time, one password gives a different text on every call, so stored
    // texts cannot be compared with each other.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        throw std::runtime_error("no random bytes for a salt");
    }
    return std::string(Scheme) + "$" + std::to_string(g_iterations) + "$" + toHex(salt) + "$" +
           toHex(derive(password, salt, g_iterations));
}

bool matches(std::string_view password, std::string_view stored) {
    const std::vector<std::string_view> parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != Scheme) {
        return false;
    }
    int iterations = 0;
    for (const char c : parts[1]) {
        // The bound is tested before the next digit is added: the largest possible result is
        // 10,000,000 * 10 + 9 = 100,000,009, which fits in an int.
        if (c < '0' || c > '9' || iterations > 10'000'000) {
            return false;
        }
        iterations = iterations * 10 + (c - '0');
    }
    const auto salt = fromHex(parts[2]);
    const auto expected = fromHex(parts[3]);
    // An empty rounds part leaves 0 and is refused here. The length check is needed because the
    // comparison below reads DigestLength bytes from both sides.
    if (iterations <= 0 || !salt || !expected || expected->size() != DigestLength) {
        return false;
    }
    const std::vector<unsigned char> digest = derive(password, *salt, iterations);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not show how
    // much of the digest agreed.
    return CRYPTO_memcmp(digest.data(), expected->data(), DigestLength) == 0;
}
}  // namespace PasswordHash
