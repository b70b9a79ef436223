/*
 * Hands out compiled statements for one connection at a time and takes them back. A caller pairs
 * acquire with release and passes the owned flag on unchanged, since it decides between finalizing
 * and keeping. Asking with another connection first empties the cache, as a statement works only
 * on the connection that compiled it.
 */
#include "storage/StatementCache.h"

#include <sqlite3.h>

namespace {
// Statements built from changing texts (the migration's per-table copies) would grow the
// cache without end; past this many it starts afresh.
constexpr int kMaxStatements = 256;

struct Cache {
    sqlite3* db = nullptr;
    QHash<QByteArray, sqlite3_stmt*> statements;
};

Cache& cache() {
    static Cache state;
    return state;
}
}  // namespace

sqlite3_stmt* StatementCache::acquire(sqlite3* db, const QByteArray& sql, bool& owned) {
    Cache& state = cache();
    if (state.db != db) {
        // clear() also nulls the stored connection, so the new one is set after it.
        clear();
        state.db = db;
    }
    owned = false;
    if (sqlite3_stmt* kept = state.statements.value(sql)) {
        if (!sqlite3_stmt_busy(kept)) {
            sqlite3_reset(kept);
            sqlite3_clear_bindings(kept);
            return kept;
        }
        owned = true;
    }
    sqlite3_stmt* compiled = nullptr;
    const unsigned flags = owned ? 0 : SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), flags, &compiled, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(compiled);
        return nullptr;
    }
    if (!owned) {
        // With 256 kept, a new text first sweeps out the idle ones: if 3 are running, 4 remain
        // after the insert.
        if (state.statements.size() >= kMaxStatements) {
            // Only statements not running now can go; a running one is still in a caller's hands.
            for (auto it = state.statements.begin(); it != state.statements.end();) {
                if (sqlite3_stmt_busy(it.value())) {
                    ++it;
                } else {
                    sqlite3_finalize(it.value());
                    it = state.statements.erase(it);
                }
            }
        }
        state.statements.insert(sql, compiled);
    }
    return compiled;
}

void StatementCache::release(sqlite3_stmt* statement, bool owned) {
    if (owned) {
        sqlite3_finalize(statement);
    } else if (statement) {
        // Now idle, it can be reused; its bound values stay until acquire clears them.
        sqlite3_reset(statement);
    }
}

// sqlite3_close refuses while statements remain, so this has to come first.
void StatementCache::clear() {
    Cache& state = cache();
    for (sqlite3_stmt* statement : std::as_const(state.statements)) {
        sqlite3_finalize(statement);
    }
    state.statements.clear();
    state.db = nullptr;
}

int StatementCache::size() {
    return int(cache().statements.size());
}
