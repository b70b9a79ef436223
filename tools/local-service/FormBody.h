#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One name=value pair of a form-encoded body, both percent-decoded.
struct FormField {
    std::string name;
    std::string value;
};

namespace FormBody {
// The pairs of a form-encoded body in order; nothing when the body is not one: empty, a part
// without "=", an empty name, or a broken percent escape.
std::optional<std::vector<FormField>> parse(std::string_view body);

// Decodes "%XX" escapes and "+" as a blank; nothing when an escape is broken.
std::optional<std::string> percentDecode(std::string_view text);

// Escapes every byte but A-Z a-z 0-9 - . _ as "%XX".
std::string percentEncode(std::string_view text);

// The value of the first pair with that name.
const std::string* find(const std::vector<FormField>& fields, std::string_view name);
}  // namespace FormBody
