/*
 * Builds an account in memory and hands it to AccountManager, whose result is returned unchanged.
 * An empty signature is not set, so the account keeps its initial one.
 */
#include "support/DefaultAccount.h"

#include <memory>

#include "managers/AccountManager.h"
#include "model/Account.h"
#include "model/ServiceId.h"

namespace TestSupport {
int saveDefaultAccount(const QString& signature) {
    auto account = std::make_shared<Account>();
    account->setName("Mine");
    account->setService(AccountManager::serviceWithId(ServiceIdStandard));
    account->setDefaultAccount(true);
    if (!signature.isEmpty()) {
        account->setSignature(signature);
    }
    return AccountManager::saveAccount(account);
}
}  // namespace TestSupport
