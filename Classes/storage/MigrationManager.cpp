#include "storage/MigrationManager.h"

#include <QFile>

#include "MirvoBuildConfig.h"
#include "model/TextValue.h"
#include "platform/Log.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
QStringList columnsOf(const QString& schema, const QString& table) {
    // Names come from our fixed table list; the pragma cannot take a bound value.
    QStringList names;
    const SQLite::Rows rows = SQLite::read(QString("PRAGMA %1.table_info(%2)").arg(schema, table));
    for (const SQLite::Row& row : rows) {
        names.append(row.value("name"));
    }
    return names;
}

QString quoted(const QString& name) {
    return "\"" + QString(name).replace("\"", "\"\"") + "\"";
}

MigrationManager::FaultHook& faultHook() {
    static MigrationManager::FaultHook hook;
    return hook;
}

// True when a test has the migration die at this step, as a kill there would.
bool killedAt(const QString& step) {
    if (faultHook() && faultHook()(step)) {
        SQLite::closeConnection();
        return true;
    }
    return false;
}

// Marks this build as migrated; inside the transaction of the last carried table, so the
// marker is there exactly when every table is.
bool writeMarker() {
    return SQLite::writeQuery(
               "INSERT OR REPLACE INTO main.settings (name, value) VALUES ('migrated_build', ?1)",
               {QString(MIRVO_BUILD_NUMBER)}) >= 0;
}

enum class Copy { Done, Failed, Killed };

// One table in one transaction, by the columns both files have; a failure leaves the shipped
// rows. With withMarker the migration's marker is written in the same transaction.
Copy copyTable(const QString& table, bool withMarker) {
    const QStringList oldColumns = columnsOf("olddb", table);
    QStringList shared;
    for (const QString& column : columnsOf("main", table)) {
        if (oldColumns.contains(column, Qt::CaseInsensitive)) {
            shared.append(quoted(column));
        }
    }
    const SQLite::Rows count =
        SQLite::read(QString("SELECT count(*) AS n FROM olddb.%1").arg(table));
    const int oldRows = count.isEmpty() ? -1 : intValue(count.first().value("n"));
    if (oldRows < 0) {
        return Copy::Failed;
    }
    if (shared.isEmpty() && oldRows != 0) {
        // Nothing in common: only an empty old table is handled.
        return Copy::Failed;
    }
    const QString columns = shared.join(", ");
    bool killed = false;
    const bool copied = SQLite::transaction([&] {
        const bool written =
            shared.isEmpty() ||
            (SQLite::writeQuery(QString("DELETE FROM main.%1").arg(table)) >= 0 &&
             SQLite::writeQuery(
                 QString("INSERT INTO main.%1 (%2) SELECT %2 FROM olddb.%1").arg(table, columns)) >=
                 0);
        if (!written || (withMarker && !writeMarker())) {
            return false;
        }
        // A kill before the commit: nothing of this transaction stays.
        killed = faultHook() && faultHook()("carrying " + table);
        return !killed;
    });
    if (killed) {
        SQLite::closeConnection();
        return Copy::Killed;
    }
    return copied ? Copy::Done : Copy::Failed;
}
}  // namespace

const QStringList& MigrationManager::migratedTables() {
    static const QStringList tables = {
        "settings", "accounts", "contact_history", "contact_provider", "contacts", "messages",
        "pictures", "services", "social_services", "special_numbers",  "users"};
    return tables;
}

QString MigrationManager::oldFilePath() {
    return SQLite::databasePath() + ".tmp";
}

bool MigrationManager::tableExists(const QString& name) {
    const SQLite::Rows rows =
        SQLite::read("SELECT count(*) AS tot FROM olddb.sqlite_master WHERE name = ?1", {name});
    return !rows.isEmpty() && intValue(rows.first().value("tot")) > 0;
}

void MigrationManager::setFaultHook(FaultHook hook) {
    faultHook() = std::move(hook);
}

QString MigrationManager::runningFlagPath() {
    return SQLite::databasePath() + ".migrating";
}

bool MigrationManager::wasInterrupted() {
    return QFile::exists(runningFlagPath()) && QFile::exists(oldFilePath());
}

bool MigrationManager::isNeeded() {
    if (wasInterrupted()) {
        return true;
    }
    const int build = intValue(MIRVO_BUILD_NUMBER);
    QString lastVersion = SettingsManager::readValueForKey(SettingsKeys::LastVersion);
    if (lastVersion.isEmpty()) {
        lastVersion = "100";
    }
    const int migrated = intValue(SettingsManager::readValueForKey(SettingsKeys::MigratedBuild));
    const bool needed = intValue(lastVersion) < build && migrated < build;
    if (!needed && QFile::exists(runningFlagPath())) {
        // Left by a run that stopped after its last step: nothing is left to do.
        QFile::remove(runningFlagPath());
    }
    return needed;
}

bool MigrationManager::migrateFromPreviousVersion() {
    const QString path = SQLite::databasePath();
    const QString old = oldFilePath();
    const QString flag = runningFlagPath();
    SQLite::closeConnection();

    if (wasInterrupted()) {
        // A start after a crash in the middle: the old file holds the user's data and what is
        // in place is a shipped copy, perhaps half filled. Carry everything again into a fresh
        // copy.
        Log::line(QString("Migration: an interrupted migration runs again from %1").arg(old));
        QFile::remove(path);
    } else if (QFile::exists(old)) {
        // A file kept by an earlier run that could not carry everything over: never overwrite it.
        Log::line(QString("Migration skipped: %1 is still there").arg(old));
        return false;
    } else {
        // The flag goes first: from the move on, a crash is told apart from a finished run.
        QFile running(flag);
        if (!running.open(QIODevice::WriteOnly) || running.write(MIRVO_BUILD_NUMBER) < 0) {
            Log::line(QString("Migration skipped: %1 cannot be written").arg(flag));
            return false;
        }
        running.close();
        if (!QFile::rename(path, old)) {
            Log::line(QString("Migration skipped: %1 cannot be moved").arg(path));
            QFile::remove(flag);
            return false;
        }
        if (killedAt("moved")) {
            return false;
        }
    }
    QString problem = SQLite::copyIntoPlace(SQLite::shippedDatabasePath(), path);
    if (problem.isEmpty() && killedAt("copied")) {
        return false;
    }
    if (problem.isEmpty() && !SQLite::attachDB(old)) {
        problem = QString("%1 cannot be attached").arg(old);
    }
    if (!problem.isEmpty()) {
        Log::line(
            QString("Migration skipped: the shipped database cannot be copied (%1)").arg(problem));
        SQLite::closeConnection();
        QFile::remove(path);
        if (!QFile::rename(old, path)) {
            Log::line(QString("The old database stays at %1").arg(old));
        } else {
            QFile::remove(flag);
        }
        return false;
    }

    QStringList tables;
    for (const QString& table : migratedTables()) {
        if (tableExists(table)) {
            tables.append(table);
        }
    }
    bool everything = true;
    bool marked = false;
    for (const QString& table : tables) {
        const bool last = table == tables.last();
        const Copy copy = copyTable(table, last);
        if (copy == Copy::Killed) {
            return false;
        }
        if (copy == Copy::Failed) {
            Log::line(QString("Migration: the table %1 could not be carried over").arg(table));
            everything = false;
        }
        marked = last && copy == Copy::Done;
        if (killedAt("carried " + table)) {
            return false;
        }
    }
    if (!marked) {
        // The last table could not carry it: the marker goes alone.
        SQLite::transaction(writeMarker);
    }
    SQLite::deattachDB();
    // The settings may have come from the old file: read them afresh.
    SettingsManager::resetCache();
    if (killedAt("marked")) {
        return false;
    }

    if (everything) {
        QFile::remove(old);
    } else {
        Log::line(QString("Migration: the old database is kept at %1").arg(old));
    }
    if (killedAt("finished")) {
        return false;
    }
    QFile::remove(flag);
    return everything;
}
