/*
 * Splits a form-encoded body into decoded pairs and converts text to and from percent escapes.
 * parse cuts at the separators first and decodes each side afterwards, so an escaped "&" or "="
 * stays part of its name or value. One bad part rejects the whole body. find returns a pointer
 * into the caller's vector, valid only while that vector is alive and unchanged, or null when the
 * name is absent.
 */
#include "FormBody.h"

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}
}  // namespace

namespace FormBody {
std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must lie inside the text: for "%4", i is 0 and the size 2, so the escape
            // is refused before text[2] is read.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // "%4F" gives 4 * 16 + 15 = 79, the letter O.
            out.push_back(static_cast<char>(high * 16 + low));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string percentEncode(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, because a byte such as 0xC3 could be negative as a char and its shifted value
        // would index before the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0F]);
        }
    }
    return out;
}

std::optional<std::vector<FormField>> parse(std::string_view body) {
    if (body.empty()) {
        return std::nullopt;
    }
    std::vector<FormField> fields;
    size_t start = 0;
    // The bound includes the size so that a trailing "&" is seen: "a=1&" leaves an empty part at
    // position 4, which is refused. After a proper last part, start is size + 1 and the loop ends.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view part = body.substr(start, end - start);
        const size_t equals = part.find('=');
        // Only the first "=" separates, so "a=b=c" has the value "b=c". An empty value, as in
        // "a=", is allowed.
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;
        }
        auto name = percentDecode(part.substr(0, equals));
        auto value = percentDecode(part.substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        fields.push_back({std::move(*name), std::move(*value)});
        start = end + 1;
    }
    return fields;
}

const std::string* find(const std::vector<FormField>& fields, std::string_view name) {
    for (const FormField& field : fields) {
        if (field.name == name) {
            return &field.value;
        }
    }
    return nullptr;
}
}  // namespace FormBody
