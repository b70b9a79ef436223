#pragma once

class Response;

// What a request tells whoever answers it: the parsed reply, whatever its code, that the
// connection failed, or that the request was withheld (never sent: a password it needs could
// not be read). None comes after the request was cancelled.
class ResponseDelegate {
public:
    virtual ~ResponseDelegate() = default;
    virtual void requestSuccess(const Response& response) {}
    virtual void requestError() {}
    // Whoever has nothing of its own to say about it ends the waiting as for a failure.
    virtual void requestWithheld() { requestError(); }
};
