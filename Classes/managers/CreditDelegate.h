#pragma once

#include <QString>

// What the credit and credit-transfer requests report.
class CreditDelegate {
public:
    virtual ~CreditDelegate() = default;
    // The credit as the service words it, for any reply to the credit request.
    virtual void creditValue(const QString& credit) {}
    // A transfer was made; the credit left.
    virtual void creditMoveSuccessWithRemaining(double remaining) {}
    // A transfer was refused with the code; the credit the reply names.
    virtual void creditMoveError(int code, double credit) {}
    // The connection failed (a warning is already queued): only ends the waiting.
    virtual void creditRequestFailed() {}
    // Not sent: the user's password could not be read. Nothing is queued; the waiting ends.
    virtual void creditRequestWithheld() {}
};
