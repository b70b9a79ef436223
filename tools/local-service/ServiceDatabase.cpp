/*
 * Wraps one SQLite connection: open makes the handle and applies the outstanding schema steps, and
 * execute, query and queryOne all go through run, which prepares, binds, steps and finalizes a
 * single statement. Results come back as text keyed by column name. Failures leave their reason in
 * m_lastError, which success does not clear, so it means something only right after a failure.
 */
#include "ServiceDatabase.h"

#include <sqlite3.h>

#include "ServiceSchema.h"

ServiceDatabase::~ServiceDatabase() {
    sqlite3_close(m_handle);
}

std::unique_ptr<ServiceDatabase> ServiceDatabase::open(const std::string& path,
                                                       std::string& error) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails. It holds the message, so that
        // is copied before the close.
        error = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        return nullptr;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(handle, 2000);
    // The object owns the handle from here, so a failed migration closes it through the
    // destructor.
    std::unique_ptr<ServiceDatabase> database(new ServiceDatabase(handle));
    if (!database->migrate(error)) {
        return nullptr;
    }
    return database;
}

bool ServiceDatabase::migrate(std::string& error) {
    const std::optional<Row> version = queryOne("PRAGMA user_version");
    if (!version) {
        error = m_lastError;
        return false;
    }
    const std::vector<std::string>& steps = ServiceSchema::steps();
    // user_version counts the steps applied and is 0 in a new file. At 2, the loop starts with
    // steps[2] and then stores 3; a version at or beyond the list's size runs nothing.
    const size_t done = std::stoul(version->begin()->second);
    for (size_t step = done; step < steps.size(); ++step) {
        // Each step and its version number land together or not at all.
        const std::string sql = "BEGIN; " + steps[step] +
                                "; PRAGMA user_version = " + std::to_string(step + 1) + "; COMMIT;";
        char* message = nullptr;
        // A step may hold several statements, which sqlite3_exec runs in turn; run would compile
        // just the first.
        if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "schema step failed";
            sqlite3_free(message);
            // The failure can leave the BEGIN open, so it is ended here.
            sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

bool ServiceDatabase::execute(const std::string& sql, const std::vector<std::string>& values) {
    return run(sql, values, nullptr);
}

bool ServiceDatabase::transaction(const std::function<bool()>& work) {
    // A savepoint, so that the work may itself run a transaction.
    if (!execute("SAVEPOINT work")) {
        return false;
    }
    // A failed release falls through to the rollback as well.
    if (work() && execute("RELEASE work")) {
        return true;
    }
    // Saved because the cleanup statements could overwrite the reason.
    const std::string reason = m_lastError;
    execute("ROLLBACK TO work");
    // ROLLBACK TO undoes the changes but leaves the savepoint open; this removes it.
    execute("RELEASE work");
    m_lastError = reason;
    return false;
}

// A failure does not show in the result: the rows read before it are returned, possibly none.
std::vector<ServiceDatabase::Row> ServiceDatabase::query(const std::string& sql,
                                                         const std::vector<std::string>& values) {
    std::vector<Row> rows;
    run(sql, values, &rows);
    return rows;
}

std::optional<ServiceDatabase::Row> ServiceDatabase::queryOne(
    const std::string& sql, const std::vector<std::string>& values) {
    std::vector<Row> rows;
    if (!run(sql, values, &rows) || rows.empty()) {
        return std::nullopt;
    }
    return rows.front();
}

bool ServiceDatabase::run(const std::string& sql, const std::vector<std::string>& values,
                          std::vector<Row>* rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        m_lastError = sqlite3_errmsg(m_handle);
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // Placeholders count from 1, and SQLITE_TRANSIENT makes SQLite copy the text.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].data(),
                          static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
    }
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // Without a row list the loop still steps on, so the statement runs to completion.
        if (!rows) {
            continue;
        }
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // NULL and empty text both become an empty string, and columns sharing a name
            // overwrite one another.
            row[sqlite3_column_name(statement, column)] =
                text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
        }
        rows->push_back(std::move(row));
    }
    const bool ok = status == SQLITE_DONE;
    if (!ok) {
        m_lastError = sqlite3_errmsg(m_handle);
    }
    sqlite3_finalize(statement);
    return ok;
}
