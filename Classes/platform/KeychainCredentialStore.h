#pragma once

#include <QHash>
#include <QSet>

#include <functional>

#include "platform/CredentialStore.h"

namespace QKeychain {
class Job;
}

// The Secret Service through QtKeychain, its insecure fallback off. The jobs are asynchronous
// but the program reads passwords where it needs them, so each call waits for its job in a
// local event loop that takes no user input, bounded by a timeout. The first error or timeout
// makes the store unavailable for the rest of the run: later calls answer from memory at once
// instead of waiting again, and what is set is kept in memory only. The timeout is long enough
// for the user to answer the desktop's prompt to unlock a locked keyring; a missing bus or
// service answers at once with an error. A locked keyring whose unlock prompt cannot be shown or
// is dismissed answers a read as "no entry": such an answer counts only once the keyring is
// known to be unlocked, and a locked one makes the store unavailable as a missing one does.
class KeychainCredentialStore : public CredentialStore {
public:
    // True when the keyring the entries live in is locked.
    using LockProbe = std::function<bool()>;

    explicit KeychainCredentialStore(const QString& service = "mirvo", int timeoutMs = 30000,
                                     LockProbe lockProbe = {});

    // Asks the Secret Service over the session bus whether its default collection is locked;
    // false when there is no answer (then the store's own calls fail on their own).
    static bool defaultCollectionLocked();

    Answer get(const QString& key) override;
    bool set(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

    bool available() const { return m_available; }

private:
    enum class Outcome { Done, NotFound, Failed };
    using Reader = std::function<void(QKeychain::Job*)>;
    // Runs the job to its end or the timeout (reader sees a job that ended well, never one that
    // ends later); what failed is logged without any secret.
    Outcome run(QKeychain::Job* job, const QString& what, const QString& key,
                const Reader& reader = {});
    void becomeUnavailable(const QString& why);

    QString m_service;
    int m_timeoutMs;
    LockProbe m_lockProbe;
    bool m_available = true;
    QHash<QString, QString> m_known;     // read or written this run
    QSet<QString> m_absent;              // known to have no entry this run
    QHash<QString, QString> m_inMemory;  // set while unavailable
};
