#pragma once

class Response;

// What the inbox download reports.
class InboxDownloadDelegate {
public:
    virtual ~InboxDownloadDelegate() = default;
    // Code 20: the reply, for MirvoInManager to read.
    virtual void requestSuccess(const Response& response) {}
    // Any other code, and 0 for a failed connection.
    virtual void messageError(int code) {}
};
