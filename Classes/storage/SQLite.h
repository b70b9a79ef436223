#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct sqlite3;

// The one way to the database. Statements carry placeholders (?1, ?2, ...) and their values
// are bound, never written into the text. One connection serves the whole process; it is
// opened on first use and reopened after closeConnection().
//
// Results: writeQuery gives the row id of the row it inserted (low 32 bits; 0 when it inserted
// none); both calls give -1 when the file cannot be opened, -2 when the statement cannot be
// prepared and -3 when running it fails. Rows are column name (or alias) to text, NULL as "".
class SQLite {
public:
    using Row = QHash<QString, QString>;
    using Rows = QList<Row>;
    using Values = QVariantList;

    enum Result { OpenError = -1, PrepareError = -2, StepError = -3 };

    struct InitResult {
        bool ok = true;
        QString message;  // what to show the user when the start cannot go on
    };

    // Copies the shipped file into the documents folder when none is there, and refuses to go
    // on with a file there that is not a sound SQLite database. The whole file is checked when
    // the last run did not end with endCleanly(), or its last check is a day old; otherwise
    // it is only opened and its schema read.
    static InitResult initDatabase();
    // The run ends: the connection closes and the next start knows the end was clean.
    static void endCleanly();
    static QString databasePath();
    static QString shippedDatabasePath();

    static int writeQuery(const QString& statement, const Values& values = {});
    static int readQuery(const QString& statement, Rows& rows, const Values& values = {});
    // readQuery into a new list; a failure gives the rows read before it (often none).
    static Rows read(const QString& statement, const Values& values = {});

    // One result row while it is read; valid only inside the call that gives it.
    class RowReader {
    public:
        explicit RowReader(void* statement) : m_statement(statement) {}
        QString text(int column) const;  // NULL as ""
        qint64 integer(int column) const;
        Row row() const;

    private:
        void* m_statement;
    };
    // Reads the rows one by one, as long as onRow gives true: a caller that needs only the
    // first rows of an ordered result stops there. Results as readQuery's.
    static int each(const QString& statement, const Values& values,
                    const std::function<bool(const RowReader&)>& onRow);

    // Changes whenever the connection closes (around file moves and replacements): lookups
    // read from the file keep it to know they must be read again.
    static quint64 generation();
    // Changes with every write to the file, through this connection or another: what was read
    // under the same stamp still holds.
    static qint64 changeStamp();

    // Doubles every single quote. Kept as a helper; statements bind their values instead.
    static QString escapeString(const QString& text);

    // Attaches a second file as "olddb" on the connection, and detaches it.
    static bool attachDB(const QString& path);
    static void deattachDB();

    // Runs work in one transaction: committed when it returns true, rolled back when it
    // returns false or a statement of the transaction itself fails. Calls nest (savepoints).
    static bool transaction(const std::function<bool()>& work);
    // Runs action once the open transaction has committed, at once when none is open; a
    // rollback drops it. For work outside the file (the credential store) that may run the
    // event loop, and so another handler's transaction, while this one is still open.
    static void afterCommit(std::function<void()> action);
    static bool inTransaction();

    // Copies a file beside its target (".part") and renames it into place, so an interrupted
    // copy never stands at the target's path; the copy gets owner-only permissions. Gives the
    // error text, empty when it worked.
    static QString copyIntoPlace(const QString& source, const QString& target);

    // Closes the connection (around file moves); the next statement opens it again.
    static void closeConnection();

private:
    static sqlite3* connection(bool logFailure);
};
