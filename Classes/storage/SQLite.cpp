/*
 * Runs statements on a shared connection and turns SQLite's results into codes, text and rows.
 * Writes go through writeQuery() and reads through each(), on which readQuery() and read() are
 * built; both borrow a compiled statement from StatementCache and release it before returning.
 * transaction() wraps such calls in BEGIN or a savepoint, chosen by the shared depth, and holds
 * what afterCommit() queues until the outermost commit. closeConnection() resets this shared
 * state, so neither an open transaction nor its queued work survives it.
 */
#include "storage/SQLite.h"

#include <QFile>

#include <sqlite3.h>

#include <vector>

#include "platform/Log.h"
#include "storage/StatementCache.h"

namespace {
sqlite3* g_db = nullptr;
quint64 g_generation = 0;
// How many transaction() calls are running inside each other; 0 means none is open.
int g_transactionDepth = 0;
std::vector<std::function<void()>> g_afterCommit;

QString engineMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Binds by position: values.at(0) goes to ?1. More values than placeholders makes SQLite refuse
// the extra one, and the caller then gives StepError without running the statement.
bool bindValues(sqlite3_stmt* statement, const SQLite::Values& values) {
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        const int index = i + 1;
        int rc = SQLITE_OK;
        // A null variant becomes SQL NULL, but a null string goes on to the text branch and is
        // stored as empty text.
        if (value.isNull() && value.typeId() != QMetaType::QString) {
            rc = sqlite3_bind_null(statement, index);
        } else {
            switch (value.typeId()) {
                case QMetaType::Bool:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Long:
                case QMetaType::ULong:
                    rc = sqlite3_bind_int64(statement, index, value.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(statement, index, value.toDouble());
                    break;
                default: {
                    const QByteArray text = value.toString().toUtf8();
                    // SQLITE_TRANSIENT makes SQLite take its own copy, since text is gone before
                    // the statement is stepped.
                    rc = sqlite3_bind_text(statement, index, text.constData(), text.size(),
                                           SQLITE_TRANSIENT);
                }
            }
        }
        if (rc != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

// Runs a statement of our own (transaction control, attach) and says whether it worked.
bool execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::line(QString::fromUtf8(error ? error : "error"));
        sqlite3_free(error);
        return false;
    }
    return true;
}
}  // namespace

sqlite3* SQLite::connection(bool logFailure) {
    if (g_db) {
        return g_db;
    }
    const QByteArray file = QFile::encodeName(databasePath());
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE: a missing file fails instead of becoming an empty database.
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It holds the error message,
        // so it is read first and closed afterwards.
        if (logFailure) {
            Log::line(engineMessage(db));
        }
        sqlite3_close(db);
        return nullptr;
    }
    // A file locked by another connection is retried for up to two seconds before a statement
    // fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // A store of 100,000 messages keeps the pages of its lists and indexes in memory (16 MB
    // at most; the default is 2 MB).
    execute(db, "PRAGMA cache_size = -16384");
    g_db = db;
    return g_db;
}

void SQLite::closeConnection() {
    // Cached statements belong to the connection, so the cache is emptied before the handle is
    // closed.
    StatementCache::clear();
    if (g_db) {
        sqlite3_close_v2(g_db);
        g_db = nullptr;
    }
    ++g_generation;
    g_transactionDepth = 0;
    g_afterCommit.clear();
}

int SQLite::writeQuery(const QString& statement, const Values& values) {
    sqlite3* db = connection(false);
    if (!db) {
        return OpenError;
    }
    bool owned = false;
    sqlite3_stmt* compiled = StatementCache::acquire(db, statement.toUtf8(), owned);
    if (!compiled) {
        Log::line("Prepare Error");
        Log::line(engineMessage(db));
        return PrepareError;
    }
    int result = 0;
    if (!bindValues(compiled, values)) {
        Log::line("Compiled Statement Error");
        Log::line(engineMessage(db));
        result = StepError;
    } else {
        // SQLite remembers the last inserted row id across statements. Without this reset, an
        // UPDATE following an insert of row 57 would return 57 instead of 0.
        sqlite3_set_last_insert_rowid(db, 0);
        // Only a statement that finishes without giving a row counts as done; one that yields a
        // row ends as StepError.
        if (sqlite3_step(compiled) == SQLITE_DONE) {
            result = static_cast<int>(static_cast<quint32>(sqlite3_last_insert_rowid(db)));
        } else {
            Log::line("Compiled Statement Error");
            Log::line(engineMessage(db));
            result = StepError;
        }
    }
    StatementCache::release(compiled, owned);
    return result;
}

// Appends to rows without clearing it, so earlier content stays, as do rows read before a failure.
int SQLite::readQuery(const QString& statement, Rows& rows, const Values& values) {
    return each(statement, values, [&rows](const RowReader& reader) {
        rows.append(reader.row());
        return true;
    });
}

QString SQLite::RowReader::text(int column) const {
    auto* compiled = static_cast<sqlite3_stmt*>(m_statement);
    // The text is fetched before its length: this call may convert the value to UTF-8, and the
    // byte count must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(compiled, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(compiled, column)) : QString("");
}

qint64 SQLite::RowReader::integer(int column) const {
    return sqlite3_column_int64(static_cast<sqlite3_stmt*>(m_statement), column);
}

SQLite::Row SQLite::RowReader::row() const {
    auto* compiled = static_cast<sqlite3_stmt*>(m_statement);
    Row row;
    const int columns = sqlite3_column_count(compiled);
    for (int c = 0; c < columns; ++c) {
        // Columns are keyed by name, so of two with the same name the later one wins; an alias
        // keeps both.
        row.insert(QString::fromUtf8(sqlite3_column_name(compiled, c)), text(c));
    }
    return row;
}

int SQLite::each(const QString& statement, const Values& values,
                 const std::function<bool(const RowReader&)>& onRow) {
    sqlite3* db = connection(true);
    if (!db) {
        return OpenError;
    }
    bool owned = false;
    sqlite3_stmt* compiled = StatementCache::acquire(db, statement.toUtf8(), owned);
    if (!compiled) {
        Log::line(engineMessage(db));
        return PrepareError;
    }
    int result = 0;
    if (!bindValues(compiled, values)) {
        Log::line(engineMessage(db));
        result = StepError;
    } else {
        const RowReader reader(compiled);
        for (;;) {
            const int rc = sqlite3_step(compiled);
            if (rc == SQLITE_ROW) {
                // Stopping early is no failure: the result stays 0. The statement is still open
                // while onRow runs and is released only after the loop.
                if (!onRow(reader)) {
                    break;
                }
            } else if (rc == SQLITE_DONE) {
                break;
            } else {
                Log::line(engineMessage(db));
                result = StepError;
                break;
            }
        }
    }
    StatementCache::release(compiled, owned);
    return result;
}

quint64 SQLite::generation() {
    return g_generation;
}

qint64 SQLite::changeStamp() {
    sqlite3* db = connection(false);
    if (!db) {
        return -1;
    }
    int version = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    // Mixes rows changed through this connection, the file's data version and the generation. With
    // 3 changes, version 5 and generation 1 it is 3145728 ^ 5 ^ 1099511627776 = 1099514773509. The
    // generation matters because a new connection counts its changes from 0 again.
    return (sqlite3_total_changes64(db) << 20) ^ qint64(version) ^ qint64(g_generation << 40);
}

SQLite::Rows SQLite::read(const QString& statement, const Values& values) {
    Rows rows;
    readQuery(statement, rows, values);
    return rows;
}

QString SQLite::escapeString(const QString& text) {
    QString escaped = text;
    return escaped.replace("'", "''");
}

bool SQLite::attachDB(const QString& path) {
    return writeQuery("ATTACH DATABASE ?1 AS olddb", {path}) >= 0;
}

void SQLite::deattachDB() {
    writeQuery("DETACH DATABASE olddb");
}

void SQLite::afterCommit(std::function<void()> action) {
    if (g_transactionDepth == 0) {
        action();
    } else {
        // Work queued in a nested call also waits for the outermost COMMIT, because releasing a
        // savepoint makes nothing permanent yet.
        g_afterCommit.push_back(std::move(action));
    }
}

bool SQLite::inTransaction() {
    return g_transactionDepth > 0;
}

bool SQLite::transaction(const std::function<bool()>& work) {
    sqlite3* db = connection(true);
    if (!db) {
        return false;
    }
    // The depth names the savepoint: the outermost call uses BEGIN, the next one mirvo_1, the one
    // inside it mirvo_2.
    const int depth = g_transactionDepth;
    const QByteArray savepoint = "SAVEPOINT mirvo_" + QByteArray::number(depth);
    const QByteArray release = "RELEASE mirvo_" + QByteArray::number(depth);
    const QByteArray rollback = "ROLLBACK TO mirvo_" + QByteArray::number(depth);
    if (!execute(db, depth == 0 ? "BEGIN" : savepoint.constData())) {
        return false;
    }
    // Marks where this call's own queue entries begin. If the outer call queued 2 and a nested one
    // adds a third and fails, the queue is cut back to 2. The size is capped there because closing
    // the connection during work empties the queue, and resizing must not refill it with empty
    // functions.
    const size_t queued = g_afterCommit.size();
    ++g_transactionDepth;
    const bool done = work();
    --g_transactionDepth;
    if (done) {
        // A COMMIT or RELEASE that fails falls through to the rollback below, so the caller gets
        // false just as when work refuses.
        if (execute(db, depth == 0 ? "COMMIT" : release.constData())) {
            if (depth == 0) {
                // The queue is emptied before the actions run: the depth is 0 again, so an action
                // may open its own transaction, whose commit would otherwise run the same entries
                // again.
                const auto actions = std::exchange(g_afterCommit, {});
                for (const auto& action : actions) {
                    action();
                }
            }
            return true;
        }
    }
    // What the rolled-back part queued is dropped with it.
    g_afterCommit.resize(std::min(queued, g_afterCommit.size()));
    if (depth == 0) {
        execute(db, "ROLLBACK");
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it
        // removes it, and the outer transaction carries on.
        execute(db, rollback.constData());
        execute(db, release.constData());
    }
    return false;
}
