#pragma once

#include <optional>
#include <string>

// The plain pages the client opens in its browser page: the general conditions and the privacy
// terms, in English and Italian.
namespace ServicePages {
// The HTML of the page at the path, or nothing for an unknown path.
std::optional<std::string> page(const std::string& path);
}  // namespace ServicePages
