/*
 * Converts bytes to Base64 text and back, and tests how a byte array begins or ends. The encoder
 * packs three bytes into a 24-bit group and writes it as four 6-bit indexes into kAlphabet. The
 * decoder reverses this with a table built at compile time from the same alphabet, so the two
 * directions always agree.
 */
#include "model/NSDataAdditions.h"

#include <array>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps an ASCII code to its 6-bit value, with -1 for characters outside the alphabet. An index
// must be below 128.
constexpr std::array<int, 128> decodingTable() {
    std::array<int, 128> table{};
    for (int& value : table) {
        value = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}
}  // namespace

QString NSDataAdditions::base64EncodingWithLineLength(const QByteArray& data, unsigned lineLength) {
    QByteArray out;
    // Four characters for each started group of three: 5 bytes give (5 + 2) / 3 * 4 = 8. The part
    // for line breaks is an estimate.
    out.reserve((data.size() + 2) / 3 * 4 + (lineLength ? data.size() / lineLength + 2 : 0));
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    unsigned onLine = 0;
    for (qsizetype i = 0; i < size; i += 3) {
        const qsizetype left = size - i;
        // Missing bytes count as 0. The single byte 0x4D makes the group 0x4D0000, indexes 19 and
        // 16, and so "TQ==".
        const unsigned group = (unsigned(bytes[i]) << 16) |
                               (left > 1 ? unsigned(bytes[i + 1]) << 8 : 0u) |
                               (left > 2 ? unsigned(bytes[i + 2]) : 0u);
        out.append(kAlphabet[(group >> 18) & 63]);
        out.append(kAlphabet[(group >> 12) & 63]);
        out.append(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
        out.append(left > 2 ? kAlphabet[group & 63] : '=');
        if (lineLength > 0) {
            onLine += 4;
            // Tested after whole groups only: a length of 10 breaks after 12 characters. A last
            // group that fills the line is followed by a break too.
            if (onLine >= lineLength) {
                out.append('\n');
                onLine = 0;
            }
        }
    }
    return QString::fromLatin1(out);
}

QString NSDataAdditions::base64Encoding(const QByteArray& data) {
    return base64EncodingWithLineLength(data, 0);
}

QByteArray NSDataAdditions::dataWithBase64EncodedString(const QString& text) {
    static constexpr std::array<int, 128> table = decodingTable();
    // Checked for the whole text first, because the codes index a table of 128 entries below.
    for (const QChar c : text) {
        if (c.unicode() > 127) {
            return QByteArray();
        }
    }
    QByteArray out;
    out.reserve(text.size() / 4 * 3 + 3);
    int values[4];
    int count = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == '=') {
            // 1 or 2 values give one byte, 3 give two.
            if (count >= 1) {
                // For "TQ==" the values 19 and 16 give 76 | 1 = 77, the byte 0x4D again.
                out.append(char((values[0] << 2) | (count > 1 ? values[1] >> 4 : 0)));
            }
            if (count == 3) {
                out.append(char(((values[1] & 15) << 4) | (values[2] >> 2)));
            }
            return out;
        }
        const int value = table[code];
        if (value < 0) {
            continue;
        }
        values[count++] = value;
        if (count == 4) {
            out.append(char((values[0] << 2) | (values[1] >> 4)));
            out.append(char(((values[1] & 15) << 4) | (values[2] >> 2)));
            out.append(char(((values[2] & 3) << 6) | values[3]));
            count = 0;
        }
    }
    return out;
}

bool NSDataAdditions::hasPrefixBytes(const QByteArray& data, const char* bytes, qsizetype length) {
    // An empty or null prefix is refused here, whereas startsWith() would accept an empty one.
    return bytes && length > 0 && length <= data.size() &&
           data.startsWith(QByteArrayView(bytes, length));
}

bool NSDataAdditions::hasSuffixBytes(const QByteArray& data, const char* bytes, qsizetype length) {
    return bytes && length > 0 && length <= data.size() &&
           data.endsWith(QByteArrayView(bytes, length));
}

bool NSDataAdditions::hasPrefix(const QByteArray& data, const QByteArray& prefix) {
    return hasPrefixBytes(data, prefix.constData(), prefix.size());
}

bool NSDataAdditions::hasSuffix(const QByteArray& data, const QByteArray& suffix) {
    return hasSuffixBytes(data, suffix.constData(), suffix.size());
}
