#pragma once

class Response;

// What a request tells whoever answers it: the parsed reply, whatever its code, or that the
// connection failed. Neither comes after the request was cancelled.
class ResponseDelegate {
public:
    virtual ~ResponseDelegate() = default;
    virtual void requestSuccess(const Response& response) {}
    virtual void requestError() {}
};
