#pragma once

#include <QByteArray>
#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

// Compiled statements of one connection, kept by their text: a statement that runs a thousand
// times is compiled once. A statement handed out is reset, its values cleared, when it is
// handed out again; one still running (a nested use of the same text) is never handed out
// twice, the caller then gets a statement of its own that is finalized after use.
class StatementCache {
public:
    // The compiled statement, or null when it does not compile (the connection's error says
    // why). owned is set when the caller must finalize it itself.
    static sqlite3_stmt* acquire(sqlite3* db, const QByteArray& sql, bool& owned);
    // Ends the use of a statement from acquire: reset (and finalized when owned).
    static void release(sqlite3_stmt* statement, bool owned);
    // Finalizes every kept statement; the connection is about to close.
    static void clear();
    static int size();
};
