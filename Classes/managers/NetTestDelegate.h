#pragma once

// What the connection test reports.
class NetTestDelegate {
public:
    virtual ~NetTestDelegate() = default;
    // The service answered 21.
    virtual void testSuccess() {}
    // Any other answer, or the connection failed.
    virtual void testError() {}
};
