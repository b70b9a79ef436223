// The contacts' copy of their messages' dates: added after the migration step, only to a file
// that needs no migration, with a fill that finds each message by an index; a migrated file of
// an earlier version gets its dates from the migration's copy.
#include <gtest/gtest.h>

#include "storage/ContactDates.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
int count(const QString& statement) {
    const SQLite::Rows rows = SQLite::read(statement);
    return rows.isEmpty() ? -1 : rows.first().value("n").toInt();
}

// Every contact carries exactly its message's date.
void expectEveryContactDated(int contacts) {
    EXPECT_EQ(count("SELECT count(*) AS n FROM contacts"), contacts);
    EXPECT_EQ(count("SELECT count(*) AS n FROM contacts c JOIN messages m ON m.id = c.message_id "
                    "WHERE c.date IS m.date AND c.date IS NOT NULL"),
              contacts);
}

void installFile(const QString& sql) {
    TestSupport::noDatabase();
    SettingsManager::resetCache();
    ASSERT_TRUE(TestSupport::makeDatabase(SQLite::databasePath(), sql));
    ASSERT_TRUE(SQLite::initDatabase().ok);
}
}  // namespace

TEST(ContactDates, AMigratedEarlierFileGetsEveryDateFromTheMigration) {
    installFile(TestSupport::readFixture("migration/old_without_social.sql"));
    // The start before the migration leaves the earlier file as it is.
    EXPECT_TRUE(ContactDates::missing());
    ASSERT_TRUE(MigrationManager::isNeeded());
    EXPECT_TRUE(ContactDates::addWhereMissing());
    EXPECT_TRUE(ContactDates::missing()) << "a file the migration still has to carry is left alone";

    ASSERT_TRUE(MigrationManager::migrateFromPreviousVersion());
    EXPECT_FALSE(ContactDates::missing());
    EXPECT_TRUE(ContactDates::addWhereMissing());
    expectEveryContactDated(2);
}

// Files that need no migration and lack the column: one whose message ids are the table's key
// (as the build before made them), one whose ids are no key (as earlier versions made them).
TEST(ContactDates, TheFillFindsEachMessageByAnIndexAndDatesEveryContact) {
    struct Case {
        const char* what;
        const char* messages;
    } cases[] = {
        {"ids as the key",
         "CREATE TABLE messages (id INTEGER PRIMARY KEY, content TEXT, date TEXT, "
         "account_id INTEGER, type INTEGER, read INTEGER DEFAULT 0);"},
        {"ids without a key",
         "CREATE TABLE messages (id INTEGER, content TEXT, date TEXT, account_id INTEGER, "
         "type INTEGER, read INTEGER);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString sql = "BEGIN;" + QString::fromLatin1(c.messages) +
                      "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT);"
                      "INSERT INTO settings VALUES ('migrated_build', '2421');"
                      "CREATE TABLE contacts (message_id INTEGER, screen_name TEXT, "
                      "phone_number TEXT);"
                      "CREATE INDEX contacts_by_number ON contacts (phone_number, message_id);";
        for (int id = 1; id <= 300; ++id) {
            sql += QString(
                       "INSERT INTO messages VALUES (%1, 'text', '2026-01-01 10:%2:00 +0000', "
                       "1, 1, 1);"
                       "INSERT INTO contacts VALUES (%1, 'Anna', '39333%3');")
                       .arg(id)
                       .arg(id % 60, 2, 10, QChar('0'))
                       .arg(1000000 + id % 7);
        }
        installFile(sql + "COMMIT;");
        ASSERT_FALSE(MigrationManager::isNeeded());
        ASSERT_TRUE(ContactDates::missing());

        const QStringList plan = ContactDates::fillPlan();
        ASSERT_FALSE(plan.isEmpty());
        const QString steps = plan.join(" | ");
        EXPECT_TRUE(steps.contains("SEARCH messages USING INTEGER PRIMARY KEY") ||
                    steps.contains("SEARCH messages USING INDEX") ||
                    steps.contains("SEARCH messages USING COVERING INDEX"))
            << steps.toStdString();
        EXPECT_FALSE(steps.contains("SCAN messages")) << steps.toStdString();
        EXPECT_TRUE(ContactDates::missing()) << "the plan writes nothing";

        ASSERT_TRUE(ContactDates::addWhereMissing());
        EXPECT_FALSE(ContactDates::missing());
        expectEveryContactDated(300);
        EXPECT_EQ(count("SELECT count(*) AS n FROM sqlite_master WHERE name = "
                        "'contact_dates_fill'"),
                  0)
            << "the fill's own index goes with it";
        // And the triggers keep the dates of what comes next.
        ASSERT_GE(SQLite::writeQuery("INSERT INTO contacts (message_id, screen_name, "
                                     "phone_number) VALUES (301, 'Bo', '393330000001')"),
                  0);
        ASSERT_GE(SQLite::writeQuery("INSERT INTO messages VALUES (301, 'late', "
                                     "'2026-02-02 10:00:00 +0000', 1, 1, 1)"),
                  0);
        expectEveryContactDated(301);
        SQLite::closeConnection();
    }
}
