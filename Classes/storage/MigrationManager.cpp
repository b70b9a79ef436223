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

// One table in one transaction, by the columns both files have; false leaves the shipped rows.
bool copyTable(const QString& table) {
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
        return false;
    }
    if (shared.isEmpty()) {
        // Nothing in common: only an empty old table is handled.
        return oldRows == 0;
    }
    const QString columns = shared.join(", ");
    return SQLite::transaction([&] {
        return SQLite::writeQuery(QString("DELETE FROM main.%1").arg(table)) >= 0 &&
               SQLite::writeQuery(QString("INSERT INTO main.%1 (%2) SELECT %2 FROM olddb.%1")
                                      .arg(table, columns)) >= 0;
    });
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

bool MigrationManager::isNeeded() {
    const int build = intValue(MIRVO_BUILD_NUMBER);
    QString lastVersion = SettingsManager::readValueForKey(SettingsKeys::LastVersion);
    if (lastVersion.isEmpty()) {
        lastVersion = "100";
    }
    const int migrated = intValue(SettingsManager::readValueForKey(SettingsKeys::MigratedBuild));
    return intValue(lastVersion) < build && migrated < build;
}

bool MigrationManager::migrateFromPreviousVersion() {
    const QString path = SQLite::databasePath();
    const QString old = oldFilePath();
    SQLite::closeConnection();

    if (QFile::exists(old)) {
        // A file kept by an earlier run that could not carry everything over: never overwrite it.
        Log::line(QString("Migration skipped: %1 is still there").arg(old));
        return false;
    }
    if (!QFile::rename(path, old)) {
        Log::line(QString("Migration skipped: %1 cannot be moved").arg(path));
        return false;
    }
    QString problem = SQLite::copyIntoPlace(SQLite::shippedDatabasePath(), path);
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
        }
        return false;
    }

    bool everything = true;
    for (const QString& table : migratedTables()) {
        if (!tableExists(table)) {
            continue;
        }
        if (!copyTable(table)) {
            Log::line(QString("Migration: the table %1 could not be carried over").arg(table));
            everything = false;
        }
    }
    SQLite::deattachDB();

    // The settings may have come from the old file: read them afresh.
    SettingsManager::resetCache();
    SettingsManager::writeValue(MIRVO_BUILD_NUMBER, SettingsKeys::MigratedBuild);

    if (everything) {
        QFile::remove(old);
    } else {
        Log::line(QString("Migration: the old database is kept at %1").arg(old));
    }
    return everything;
}
