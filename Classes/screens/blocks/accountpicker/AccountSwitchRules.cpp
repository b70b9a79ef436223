/*
 * Decides how an account change proceeds, which limit and picture rule apply and which row is
 * preselected, keeping no state of its own. An account that is null or has no service counts as
 * service id 0 and maximum 0.
 */
#include "screens/blocks/accountpicker/AccountSwitchRules.h"

#include <algorithm>

#include "model/ContactLike.h"
#include "model/ServiceId.h"

int AccountSwitchRules::serviceId(const AccountPtr& account) {
    return account && account->service() ? account->service()->sId() : 0;
}

int AccountSwitchRules::maxLength(const AccountPtr& account) {
    return account && account->service() ? account->service()->maxLength() : 0;
}

AccountSwitchRules::Choice AccountSwitchRules::choose(const AccountPtr& current,
                                                      const AccountPtr& chosen, int textLength) {
    // No chosen account counts as no change. Ids are compared, not pointers, so two objects for
    // one account are the same.
    if (!chosen || (current && current->aId() == chosen->aId())) {
        return Choice::SameAccount;
    }
    // A text that just fits needs no question: with a maximum of 160, 160 units are applied and
    // 161 ask. With a maximum of 0, any text that is not empty asks.
    return textLength > maxLength(chosen) ? Choice::AskTooLong : Choice::Apply;
}

bool AccountSwitchRules::keepsPicture(const AccountPtr& account) {
    return serviceId(account) == ServiceIdStandard;
}

QString AccountSwitchRules::cutForAccount(const QString& text, int maxLength) {
    // A maximum of 160 keeps at most 159 units; a maximum of 0 would give -1, which is raised to
    // 0.
    return ContactLike::cut(text, std::max(0, maxLength - 1));
}

AccountPtr AccountSwitchRules::forcedAccount(const AccountPtr& current,
                                             const AccountPtr& receiving) {
    return receiving ? receiving : current;
}

int AccountSwitchRules::preselectedRow(const QList<AccountPtr>& accounts,
                                       const AccountPtr& account) {
    if (account) {
        for (int row = 0; row < accounts.size(); ++row) {
            if (accounts.at(row) && accounts.at(row)->aId() == account->aId()) {
                return row;
            }
        }
    }
    return 0;
}
