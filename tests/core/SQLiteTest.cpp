/*
 * Exercises the database layer against real files, from the first start to statement results,
 * transactions, the statement cache and the check at the start. Tests on the plain suites begin
 * without a database where they need to drive initDatabase themselves, while the SQLiteTest
 * fixture gives each test a fresh one. The connection, the cached statements and the pending
 * after-commit work are shared static state behind the SQLite functions. For that reason tests
 * that touch the file directly close the connection or end cleanly first.
 */
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "storage/ContactDates.h"
#include "storage/SQLite.h"
#include "storage/StatementCache.h"
#include "support/TestSupport.h"

namespace {
class SQLiteTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::freshDatabase(); }
};

// Gives a null string when there is no such row, which compares equal to an empty one. Tests that
// need to tell the two apart have to look at the rows.
QString settingValue(const QString& name) {
    const SQLite::Rows rows = SQLite::read("SELECT value FROM settings WHERE name = ?1", {name});
    return rows.isEmpty() ? QString() : rows.first().value("value");
}
}  // namespace

TEST(SQLiteFirstStart, CopiesTheShippedFileOnceAndThenLeavesIt) {
    TestSupport::noDatabase();
    ASSERT_FALSE(QFileInfo::exists(SQLite::databasePath()));

    ASSERT_TRUE(SQLite::initDatabase().ok);
    ASSERT_TRUE(QFileInfo::exists(SQLite::databasePath()));
    // A row the shipped file does not have. If the second start copied that file again, the row
    // would be gone.
    EXPECT_GT(SQLite::writeQuery("INSERT INTO settings VALUES (?1, ?2)", {"marker", "kept"}), 0);

    ASSERT_TRUE(SQLite::initDatabase().ok);
    EXPECT_EQ(settingValue("marker"), "kept");
    // This row comes from the shipped file, so the copy really holds its data and is not just an
    // empty database.
    EXPECT_FALSE(SQLite::read("SELECT id FROM services WHERE id = 4").isEmpty());
}

TEST(SQLiteFirstStart, AMissingShippedFileStopsWithTheFatalMessage) {
    TestSupport::noDatabase();
    Folders::setBundleResourcesPath("/nonexistent/mirvo-bundle");
    LogCapture log;
    const SQLite::InitResult result = SQLite::initDatabase();
    // Put back right after the call, so that later tests find the shipped file again.
    Folders::setBundleResourcesPath(QString());

    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.startsWith("Errore fatale, impossibile trovare il DB '"));
    EXPECT_TRUE(log.contains("Errore fatale"));
    // SQLite creates a missing file on opening unless told otherwise. An empty one left here would
    // pass for a real database at the next start.
    EXPECT_FALSE(QFileInfo::exists(SQLite::databasePath()));
}

TEST(SQLiteFirstStart, AFileThatIsNoDatabaseIsNeitherUsedNorReplaced) {
    TestSupport::noDatabase();
    QFile junk(SQLite::databasePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Filled with one letter, so it lacks the header every SQLite file starts with.
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    LogCapture log;
    const SQLite::InitResult result = SQLite::initDatabase();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains(SQLite::databasePath()));
    EXPECT_FALSE(log.lines().isEmpty());
    QFile check(SQLite::databasePath());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // Compared byte for byte: the file may hold something the user wants back, so a refused start
    // must leave it as it was.
    EXPECT_EQ(check.readAll(), QByteArray(4096, 'x'));
}

TEST(SQLiteFirstStart, AnInterruptedMigrationGetsItsFileBack) {
    TestSupport::freshDatabase();
    // A value the shipped file would not bring, so finding it later proves that the old file was
    // put back and not replaced by a new copy.
    SQLite::writeQuery("INSERT INTO settings VALUES ('wizard_status', '6')");
    // Closed before the rename, so that no open connection keeps pointing at the moved file.
    SQLite::closeConnection();
    // Leaves the state an interrupted migration leaves behind: the data under the .tmp name and
    // nothing at the proper path.
    ASSERT_TRUE(QFile::rename(SQLite::databasePath(), SQLite::databasePath() + ".tmp"));

    ASSERT_TRUE(SQLite::initDatabase().ok);
    EXPECT_EQ(settingValue("wizard_status"), "6");
}

TEST(SQLiteFirstStart, AMissingFileIsNotCreatedByAStatement) {
    TestSupport::noDatabase();
    // Reads and writes must open the file without creating it. Otherwise a stray statement before
    // the start would leave an empty database that initDatabase then takes for an existing one.
    EXPECT_EQ(SQLite::writeQuery("UPDATE settings SET value = '1'"), SQLite::OpenError);
    SQLite::Rows rows;
    LogCapture log;
    EXPECT_EQ(SQLite::readQuery("SELECT * FROM settings", rows), SQLite::OpenError);
    EXPECT_FALSE(log.lines().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(SQLite::databasePath()));
}

TEST_F(SQLiteTest, TextsRoundTripUnchanged) {
    // Covers quotes, a comment sign, format placeholders, a backslash, characters outside ASCII
    // and the empty text. As bound values they are data, and none of them may be read as SQL or as
    // a format string.
    const QStringList texts = {
        "l'amico",
        "'quoted' \"double\" 100% ; DROP TABLE settings; --",
        "%@ %d %s \\ ' '' '''",
        "caffè, 日本, 🙂",
        "",
    };
    for (int i = 0; i < texts.size(); ++i) {
        const QString key = QString("text_%1").arg(i);
        ASSERT_GE(SQLite::writeQuery("REPLACE INTO settings VALUES (?1, ?2)", {key, texts[i]}), 0);
        EXPECT_EQ(settingValue(key), texts[i]) << i;
    }
    // The second text contains a DROP TABLE, so the table itself is checked as well.
    EXPECT_FALSE(SQLite::read("SELECT name FROM sqlite_master WHERE name = 'settings'").isEmpty());
}

TEST_F(SQLiteTest, NullReadsAsTheEmptyText) {
    ASSERT_GE(SQLite::writeQuery("INSERT INTO contact_cache VALUES (?1, NULL)", {"393331234567"}),
              0);
    // An empty QVariant is bound as NULL. The date is left out altogether and has to read the same
    // way.
    ASSERT_GE(
        SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (?1, ?2)", {7, QVariant()}),
        0);
    const SQLite::Rows names = SQLite::read("SELECT screen_name FROM contact_cache");
    ASSERT_EQ(names.size(), 1);
    // Needed beside the comparison below, because value() on a missing column gives a null string,
    // and that also equals "".
    EXPECT_TRUE(names.first().contains("screen_name"));
    EXPECT_EQ(names.first().value("screen_name"), "");
    const SQLite::Rows messages = SQLite::read("SELECT content, date FROM messages WHERE id = 7");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().value("content"), "");
    EXPECT_EQ(messages.first().value("date"), "");
}

TEST_F(SQLiteTest, ContactProviderDefaultsToNoProviderInformation) {
    // provider_id is left out on purpose, so that the column's default of 1 fills it.
    ASSERT_GE(
        SQLite::writeQuery("REPLACE INTO contact_provider (phone_number, has_mirvo) VALUES (?1, 1)",
                           {"393331234567"}),
        0);
    const SQLite::Rows rows = SQLite::read("SELECT provider_id FROM contact_provider");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("provider_id"), "1");
}

TEST_F(SQLiteTest, WriteResults) {
    LogCapture log;
    // An insert returns the id of its new row. Other statements return 0, even when they match no
    // row, and errors come back as negative codes, so callers test for >= 0.
    EXPECT_EQ(SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (41, 'a')"), 41);
    EXPECT_EQ(SQLite::writeQuery("UPDATE messages SET read = 1 WHERE id = 41"), 0);
    EXPECT_EQ(SQLite::writeQuery("DELETE FROM messages WHERE id = 999"), 0);
    EXPECT_TRUE(log.lines().isEmpty());

    // Fails while being compiled, so it never runs. The duplicate id further down compiles and
    // fails only when it runs, which gives the other code and the other log text.
    EXPECT_EQ(SQLite::writeQuery("UPDATE nowhere SET x = 1 WHERE"), SQLite::PrepareError);
    EXPECT_TRUE(log.contains("Prepare Error"));

    // Emptied so that the next check cannot be met by the line of the failure before.
    log.clear();
    EXPECT_EQ(SQLite::writeQuery("INSERT INTO messages (id) VALUES (41)"), SQLite::StepError);
    EXPECT_TRUE(log.contains("Compiled Statement Error"));
}

TEST_F(SQLiteTest, ReplaceKeepsOneRowPerKey) {
    struct Case {
        const char* statement;
        const char* table;
    };
    // The parameter always sits outside the key, so "one" and "two" meet on the same row. In
    // contact_abrecords it is the first column, which shows that the number in the second one is
    // the key there.
    const Case cases[] = {
        {"REPLACE INTO settings VALUES ('k', ?1)", "settings"},
        {"REPLACE INTO contact_cache VALUES ('39333', ?1)", "contact_cache"},
        {"REPLACE INTO contact_history VALUES ('39333', ?1, 1, '')", "contact_history"},
        {"REPLACE INTO contact_provider VALUES ('39333', 2, ?1)", "contact_provider"},
        {"REPLACE INTO contact_abrecords VALUES (?1, '39333')", "contact_abrecords"},
        {"REPLACE INTO account_history VALUES (1, '19/12/26', ?1)", "account_history"},
        {"REPLACE INTO pictures (msg_id, data) VALUES (5, ?1)", "pictures"},
        {"REPLACE INTO viral_popups VALUES (1, 'en', ?1)", "viral_popups"},
    };
    for (const Case& c : cases) {
        const QString count = QString("SELECT count(*) AS n FROM %1").arg(c.table);
        // Counted first because the shipped file may already have rows in the table.
        const int before = SQLite::read(count).first().value("n").toInt();
        ASSERT_GE(SQLite::writeQuery(c.statement, {"one"}), 0) << c.table;
        const int once = SQLite::read(count).first().value("n").toInt();
        ASSERT_GE(SQLite::writeQuery(c.statement, {"two"}), 0) << c.table;
        EXPECT_EQ(SQLite::read(count).first().value("n").toInt(), once) << c.table;
        // Not an exact count: if the shipped data already has a row with this key, even the first
        // REPLACE adds nothing.
        EXPECT_LE(once, before + 1) << c.table;
    }
}

TEST_F(SQLiteTest, ATransactionIsAllOrNothing) {
    EXPECT_FALSE(SQLite::transaction([] {
        SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (1, 'kept?')");
        // The id is taken by the insert just before, so this fails and the function returns false.
        // The first insert has to disappear along with it.
        return SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (1, 'dup')") >= 0;
    }));
    EXPECT_TRUE(SQLite::read("SELECT id FROM messages").isEmpty());

    EXPECT_TRUE(SQLite::transaction([] {
        SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (1, 'a')");
        // An inner failure undoes only the inner work.
        SQLite::transaction([] {
            SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (2, 'b')");
            return false;
        });
        // Still succeeds after the inner rollback, and the outer commit keeps it: rows 1 and 3
        // remain while 2 is gone.
        return SQLite::writeQuery("INSERT INTO messages (id, content) VALUES (3, 'c')") >= 0;
    }));
    const SQLite::Rows rows = SQLite::read("SELECT id FROM messages ORDER BY id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("id"), "1");
    EXPECT_EQ(rows[1].value("id"), "3");
}

// Work outside the file waits for the outermost commit, and goes with what is rolled back.
TEST_F(SQLiteTest, AfterCommitWorkRunsOnlyOnceTheOutermostTransactionCommits) {
    QStringList ran;
    // With no transaction open there is nothing to wait for, so the work runs at once.
    SQLite::afterCommit([&] { ran << "outside"; });
    EXPECT_EQ(ran, QStringList{"outside"});

    ran.clear();
    EXPECT_TRUE(SQLite::transaction([&] {
        SQLite::afterCommit([&] { ran << "outer"; });
        SQLite::transaction([&] {
            SQLite::afterCommit([&] { ran << "undone"; });
            return false;
        });
        SQLite::transaction([&] {
            SQLite::afterCommit([&] { ran << "inner"; });
            return true;
        });
        EXPECT_TRUE(SQLite::inTransaction());
        // The inner transaction that succeeded has ended by now, yet its work must still wait,
        // because the outer one could be rolled back.
        EXPECT_TRUE(ran.isEmpty());
        return true;
    }));
    // The work runs in the order it was handed in, without the part from the inner transaction
    // that was undone.
    EXPECT_EQ(ran, (QStringList{"outer", "inner"}));

    ran.clear();
    EXPECT_FALSE(SQLite::transaction([&] {
        SQLite::afterCommit([&] { ran << "dropped"; });
        return false;
    }));
    EXPECT_FALSE(SQLite::inTransaction());
    // A later commit must not pick up the work dropped with the earlier rollback.
    EXPECT_TRUE(SQLite::transaction([] { return true; }));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(SQLiteTest, ReadsKeepTheirOrderAndAliases) {
    // Inserted out of order, so neither the insertion order nor the ids can pass for the sorting
    // by date. The dates run from 2026-12-01 to 2026-12-03, and the newest comes first.
    for (int id : {3, 1, 2}) {
        SQLite::writeQuery("INSERT INTO messages (id, date) VALUES (?1, ?2)",
                           {id, QString("2026-12-0%1 10:00:00 +0000").arg(id)});
    }
    // The alias becomes the key of the row, so the value is found under "mid".
    const SQLite::Rows rows = SQLite::read("SELECT id AS mid FROM messages ORDER BY date DESC");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("mid"), "3");
    EXPECT_EQ(rows[2].value("mid"), "1");
}

TEST(SQLiteHelpers, EscapeStringDoublesQuotes) {
    // Every quote is doubled, including those that already stand in pairs, so escaping a text
    // twice changes it again.
    EXPECT_EQ(SQLite::escapeString("l'a''b"), "l''a''''b");
    EXPECT_EQ(SQLite::escapeString("plain"), "plain");
}

TEST_F(SQLiteTest, ARepeatedStatementIsCompiledOnceAndRunsWithItsNewValues) {
    const QString insert = "INSERT INTO settings VALUES (?1, ?2)";
    // Runs the lookup once so that its statement is already kept when the count is taken. The 50
    // inserts may then add just one more.
    settingValue("k0");
    const int before = StatementCache::size();
    for (int i = 0; i < 50; ++i) {
        ASSERT_GT(SQLite::writeQuery(insert, {QString("k%1").arg(i), QString("v%1").arg(i)}), 0);
    }
    EXPECT_EQ(settingValue("k7"), "v7");
    EXPECT_EQ(settingValue("k49"), "v49");
    EXPECT_EQ(StatementCache::size(), before + 1);
    // Values of an earlier run are not left bound: a run with fewer values binds NULL.
    ASSERT_GT(SQLite::writeQuery(insert, {"only-name"}), 0);
    EXPECT_EQ(SQLite::read("SELECT count(*) AS n FROM settings WHERE name = 'only-name' AND "
                           "value IS NULL")
                  .first()
                  .value("n"),
              "1");
    // A failed run leaves the kept statement usable.
    EXPECT_EQ(SQLite::writeQuery(insert, {"k7", "again"}), SQLite::StepError);
    ASSERT_GT(SQLite::writeQuery(insert, {"k50", "v50"}), 0);
    EXPECT_EQ(settingValue("k50"), "v50");
}

TEST_F(SQLiteTest, TheSameStatementRunsNestedInsideItsOwnRows) {
    for (int i = 0; i < 3; ++i) {
        SQLite::writeQuery("INSERT INTO settings VALUES (?1, ?2)", {QString("n%1").arg(i), "x"});
    }
    const QString statement = "SELECT name FROM settings WHERE name LIKE ?1 ORDER BY name";
    QStringList seen;
    // Each name found serves as the pattern of the inner read. Having no wildcard, "n0" matches
    // itself alone, hence the inner size of 1.
    SQLite::each(statement, {"n%"}, [&](const SQLite::RowReader& outer) {
        // The same text while the outer rows are still being read.
        const SQLite::Rows inner = SQLite::read(statement, {outer.text(0)});
        seen.append(outer.text(0) + "=" + QString::number(inner.size()));
        return true;
    });
    EXPECT_EQ(seen, QStringList({"n0=1", "n1=1", "n2=1"}));
    // Stopping early leaves the statement ready for the next run.
    int rows = 0;
    // Returning false ends the reading: the first row gives 1 < 2 and goes on, the second gives 2
    // < 2 and stops.
    SQLite::each(statement, {"n%"}, [&](const SQLite::RowReader&) { return ++rows < 2; });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(SQLite::read(statement, {"n%"}).size(), 3);
}

TEST_F(SQLiteTest, ClosingTheConnectionDropsTheKeptStatements) {
    SQLite::read("SELECT value FROM settings WHERE name = ?1", {"x"});
    EXPECT_GT(StatementCache::size(), 0);
    // The number changes when the connection is closed, so that code holding on to something from
    // the old connection can notice.
    const quint64 generation = SQLite::generation();
    // SQLite does not fully close a connection while compiled statements remain, so the cache has
    // to be emptied along with it.
    SQLite::closeConnection();
    EXPECT_EQ(StatementCache::size(), 0);
    EXPECT_NE(SQLite::generation(), generation);
    EXPECT_TRUE(SQLite::read("SELECT value FROM settings WHERE name = ?1", {"x"}).isEmpty());
}

TEST(SQLiteStart, TheWholeFileIsCheckedAfterAnUncleanEndOrADayAfterTheLastCheck) {
    // The file is damaged in the same way in each case. What differs is whether the start looks at
    // the whole file, so refused really says whether the full check ran. In the first case it is
    // skipped and the damage goes unnoticed.
    struct Case {
        const char* what;
        bool endedCleanly;
        qint64 hoursSinceCheck;
        bool refused;
    };
    const Case cases[] = {
        {"clean end, checked an hour ago", true, 1, false},
        {"clean end, checked a day ago", true, 25, true},
        {"no clean end", false, 1, true},
        {"clean end, the clock set back", true, -5, true},
    };
    const QDateTime checked(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    for (const Case& c : cases) {
        TestSupport::noDatabase();
        // The first start happens at this time, and the later one is measured against the check it
        // records.
        Clock::setSource([&] { return checked; });
        ASSERT_TRUE(SQLite::initDatabase().ok) << c.what;
        // Enough rows for pages beyond the schema's, then one of them damaged on disk.
        SQLite::transaction([] {
            // 400 rows of 200 characters come to about 80,000 bytes, or some twenty pages of 4096.
            for (int i = 0; i < 400; ++i) {
                SQLite::writeQuery("INSERT INTO messages (content) VALUES (?1)",
                                   {QString(200, QChar('x'))});
            }
            return true;
        });
        if (c.endedCleanly) {
            // Marks the end as clean, while closing the connection alone leaves the file as after
            // a crash.
            SQLite::endCleanly();
        } else {
            SQLite::closeConnection();
        }
        QFile file(SQLite::databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << c.what;
        const qint64 pages = file.size() / 4096;
        ASSERT_GT(pages, 8) << c.what;
        // Hits the last page but one: with 25 pages it starts at 23 * 4096. The header and the
        // schema at the front stay whole, so the file still opens normally and the damage shows
        // only in a full check.
        file.seek((pages - 2) * 4096);
        file.write(QByteArray(4096, '\x5a'));
        file.close();

        // 25 hours make 90000 seconds, just over a day. The negative case puts the clock five
        // hours before the last check, a time that cannot be right, so the check is made again.
        Clock::setSource([&] { return checked.addSecs(c.hoursSinceCheck * 3600); });
        LogCapture log;
        const SQLite::InitResult result = SQLite::initDatabase();
        // Taken out before the checks, because the source refers to variables of this loop.
        Clock::setSource({});
        EXPECT_EQ(!result.ok, c.refused) << c.what << " " << result.message.toStdString();
        // A refused file is never replaced.
        EXPECT_TRUE(QFileInfo::exists(SQLite::databasePath())) << c.what;
        // The next pass starts by removing the database, so the connection to this one has to be
        // gone.
        SQLite::closeConnection();
    }
}

TEST(SQLiteStart, AFileThatIsNoDatabaseStopsTheStartAlsoWithoutTheWholeCheck) {
    TestSupport::noDatabase();
    ASSERT_TRUE(SQLite::initDatabase().ok);
    // A clean end right after a check means that the next start skips the full one, so the refusal
    // has to come from the ordinary opening.
    SQLite::endCleanly();
    QFile junk(SQLite::databasePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    LogCapture log;
    EXPECT_FALSE(SQLite::initDatabase().ok);
    // Still the size written above, so the shipped file was not copied over it.
    EXPECT_EQ(junk.size(), 8192);
}

// A file of the build before, whose contacts did not yet carry their message's date: the step
// after the migration's adds the column with its dates, and messages can be written again.
TEST(SQLiteFirstStart, AFileWithoutContactDatesGetsThemAtTheNextStart) {
    TestSupport::noDatabase();
    ASSERT_TRUE(SQLite::initDatabase().ok);
    // The order matters: SQLite refuses to drop a column that a trigger or an index still uses, so
    // those go first. The index then comes back in its old form without the date. The rows go in
    // last, while no trigger exists that could fill in a date.
    for (const char* step :
         {"DROP TRIGGER contacts_take_message_date", "DROP TRIGGER messages_give_date",
          "DROP TRIGGER messages_change_date", "DROP INDEX contacts_by_number",
          "ALTER TABLE contacts DROP COLUMN date",
          "CREATE INDEX contacts_by_number ON contacts (phone_number, message_id)",
          "INSERT INTO messages (id, content, date, account_id, type, read) VALUES"
          " (7, 'Old', '2026-01-02 03:04:05 +0000', 1, 1, 1)",
          "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES"
          " (7, 'Anna', '393331234567')"}) {
        ASSERT_GE(SQLite::writeQuery(step), 0) << step;
    }
    SQLite::closeConnection();
    SQLite::endCleanly();

    ASSERT_TRUE(SQLite::initDatabase().ok);
    // A step of its own after initDatabase, which by itself does not bring the column.
    ASSERT_TRUE(ContactDates::addWhereMissing());
    // The old contact row never had a date, so this one must have been copied from its message.
    EXPECT_EQ(SQLite::read("SELECT date FROM contacts WHERE message_id = 7").value(0).value("date"),
              "2026-01-02 03:04:05 +0000");
    // The message goes in before its contact, so that its date is there to be taken over. The
    // contact insert names no date, which shows that the triggers are back.
    ASSERT_GE(SQLite::writeQuery("INSERT INTO messages (id, content, date, account_id, type, read)"
                                 " VALUES (8, 'New', '2026-02-03 04:05:06 +0000', 1, 1, 0)"),
              0);
    ASSERT_GE(SQLite::writeQuery("INSERT INTO contacts (message_id, screen_name, phone_number)"
                                 " VALUES (8, 'Anna', '393331234567')"),
              0);
    EXPECT_EQ(SQLite::read("SELECT date FROM contacts WHERE message_id = 8").value(0).value("date"),
              "2026-02-03 04:05:06 +0000");
    // sqlite_master keeps the text that created each index. Finding "date" in it shows that the
    // old index was rebuilt and not just left under the same name.
    EXPECT_FALSE(SQLite::read("SELECT name FROM sqlite_master WHERE name = 'contacts_by_number'"
                              " AND sql LIKE '%date%'")
                     .isEmpty());
}
