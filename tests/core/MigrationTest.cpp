/*
 * Runs the migration of an earlier version's database against real files and checks what is left
 * afterwards. A fixture is installed at the database path, MigrationManager carries its rows into
 * the shipped file, and the results are read back with plain SQL. The open connection, the
 * settings cache, the bundle path and the fault hook are shared by the whole process, so a test
 * that sets the hook or the path clears it again before it goes on. The fault hook is called with
 * the name of each step and stops the migration there when it returns true.
 */
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
// Puts an earlier version's file where the database lives.
void installOldFile(const QString& fixture) {
    // The old file must be in place before initDatabase, so that this file is opened instead of
    // the shipped one being copied. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    TestSupport::noDatabase();
    ASSERT_TRUE(TestSupport::makeDatabase(SQLite::databasePath(),
                                          TestSupport::readFixture("migration/" + fixture)));
    ASSERT_TRUE(SQLite::initDatabase().ok);
}

// A count(*) that runs gives exactly one row, even for an empty table, so -1 means that the query
// gave no result. That keeps an expected 0 from passing on a table that does not exist. Both
// arguments are pasted into the SQL unescaped, so pass literals only; the default "1" matches
// every row.
int count(const QString& table, const QString& where = "1") {
    const SQLite::Rows rows =
        SQLite::read(QString("SELECT count(*) AS n FROM %1 WHERE %2").arg(table, where));
    return rows.isEmpty() ? -1 : rows.first().value("n").toInt();
}

// Reads the table directly and not through SettingsManager, so a cached value cannot hide what the
// file holds. A missing row gives a null string, which isEmpty() does not tell from an empty
// value.
QString setting(const QString& name) {
    const SQLite::Rows rows = SQLite::read("SELECT value FROM settings WHERE name = ?1", {name});
    return rows.isEmpty() ? QString() : rows.first().value("value");
}
}  // namespace

TEST(Migration, CarriesEveryOldRowAndKeepsShippedTablesTheOldFileLacks) {
    installOldFile("old_without_social.sql");
    // Without this check a fixture that is no longer taken for an old file would make the rest
    // meaningless.
    ASSERT_TRUE(MigrationManager::isNeeded());

    EXPECT_TRUE(MigrationManager::migrateFromPreviousVersion());

    EXPECT_EQ(setting("wizard_status"), "6");
    EXPECT_EQ(setting("mirvo_username"), "anna");
    EXPECT_EQ(count("messages"), 2);
    const SQLite::Rows message = SQLite::read("SELECT * FROM messages WHERE id = 1");
    ASSERT_EQ(message.size(), 1);
    // The apostrophe and the accented letter would show a copy that breaks on quoting or on the
    // encoding.
    EXPECT_EQ(message.first().value("content"), "ciao, com'è?");
    // The date is compared as text: its offset must come over unchanged, not converted to another
    // zone.
    EXPECT_EQ(message.first().value("date"), "2009-05-01 10:00:00 +0200");
    EXPECT_EQ(count("pictures"), 1);
    EXPECT_EQ(count("contacts"), 2);
    EXPECT_EQ(count("accounts"), 2);
    EXPECT_EQ(count("services"), 2);
    EXPECT_EQ(count("contact_history"), 1);
    EXPECT_EQ(count("contact_provider", "provider_id = 2"), 1);
    EXPECT_EQ(count("special_numbers"), 1);
    EXPECT_EQ(count("users"), 1);
    // The old file has no social networks: the shipped ones stay.
    EXPECT_EQ(count("social_services", "id = 100"), 1);
    // These start again from the shipped file.
    EXPECT_EQ(count("account_history"), 0);
    EXPECT_EQ(count("contact_cache"), 0);
    EXPECT_EQ(count("contact_abrecords"), 0);
    EXPECT_GT(count("viral_popups"), 0);

    EXPECT_FALSE(QFileInfo::exists(MigrationManager::oldFilePath()));
    // Once is enough: the next start does not migrate again.
    EXPECT_EQ(SettingsManager::readValueForKey("migrated_build"), "2421");
    EXPECT_FALSE(MigrationManager::isNeeded());
}

// Every row of old_without_social.sql, as the migrated file holds it.
void expectEveryOldRow(const std::string& where) {
    // Uses EXPECT throughout, so one run lists every table that differs; the text in where names
    // the step that was being tested.
    EXPECT_EQ(setting("wizard_status"), "6") << where;
    EXPECT_EQ(setting("mirvo_username"), "anna") << where;
    EXPECT_EQ(count("messages"), 2) << where;
    EXPECT_EQ(count("pictures"), 1) << where;
    EXPECT_EQ(count("contacts"), 2) << where;
    EXPECT_EQ(count("accounts"), 2) << where;
    EXPECT_EQ(count("services"), 2) << where;
    EXPECT_EQ(count("contact_history"), 1) << where;
    EXPECT_EQ(count("contact_provider", "provider_id = 2"), 1) << where;
    EXPECT_EQ(count("special_numbers"), 1) << where;
    EXPECT_EQ(count("users"), 1) << where;
    EXPECT_EQ(count("social_services", "id = 100"), 1) << where;
    // The marker is checked together with the rows, because a marker without the rows would stop
    // any later attempt to carry them.
    EXPECT_EQ(setting("migrated_build"), "2421") << where;
}

// A start as the client makes one: the file opened (or copied), then the migration if needed.
void start() {
    // The connection and the cached settings belong to the run that was cut short. Both are
    // dropped before the file is opened again, as a new process would have neither.
    SQLite::closeConnection();
    SettingsManager::resetCache();
    ASSERT_TRUE(SQLite::initDatabase().ok);
    // The result is not checked here; callers look at the rows and files that are left.
    if (MigrationManager::isNeeded()) {
        MigrationManager::migrateFromPreviousVersion();
    }
}

// A first, undisturbed run records the names of the steps. The loop then installs the old file
// again for each name, stops the migration there and lets start() finish it. A step added to the
// migration is therefore covered without a change here.
TEST(Migration, AMigrationKilledAtAnyStepIsFinishedByTheNextStart) {
    QStringList steps;
    installOldFile("old_without_social.sql");
    MigrationManager::setFaultHook([&steps](const QString& step) {
        steps.append(step);
        return false;
    });
    ASSERT_TRUE(MigrationManager::migrateFromPreviousVersion());
    // The hook holds a reference to a local list, so it must not stay installed after its run.
    MigrationManager::setFaultHook({});
    // Guards the loop below: with no recorded steps it would pass without testing anything. The
    // three names stand for the move of the old file, the copying of a table and the end.
    ASSERT_TRUE(steps.contains("moved"));
    ASSERT_TRUE(steps.contains("carrying messages"));
    ASSERT_TRUE(steps.contains("finished"));

    for (const QString& killStep : steps) {
        const std::string where = killStep.toStdString();
        installOldFile("old_without_social.sql");
        // Returning true at the chosen step makes the migration give up there, hence the expected
        // false below. The name is captured by value, so the hook does not depend on the loop
        // variable.
        MigrationManager::setFaultHook(
            [killStep](const QString& step) { return step == killStep; });
        LogCapture log;
        EXPECT_FALSE(MigrationManager::migrateFromPreviousVersion()) << where;
        // Must come before start(), or the repeated migration would stop at the same step again.
        MigrationManager::setFaultHook({});

        start();
        expectEveryOldRow(where);
        // Holds for every step, the last one included: neither the old file nor the running flag
        // may survive the next start.
        EXPECT_FALSE(QFileInfo::exists(MigrationManager::oldFilePath())) << where;
        EXPECT_FALSE(QFileInfo::exists(MigrationManager::runningFlagPath())) << where;
        // And the start after that changes nothing.
        start();
        EXPECT_FALSE(MigrationManager::isNeeded()) << where;
        expectEveryOldRow(where);
    }
}

// Collects one character per carried table, "-" while the marker is absent and "M" once it is
// there. With four tables the string must be "---M". A marker that came earlier would make a
// migration cut short look complete.
TEST(Migration, TheMarkerComesWithTheLastCarriedTable) {
    installOldFile("old_without_social.sql");
    QString markerWhileCarrying;
    MigrationManager::setFaultHook([&markerWhileCarrying](const QString& step) {
        if (step.startsWith("carried ")) {
            markerWhileCarrying += setting("migrated_build").isEmpty() ? "-" : "M";
        }
        return false;
    });
    EXPECT_TRUE(MigrationManager::migrateFromPreviousVersion());
    MigrationManager::setFaultHook({});
    // Absent after each table but the last (the shipped marker goes with the old settings).
    ASSERT_FALSE(markerWhileCarrying.isEmpty());
    EXPECT_EQ(markerWhileCarrying, QString(markerWhileCarrying.size() - 1, '-') + "M");
}

TEST(Migration, AnExtraColumnDoesNotCostTheRows) {
    installOldFile("old_settings_extra_column.sql");
    LogCapture log;
    EXPECT_TRUE(MigrationManager::migrateFromPreviousVersion());

    EXPECT_EQ(setting("wizard_status"), "6");
    EXPECT_EQ(setting("default_country_code"), "0039");
    EXPECT_EQ(count("messages", "id = 5"), 1);
    const SQLite::Rows twitter = SQLite::read("SELECT * FROM social_services WHERE id = 100");
    ASSERT_EQ(twitter.size(), 1);
    // A value from the old row shows that the row itself was carried, since the shipped table has
    // an id 100 too.
    EXPECT_EQ(twitter.first().value("username"), "anna_tw");
    // Tables the old file lacks keep their shipped rows.
    EXPECT_EQ(count("services", "id = 4"), 1);
}

TEST(Migration, AFailedCopyOfTheShippedFileKeepsTheOldData) {
    installOldFile("old_without_social.sql");
    // With no such folder the shipped file cannot be copied, which makes the migration fail after
    // the old data was at risk.
    Folders::setBundleResourcesPath("/nonexistent/mirvo-bundle");
    LogCapture log;
    EXPECT_FALSE(MigrationManager::migrateFromPreviousVersion());
    // Cleared before the checks, because later tests need the shipped file again.
    Folders::setBundleResourcesPath(QString());

    // The old file is back at the database path. The rows in account_history and contact_cache
    // prove it, as a completed migration leaves both tables empty.
    EXPECT_FALSE(QFileInfo::exists(MigrationManager::oldFilePath()));
    EXPECT_EQ(setting("wizard_status"), "6");
    EXPECT_EQ(count("messages"), 2);
    EXPECT_EQ(count("account_history"), 1);
    EXPECT_EQ(count("contact_cache"), 1);
    EXPECT_FALSE(log.lines().isEmpty());
    // Nothing was recorded as done: the next start tries again.
    EXPECT_TRUE(MigrationManager::isNeeded());
}

TEST(Migration, ATableThatCannotBeCopiedKeepsShippedRowsAndTheOldFile) {
    installOldFile("old_without_social.sql");
    // Two pictures for one message cannot go into a table that holds one per message.
    ASSERT_GE(SQLite::writeQuery("INSERT INTO pictures VALUES (2, 1, 'AAAA')"), 0);
    LogCapture log;
    EXPECT_FALSE(MigrationManager::migrateFromPreviousVersion());

    // Neither of the two pictures is kept: a table is carried as a whole or not at all, while the
    // other tables still come over.
    EXPECT_EQ(count("pictures"), 0);
    EXPECT_EQ(count("messages"), 2);
    EXPECT_TRUE(QFileInfo::exists(MigrationManager::oldFilePath()));
    EXPECT_TRUE(log.contains("pictures"));
    // The false result does not ask for another try. The migration counts as done, and the kept
    // old file is the only place that still holds the pictures.
    EXPECT_FALSE(MigrationManager::isNeeded());
    // A later run never overwrites the kept file.
    EXPECT_FALSE(MigrationManager::migrateFromPreviousVersion());
    EXPECT_TRUE(QFileInfo::exists(MigrationManager::oldFilePath()));
    EXPECT_EQ(count("messages"), 2);
}

// Either value is enough to rule a migration out once it reaches 2421: "2500" alone does, and so
// does a migrated build of "2421" without a version. "100" with "2000" stays below on both counts,
// and "abc" is treated like a missing version.
TEST(Migration, IsNeededByVersionAndMigratedBuild) {
    struct Case {
        const char* lastVersion;  // nullptr: no row
        const char* migratedBuild;
        bool needed;
    };
    const Case cases[] = {
        {nullptr, nullptr, true}, {"", nullptr, true},      {"2100", nullptr, true},
        {"2421", nullptr, false}, {"2500", nullptr, false}, {nullptr, "2421", false},
        {"100", "2000", true},    {"abc", nullptr, true},
    };
    for (const Case& c : cases) {
        TestSupport::freshDatabase();
        // The shipped file brings settings of its own, which would decide the result in place of
        // the case's values.
        SQLite::writeQuery("DELETE FROM settings");
        if (c.lastVersion) {
            SettingsManager::writeValue(c.lastVersion, "last_version");
        }
        if (c.migratedBuild) {
            SettingsManager::writeValue(c.migratedBuild, "migrated_build");
        }
        EXPECT_EQ(MigrationManager::isNeeded(), c.needed)
            << (c.lastVersion ? c.lastVersion : "none") << " / "
            << (c.migratedBuild ? c.migratedBuild : "none");
    }
}

// The shipped database must pass as up to date by itself, or the first start would try to migrate
// it.
TEST(Migration, AFreshInstallNeedsNone) {
    TestSupport::freshDatabase();
    EXPECT_FALSE(MigrationManager::isNeeded());
}
