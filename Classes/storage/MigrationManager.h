#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Carries the data of an earlier version's database file into a fresh copy of the shipped one.
// Nothing is lost on the way: a step that fails puts the old file back, a table that cannot be
// copied keeps the shipped rows, and the old file is kept until every table is across. A run cut
// off in the middle is run again from the old file at the next start.
class MigrationManager {
public:
    // The tables carried over, in this order. The others (contact_cache, contact_abrecords,
    // account_history, viral_popups) start again from the shipped file.
    static const QStringList& migratedTables();

    // YES when the attached old file has the table.
    static bool tableExists(const QString& name);

    // While both "last_version" and "migrated_build" are below this build, or when a migration
    // was cut off (by a crash or a kill) before it finished. A flag left by a run that had
    // done everything is removed.
    static bool isNeeded();
    // A migration started and never finished: its flag file and the old file are both there.
    static bool wasInterrupted();

    // True when the migration ran through and the old data is in the new file.
    static bool migrateFromPreviousVersion();

    static QString oldFilePath();
    // Present from just before the old file is moved aside until the migration has finished.
    static QString runningFlagPath();

    // For tests: asked at each step ("moved", "copied", "carrying <table>" before the table's
    // commit, "carried <table>", "marked", "finished"); true makes the migration stop there
    // as a kill would, leaving the files as they are.
    using FaultHook = std::function<bool(const QString& step)>;
    static void setFaultHook(FaultHook hook);
};
