#pragma once

#include <QList>
#include <QString>

#include "model/Account.h"

// The rules of a change of the sending account in the composer, apart from the screen.
class AccountSwitchRules {
public:
    enum class Choice {
        SameAccount,  // nothing changes; focus goes back
        AskTooLong,   // the text is longer than the new service allows: ask first
        Apply,
    };

    // The text's plain length (not the special-character count) against the new maximum.
    static Choice choose(const AccountPtr& current, const AccountPtr& chosen, int textLength);
    // Only the service's own standard tier carries a picture.
    static bool keepsPicture(const AccountPtr& account);
    // "Change": the first maxLength - 1 units, never splitting a surrogate pair.
    static QString cutForAccount(const QString& text, int maxLength);
    // The account a special number of service 1 forces: the receiving account, or the current
    // one when there is no receiving account.
    static AccountPtr forcedAccount(const AccountPtr& current, const AccountPtr& receiving);
    // The picker's first row: the first account with the same id, else row 0.
    static int preselectedRow(const QList<AccountPtr>& accounts, const AccountPtr& account);
    static int serviceId(const AccountPtr& account);
    static int maxLength(const AccountPtr& account);
};
