/*
 * Answers from secrets and absences remembered in memory where it can, and asks the keyring
 * service only for the rest. get, set and remove each hand one asynchronous job to run, which
 * waits for it and sorts its end into done, not found or failed. A failure clears m_available,
 * which nothing here sets again; from then on set writes to m_inMemory and get reads only what is
 * remembered.
 */
#include "platform/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

#include "platform/Log.h"

// An empty probe is replaced by the real question to the bus, so m_lockProbe can be called without
// a check.
KeychainCredentialStore::KeychainCredentialStore(const QString& service, int timeoutMs,
                                                 LockProbe lockProbe)
    : m_service(service),
      m_timeoutMs(timeoutMs),
      m_lockProbe(lockProbe ? std::move(lockProbe) : LockProbe(defaultCollectionLocked)) {}

bool KeychainCredentialStore::defaultCollectionLocked() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.secrets",
                                                       "/org/freedesktop/secrets/aliases/default",
                                                       "org.freedesktop.DBus.Properties", "Get");
    call << QString("org.freedesktop.Secret.Collection") << QString("Locked");
    // Blocks for at most five seconds, apart from the store's own timeout. An error reply or
    // silence counts as not locked, and get then takes a missing entry at face value.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    // The Properties interface wraps the value in a variant of its own, hence the two steps to
    // reach the bool.
    return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
}

KeychainCredentialStore::Outcome KeychainCredentialStore::run(QKeychain::Job* job,
                                                              const QString& what,
                                                              const QString& key,
                                                              const Reader& reader) {
    // The job deletes itself after it finishes, so the reader, the error and its text must be
    // dealt with inside the finished handler; nothing below may touch the job.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);

    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString message;
    // The loop is the connection's context: a job that ends after the timeout reaches nothing.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        error = done->error();
        if (reader && error == QKeychain::NoError) {
            reader(done);
        }
        message = done->errorString();
        loop.quit();
    });
    // The loop is the timer's context too, so a timer still pending when the job ends early goes
    // away with the loop.
    QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish inside start(). Its quit() would then come before exec() and have no
    // effect, and the loop would run on until the timeout.
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!finished) {
        becomeUnavailable(QString("%1 of %2 timed out").arg(what, key));
        return Outcome::Failed;
    }
    if (error == QKeychain::NoError) {
        return Outcome::Done;
    }
    // A missing entry is an answer, not a fault of the service, so the store stays available.
    if (error == QKeychain::EntryNotFound) {
        return Outcome::NotFound;
    }
    becomeUnavailable(QString("%1 of %2 failed: %3").arg(what, key, message));
    return Outcome::Failed;
}

void KeychainCredentialStore::becomeUnavailable(const QString& why) {
    Log::line("Credential store: " + why);
    m_available = false;
    reportUnavailable(why);
}

CredentialStore::Answer KeychainCredentialStore::get(const QString& key) {
    // Both this lookup and the one for absent keys come before the availability check, so what was
    // learned before a failure still holds after it.
    if (const auto known = m_known.constFind(key); known != m_known.constEnd()) {
        return {Status::Found, known.value()};
    }
    // Rows without a password are read often (every message row, every cell): one question
    // to the service per key and run.
    if (m_absent.contains(key)) {
        return {Status::NotFound, QString()};
    }
    if (!m_available) {
        const auto kept = m_inMemory.constFind(key);
        return kept == m_inMemory.constEnd() ? Answer{Status::Unavailable, QString()}
                                             : Answer{Status::Found, kept.value()};
    }
    QString secret;
    const auto read = [&secret](QKeychain::Job* job) {
        secret = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
    };
    switch (run(new QKeychain::ReadPasswordJob(m_service), "reading", key, read)) {
        case Outcome::Done:
            m_known.insert(key, secret);
            return {Status::Found, secret};
        case Outcome::NotFound:
            // Asked only when an entry seems to be missing, so successful reads cost no extra
            // call. The key may enter m_absent only after this check: otherwise a password behind
            // a locked keyring would be reported as missing for the rest of the run.
            if (m_lockProbe()) {
                becomeUnavailable(QString("reading of %1: the keyring is locked").arg(key));
                return {Status::Unavailable, QString()};
            }
            m_absent.insert(key);
            return {Status::NotFound, QString()};
        case Outcome::Failed:
            break;
    }
    return {Status::Unavailable, QString()};
}

bool KeychainCredentialStore::set(const QString& key, const QString& secret) {
    // Needed whether or not the write succeeds: get looks in m_absent before m_inMemory and would
    // answer NotFound for a secret just set.
    m_absent.remove(key);
    if (m_available) {
        auto* job = new QKeychain::WritePasswordJob(m_service);
        job->setTextData(secret);
        if (run(job, "writing", key) == Outcome::Done) {
            m_known.insert(key, secret);
            return true;
        }
    }
    // An older value left here would win in get. With "a" known and the writing of "b" failing,
    // get would go on returning "a".
    m_known.remove(key);
    m_inMemory.insert(key, secret);
    return false;
}

bool KeychainCredentialStore::remove(const QString& key) {
    // Both copies are forgotten before the service is asked, so even a removal that returns false
    // leaves no remembered secret to answer with.
    m_known.remove(key);
    m_inMemory.remove(key);
    if (!m_available) {
        return false;
    }
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    const Outcome outcome = run(job, "removing", key);
    // NotFound passes as success, since the entry is gone either way.
    if (outcome == Outcome::Failed) {
        return false;
    }
    m_absent.insert(key);
    return true;
}
