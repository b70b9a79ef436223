#pragma once

#include <QString>

#include "model/Account.h"

// The texts that name a sending account: in the composer's account row and in the picker.
// Operator-site accounts (service ids from 10) add the count of messages sent today.
class AccountLabels {
public:
    // The complete name with every "SMS" removed and both ends trimmed, + " (n)".
    static QString rowName(const Account& account);
    // The complete name without prefix, + " (n)".
    static QString pickerName(const Account& account);

    // Both rules with the count given (no database read).
    static QString rowName(const Account& account, int sentToday);
    static QString pickerName(const Account& account, int sentToday);

private:
    static bool showsCount(const Account& account);
};
