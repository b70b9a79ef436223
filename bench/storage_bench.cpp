// Storage costs beside raw SQLite doing the same work on tables with the same indexes: settings
// reads, single-row writes each in its own statement, and rows written in one transaction. Each
// side's rows are counted after its run.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "ShippedDatabaseMain.h"
#include "platform/Folders.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kReads = 10000;
constexpr int kWrites = 1000;

// Opens the raw side's database on the first call and hands the same connection to every later
// caller. It needs the client's database path to be set, so it is called from inside the
// benchmarks and not at static initialization.
sqlite3* rawConnection() {
    static sqlite3* db = nullptr;
    if (!db) {
        // Placed beside the client's file, so both sides write to the same disk.
        const QByteArray path = (SQLite::databasePath() + ".raw").toUtf8();
        sqlite3_open(path.constData(), &db);
        // IF NOT EXISTS and REPLACE let the script run again on a file that already has the
        // tables. The settings row is the one BM_RawSettingsReads looks up.
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT);"
                     "CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, "
                     "content TEXT, date TEXT, account_id INTEGER, type INTEGER, read INTEGER);"
                     // The client's indexes on the messages, so both sides keep the same.
                     "CREATE INDEX IF NOT EXISTS messages_by_type_date ON messages (type, date);"
                     "CREATE INDEX IF NOT EXISTS messages_by_date ON messages (date);"
                     "CREATE INDEX IF NOT EXISTS messages_unread ON messages (read, type);"
                     "REPLACE INTO settings VALUES ('wizard_status', '6');",
                     nullptr, nullptr, nullptr);
    }
    return db;
}

// Prepares and finalizes a statement for each row instead of reusing one. Outside a transaction
// each call commits by itself; after a BEGIN on the same connection it joins that transaction.
// Errors are not returned, so callers count the rows afterwards.
void rawInsert(sqlite3* db, int id) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO messages (id, content, type) VALUES (?1, ?2, 2)", -1,
                       &statement, nullptr);
    sqlite3_bind_int(statement, 1, id);
    // The literal lives as long as the program, so SQLITE_STATIC spares SQLite a copy; -1 means up
    // to the terminating zero.
    sqlite3_bind_text(statement, 2, "a message of some length", -1, SQLITE_STATIC);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

void mirvoInsert(int id) {
    SQLite::writeQuery("INSERT INTO messages (id, content, type) VALUES (?1, ?2, 2)",
                       {id, "a message of some length"});
}

void BM_SettingsReads(benchmark::State& state) {
    // Written before the loop, so every timed read looks for a key that exists.
    SettingsManager::writeValue("6", "wizard_status");
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i) {
            benchmark::DoNotOptimize(SettingsManager::readValueForKey("wizard_status"));
        }
    }
}

void BM_RawSettingsReads(benchmark::State& state) {
    sqlite3* db = rawConnection();
    sqlite3_stmt* statement = nullptr;
    // Prepared once outside the loop: the timed work is bind, step, fetch and reset.
    sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE name = ?1", -1, &statement, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i) {
            sqlite3_bind_text(statement, 1, "wizard_status", -1, SQLITE_STATIC);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            }
            // A stepped statement must be reset before it can be bound again. The reset also ends
            // the life of the text pointer, so it comes after the use.
            sqlite3_reset(statement);
        }
    }
    sqlite3_finalize(statement);
}

int mirvoRows() {
    return SQLite::read("SELECT count(*) AS n, max(id) AS last FROM messages")
        .value(0)
        .value("n")
        .toInt();
}

int rawRows(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM messages", -1, &statement, nullptr);
    // count(*) without grouping yields exactly one row, so a single step is enough.
    sqlite3_step(statement);
    const int rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return rows;
}

void BM_WriteQueryInserts(benchmark::State& state) {
    for (auto _ : state) {
        // The ids 1 to 1,000 are primary keys, so each iteration must empty the table before it
        // can insert them again. The deletion is part of the time.
        SQLite::writeQuery("DELETE FROM messages");
        for (int i = 1; i <= kWrites; ++i) {
            mirvoInsert(i);
        }
    }
    // Checked once, after the timing. A lost insert leaves fewer than 1,000 rows and turns the
    // figure into an error.
    if (mirvoRows() != kWrites) {
        state.SkipWithError("the client wrote other rows");
    }
}

void BM_RawAutocommitInserts(benchmark::State& state) {
    sqlite3* db = rawConnection();
    for (auto _ : state) {
        // No BEGIN here, so the deletion and the 1,000 inserts make 1,001 separate commits per
        // iteration.
        sqlite3_exec(db, "DELETE FROM messages", nullptr, nullptr, nullptr);
        for (int i = 1; i <= kWrites; ++i) {
            rawInsert(db, i);
        }
    }
    if (rawRows(db) != kWrites) {
        state.SkipWithError("the raw side wrote other rows");
    }
}

void BM_TransactionInserts(benchmark::State& state) {
    for (auto _ : state) {
        // The deletion and all inserts run inside one transaction call, the counterpart of BEGIN
        // and COMMIT on the raw side.
        SQLite::transaction([] {
            SQLite::writeQuery("DELETE FROM messages");
            for (int i = 1; i <= kWrites; ++i) {
                mirvoInsert(i);
            }
            return true;
        });
    }
    if (mirvoRows() != kWrites) {
        state.SkipWithError("the client wrote other rows");
    }
}

void BM_RawTransactionInserts(benchmark::State& state) {
    sqlite3* db = rawConnection();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN; DELETE FROM messages;", nullptr, nullptr, nullptr);
        for (int i = 1; i <= kWrites; ++i) {
            rawInsert(db, i);
        }
        // Must run before the next iteration's BEGIN, because SQLite does not nest transactions.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rawRows(db) != kWrites) {
        state.SkipWithError("the raw side wrote other rows");
    }
}

BENCHMARK(BM_SettingsReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSettingsReads)->Unit(benchmark::kMicrosecond);
// A fixed iteration count becomes part of the benchmark's name, as /iterations:3, and the pairs in
// main must repeat it.
BENCHMARK(BM_WriteQueryInserts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawAutocommitInserts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TransactionInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTransactionInserts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runOnShippedDatabase(
        argc, argv,
        {{"BM_SettingsReads", "BM_RawSettingsReads"},
         {"BM_WriteQueryInserts/iterations:3", "BM_RawAutocommitInserts/iterations:3"},
         {"BM_TransactionInserts", "BM_RawTransactionInserts"}});
}
