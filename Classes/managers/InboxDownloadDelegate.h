#pragma once

class Response;

// What the inbox download reports.
class InboxDownloadDelegate {
public:
    virtual ~InboxDownloadDelegate() = default;
    // Code 20: the reply, for MirvoInManager to read.
    virtual void requestSuccess(const Response& response) {}
    // Any other code, 0 for a failed connection, ResponseCodes::PasswordWithheld when the
    // password could not be read and nothing went out.
    virtual void messageError(int code) {}
};
