/*
 * Draws digits into a grey pixel buffer and writes it out as a PNG without an image or compression
 * library. png() paints noise first and digits over it, puts a filter byte before each row, and
 * wraps the result in a zlib stream and PNG chunks. The lengths and checksums are computed from
 * the finished bytes, so each part must be complete before it is wrapped. base64() is separate and
 * turns any bytes into text.
 */
#include "CaptchaImage.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {
constexpr int Scale = 6;
constexpr int GlyphWidth = 3;
constexpr int GlyphHeight = 5;
constexpr int Margin = 8;

// Each digit as five rows of three pixels, the high bit on the left.
constexpr std::array<std::array<uint8_t, GlyphHeight>, 10> Glyphs = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// The CRC-32 that PNG uses, computed bit by bit. Inverting at both ends lets an earlier result be
// passed as crc to continue over more data.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the
            // polynomial is applied only when that bit is set.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the type and the data.
    // Readers reject a chunk that mixes these up.
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    putBigEndian(out, crc32(reinterpret_cast<const uint8_t*>(typed.data()), typed.size()));
}

// A zlib stream of stored (uncompressed) blocks: no compression library needed.
std::string zlibStored(const std::string& raw) {
    std::string out = "\x78\x01";
    size_t offset = 0;
    // The body runs at least once, so that even empty input gets the final block a stream must end
    // with.
    do {
        // A stored block has a 16-bit length, so longer data is split into several.
        const size_t length = std::min<size_t>(65535, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement: 6302 is 0x189E and is
        // written as 9E 18 61 E7.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    // The Adler-32 checksum of the raw bytes, which ends a zlib stream. Unlike the block lengths,
    // it is written high byte first.
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char c : raw) {
        a = (a + static_cast<uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}
}  // namespace

namespace CaptchaImage {
std::string png(std::string_view digits) {
    const int count = static_cast<int>(digits.size());
    // Each digit takes its three columns and an empty one. Five digits give 16 + 5 * 4 * 6 = 136
    // pixels, and the height is 16 + 5 * 6 = 46.
    const int width = Margin * 2 + count * (GlyphWidth + 1) * Scale;
    const int height = Margin * 2 + GlyphHeight * Scale;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0xD8);
    std::vector<uint8_t> noise(pixels.size());
    RAND_bytes(noise.data(), static_cast<int>(noise.size()));
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The ground stays between 0xC0 and 0xFF, far lighter than the 0x20 of the digits, so the
        // noise cannot hide them.
        pixels[i] = static_cast<uint8_t>(0xC0 + (noise[i] & 0x3F));
    }
    for (int k = 0; k < count; ++k) {
        const char c = digits[k];
        if (c < '0' || c > '9') {
            // The position is still used up, so the digits after it keep their places. The test
            // also keeps the glyph index within 0 to 9.
            continue;
        }
        const auto& glyph = Glyphs[c - '0'];
        // Each digit sits a little higher or lower, so the row is not a straight line.
        const int lift = (noise[k] % 5) - 2;
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                // The mask 4, 2, 1 picks the columns from the left: a row of 6 is binary 110 and
                // fills the first two.
                if (!(glyph[row] & (4 >> column))) {
                    continue;
                }
                for (int y = 0; y < Scale; ++y) {
                    for (int x = 0; x < Scale; ++x) {
                        const int px = Margin + (k * (GlyphWidth + 1) + column) * Scale + x;
                        const int py = Margin + lift + row * Scale + y;
                        // With a lift of -2 to 2, the rows run from 6 to 39 at most, inside the
                        // margin; the test matters if the sizes above change.
                        if (py >= 0 && py < height) {
                            pixels[static_cast<size_t>(py) * width + px] = 0x20;
                        }
                    }
                }
            }
        }
    }
    std::string raw;
    raw.reserve(static_cast<size_t>(width + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * width]), width);
    }
    std::string header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // The explicit length is needed because the text holds zero bytes, at which a plain conversion
    // would stop.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace

    std::string out = "\x89PNG\r\n\x1a\n";
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

std::string base64(std::string_view bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes count as zero and their places become "=" below. A lone "M" (0x4D) gives
        // the indexes 19 and 16, so "TQ==".
        const uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) |
                           (i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) << 8 : 0) |
                           (i + 2 < bytes.size() ? static_cast<uint8_t>(bytes[i + 2]) : 0);
        out.push_back(alphabet[(n >> 18) & 63]);
        out.push_back(alphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? alphabet[n & 63] : '=');
    }
    return out;
}
}  // namespace CaptchaImage
