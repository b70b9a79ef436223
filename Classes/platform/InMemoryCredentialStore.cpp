/*
 * Keeps secrets in a hash behind an availability flag that each operation checks first, so what
 * was stored before an outage is still there when the store is made available again.
 */
#include "platform/InMemoryCredentialStore.h"

CredentialStore::Answer InMemoryCredentialStore::get(const QString& key) {
    if (!m_available) {
        reportUnavailable("the test store plays an unreachable one");
        return {Status::Unavailable, QString()};
    }
    const auto found = m_secrets.constFind(key);
    if (found == m_secrets.constEnd()) {
        return {Status::NotFound, QString()};
    }
    return {Status::Found, found.value()};
}

bool InMemoryCredentialStore::set(const QString& key, const QString& secret) {
    if (!m_available) {
        reportUnavailable("the test store plays an unreachable one");
        return false;
    }
    m_secrets.insert(key, secret);
    return true;
}

bool InMemoryCredentialStore::remove(const QString& key) {
    if (!m_available) {
        return false;
    }
    // Removing a key that was not stored also counts as success.
    m_secrets.remove(key);
    return true;
}
