/*
 * Keeps one flag for the whole process, without locking, so its callers must share a thread.
 */
#include "screens/main/InboxDownloadGuard.h"

namespace {
bool g_running = false;
}

bool InboxDownloadGuard::tryBegin() {
    if (g_running) {
        return false;
    }
    g_running = true;
    return true;
}

void InboxDownloadGuard::end() {
    g_running = false;
}

bool InboxDownloadGuard::isRunning() {
    return g_running;
}
