#include "managers/PasswordKeeper.h"

#include "managers/AlertManager.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "storage/SQLite.h"

namespace {
std::shared_ptr<CredentialStore> store() {
    if (!CredentialStore::hasUnavailableNotifier()) {
        PasswordKeeper::installUnavailableNotice();
    }
    return CredentialStore::shared();
}
}  // namespace

PasswordKeeper::Loaded PasswordKeeper::load(const QString& key, const QString& legacyColumn,
                                            const std::function<void()>& emptyColumn) {
    if (!legacyColumn.isEmpty()) {
        // The column empties only after the store has the password; until then it stays the
        // one copy. Inside a transaction the move waits for its commit (see keep).
        SQLite::afterCommit([key, legacyColumn, emptyColumn] {
            if (store()->set(key, legacyColumn)) {
                if (emptyColumn) {
                    emptyColumn();
                }
            } else {
                Log::line(QString("The password of %1 stays where it was until a store takes it")
                              .arg(key));
            }
        });
        return {legacyColumn, false};
    }
    const CredentialStore::Answer answer = store()->get(key);
    if (answer.unavailable()) {
        return {QString(""), true};
    }
    return {answer.found() ? answer.secret : QString(""), false};
}

void PasswordKeeper::keep(const QString& key, const QString& password, bool unavailable) {
    if (unavailable) {
        return;
    }
    // The store may wait in the event loop: never while a transaction is open, where another
    // handler's transaction would nest in it and share its rollback.
    SQLite::afterCommit([key, password] { store()->set(key, password); });
}

void PasswordKeeper::forget(const QString& key) {
    SQLite::afterCommit([key] {
        if (!store()->remove(key)) {
            Log::line(QString("The password of %1 could not be removed from the store").arg(key));
        }
    });
}

void PasswordKeeper::installUnavailableNotice() {
    CredentialStore::setUnavailableNotifier([] {
        AlertManager::showWarningAlertWithText(qtTrId("CredentialStoreUnavailable"), nullptr);
    });
}
