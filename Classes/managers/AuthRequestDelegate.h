#pragma once

class Response;

// What the sender-authorisation request tells whoever started it.
class AuthRequestDelegate {
public:
    virtual ~AuthRequestDelegate() = default;
    virtual void authRequestSuccess(const Response& response) {}
    // The reply's code.
    virtual void authRequestError(int code) {}
};
