#pragma once

#include <string_view>

namespace TextChecks {
// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates.
bool isUtf8(std::string_view text);
}  // namespace TextChecks
