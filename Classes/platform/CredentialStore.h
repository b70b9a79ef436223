#pragma once

#include <QString>

#include <functional>
#include <memory>

// The protected store of passwords, by key. A read tells three answers apart, so that nothing
// takes an unreachable store for an empty password. There is no plaintext fallback: when no
// store answers, what is set lives in memory for the run.
class CredentialStore {
public:
    enum class Status { Found, NotFound, Unavailable };
    struct Answer {
        Status status = Status::Unavailable;
        QString secret;  // empty unless found
        bool found() const { return status == Status::Found; }
        bool unavailable() const { return status == Status::Unavailable; }
    };
    // Called once per run when the store is found to be unavailable, so that the user can be
    // told that passwords are kept only until the program ends.
    using Notifier = std::function<void()>;

    virtual ~CredentialStore() = default;
    virtual Answer get(const QString& key) = 0;
    // True when the store has taken the secret; false when it could only be kept in memory.
    virtual bool set(const QString& key, const QString& secret) = 0;
    // True when the store no longer holds the key (also when it never did).
    virtual bool remove(const QString& key) = 0;

    // The keys of the three kinds of password.
    static QString userKey() { return "mirvo_password"; }
    static QString accountKey(int accountId) { return "account/" + QString::number(accountId); }
    static QString socialKey(int socialId) { return "social/" + QString::number(socialId); }

    // The process's store: the Secret Service unless set otherwise (tests set an in-memory one).
    static std::shared_ptr<CredentialStore> shared();
    static void setShared(std::shared_ptr<CredentialStore> store);

    static void setUnavailableNotifier(Notifier notifier);
    static bool hasUnavailableNotifier();

protected:
    // Logs and notifies the first time in the run; later calls do nothing.
    static void reportUnavailable(const QString& why);
};
