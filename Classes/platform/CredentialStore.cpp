/*
 * Holds the process's store, the notifier and a flag that limits the unavailability report to one.
 * shared() creates the keychain store when none is set; reportUnavailable() logs first and then
 * calls the notifier, if there is one.
 */
#include "platform/CredentialStore.h"

#include "platform/KeychainCredentialStore.h"
#include "platform/Log.h"

namespace {
std::shared_ptr<CredentialStore>& current() {
    static std::shared_ptr<CredentialStore> store;
    return store;
}

CredentialStore::Notifier& notifier() {
    static CredentialStore::Notifier callback;
    return callback;
}

bool& reported() {
    static bool done = false;
    return done;
}
}  // namespace

std::shared_ptr<CredentialStore> CredentialStore::shared() {
    if (!current()) {
        current() = std::make_shared<KeychainCredentialStore>();
    }
    return current();
}

void CredentialStore::setShared(std::shared_ptr<CredentialStore> store) {
    current() = std::move(store);
    // A newly set store may report again, even when the previous one already did.
    reported() = false;
}

void CredentialStore::setUnavailableNotifier(Notifier callback) {
    notifier() = std::move(callback);
}

bool CredentialStore::hasUnavailableNotifier() {
    return bool(notifier());
}

void CredentialStore::reportUnavailable(const QString& why) {
    if (reported()) {
        return;
    }
    // Set before logging and notifying, so a report raised from inside the notifier returns at
    // once.
    reported() = true;
    Log::line(QString("No credential store is available (%1): passwords are kept in memory "
                      "until the program ends")
                  .arg(why));
    if (notifier()) {
        notifier()();
    }
}
