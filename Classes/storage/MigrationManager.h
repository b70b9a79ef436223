#pragma once

#include <QString>
#include <QStringList>

// Carries the data of an earlier version's database file into a fresh copy of the shipped one.
// Nothing is lost on the way: a step that fails puts the old file back, a table that cannot be
// copied keeps the shipped rows, and the old file is kept until every table is across.
class MigrationManager {
public:
    // The tables carried over, in this order. The others (contact_cache, contact_abrecords,
    // account_history, viral_popups) start again from the shipped file.
    static const QStringList& migratedTables();

    // YES when the attached old file has the table.
    static bool tableExists(const QString& name);

    // While both "last_version" and "migrated_build" are below this build.
    static bool isNeeded();

    // True when the migration ran through and the old data is in the new file.
    static bool migrateFromPreviousVersion();

    static QString oldFilePath();
};
