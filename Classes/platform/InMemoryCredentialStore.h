#pragma once

#include <QHash>

#include "platform/CredentialStore.h"

// Passwords in memory only: the store of the tests, which can also play an unreachable one.
class InMemoryCredentialStore : public CredentialStore {
public:
    Answer get(const QString& key) override;
    bool set(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

    // While unavailable, reads answer Unavailable and writes are refused, with the notice of
    // an unreachable store once per run.
    void setAvailable(bool available) { m_available = available; }
    bool contains(const QString& key) const { return m_secrets.contains(key); }
    QHash<QString, QString> secrets() const { return m_secrets; }

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
};
