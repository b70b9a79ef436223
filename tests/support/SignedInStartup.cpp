/*
 * Answers the startup questions with fixed values instead of reading stored ones.
 */
#include "support/SignedInStartup.h"

#include "model/User.h"

int SignedInStartup::wizardStatus() {
    return 6;
}

void SignedInStartup::loadSavedUser() {
    User::getInstance()->setUsername(m_name);
    User::getInstance()->setPassword("pw-" + m_name);
}
