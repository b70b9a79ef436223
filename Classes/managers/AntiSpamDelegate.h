#pragma once

class Response;

// What the anti-spam filter request reports.
class AntiSpamDelegate {
public:
    virtual ~AntiSpamDelegate() = default;
    // Every reply, whatever its code.
    virtual void antiSpamResponse(const Response& response) {}
    // The connection failed or the request was withheld for an unreadable password (a warning
    // is already queued): only ends the waiting.
    virtual void antiSpamRequestFailed() {}
};
