#pragma once

#include <QString>

#include <functional>

// Passwords of rows (accounts, social services) through the credential store: read with the
// three answers kept apart, written only when they are known, and moved out of an older
// database's password column without ever losing one.
class PasswordKeeper {
public:
    struct Loaded {
        QString password;
        bool unavailable = false;  // the store could not be read: password is not the stored one
    };

    // The password under key. A non-empty legacyColumn (a row of an earlier version) is
    // stored first; emptyColumn runs only once the store has taken it.
    static Loaded load(const QString& key, const QString& legacyColumn,
                       const std::function<void()>& emptyColumn);
    // Stores the password, unless it could not be read in the first place (the stored one is
    // then kept). Inside a transaction both wait for its commit and are dropped by a rollback.
    static void keep(const QString& key, const QString& password, bool unavailable);
    static void forget(const QString& key);

    // Tells the user once per run, through the alert queue, when the store is unavailable.
    static void installUnavailableNotice();
};
