/*
 * Writes and flushes each line under one mutex, so threads' lines do not mix.
 */
#include "ServiceLog.h"

#include <cstdio>
#include <mutex>

namespace ServiceLog {
void line(const std::string& text) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}
}  // namespace ServiceLog
