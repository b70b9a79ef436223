#pragma once

// One inbox download at a time in the process: two downloads in flight carry the same marker,
// and both replies would store the same messages. Every screen that downloads the inbox takes
// the guard first and gives it back when its reply or failure has arrived.
class InboxDownloadGuard {
public:
    // False, and nothing changes, while a download runs.
    static bool tryBegin();
    static void end();
    static bool isRunning();
};
