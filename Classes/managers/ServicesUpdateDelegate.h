#pragma once

// What the service-list update reports.
class ServicesUpdateDelegate {
public:
    virtual ~ServicesUpdateDelegate() = default;
    // A reply 20 has been stored completely.
    virtual void servicesUpdateSuccess() {}
    // The reply's code when it is not 20 (nothing changed), 0 when the connection failed, or
    // the negative result of a database write that failed (the old catalogue stays).
    virtual void servicesUpdateError(int code) {}
};
