/*
 * Completes an account's name with its service's cost and asks AccountManager for today's message
 * count.
 */
#include "model/Account.h"

#include "managers/AccountManager.h"

void Account::setPassword(const QString& password) {
    m_password = password;
    m_passwordUnavailable = false;
}

QString Account::completeName() const {
    // setService accepts a null pointer, so a missing service counts as cost 0.
    return Service::completeName(m_name, m_service ? m_service->cost() : 0);
}

QString Account::completeNameWithoutPrefix() const {
    return Service::completeNameWithoutPrefix(m_name, m_service ? m_service->cost() : 0);
}

int Account::sentMessagesToday() const {
    return AccountManager::sentMessageTodayForAccount(m_aId);
}
