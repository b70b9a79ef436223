#pragma once

#include <string>

// One line per event on standard error; safe from every thread of the server.
namespace ServiceLog {
void line(const std::string& text);
}  // namespace ServiceLog
