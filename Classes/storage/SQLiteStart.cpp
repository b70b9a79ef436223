// The start of the SQLite class: the file put in place on a first start, and judged before it
// is used on every other.
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "storage/SQLite.h"

namespace {
const char* const kDatabaseName = "imirvo.sqlite";

QString engineMessage(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Beside the file: one that stands while a run uses it (still there at a start: the last run
// did not end cleanly), and one with the time of the last whole-file check.
QString runningMarkerPath() {
    return SQLite::databasePath() + ".open";
}

QString checkedMarkerPath() {
    return SQLite::databasePath() + ".checked";
}

// The whole-file check reads every page: it runs after a run that did not end cleanly, and
// otherwise at most once a day.
bool wholeCheckDue() {
    if (QFileInfo::exists(runningMarkerPath())) {
        return true;
    }
    QFile checked(checkedMarkerPath());
    if (!checked.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QDateTime last =
        QDateTime::fromString(QString::fromLatin1(checked.readAll()).trimmed(), Qt::ISODate);
    const QDateTime now = Clock::now();
    // A clock set back counts as due.
    return !last.isValid() || last > now || last.secsTo(now) >= 24 * 60 * 60;
}

void writeMarker(const QString& path, const QByteArray& content) {
    QFile marker(path);
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        marker.write(content);
    }
}

// A file that is there but is no sound database is never silently replaced. Without the
// whole check the file is still opened and its schema read, which a file that is no database
// fails.
QString checkExistingFile(const QString& path, bool whole) {
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    QString problem;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = engineMessage(db);
    } else {
        sqlite3_stmt* statement = nullptr;
        const char* check = whole ? "PRAGMA quick_check" : "SELECT 'ok' FROM sqlite_master LIMIT 1";
        const int rc = sqlite3_prepare_v2(db, check, -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            problem = engineMessage(db);
        } else if (const int step = sqlite3_step(statement); step != SQLITE_ROW) {
            // An empty schema is a database too, only not ours; the whole check reads it.
            if (step != SQLITE_DONE || whole) {
                problem = engineMessage(db);
            }
        } else {
            const QString verdict =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            if (verdict != "ok") {
                problem = verdict;
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return problem;
}
}  // namespace

QString SQLite::databasePath() {
    return Folders::documentsPath() + "/" + kDatabaseName;
}

QString SQLite::shippedDatabasePath() {
    return Folders::pathForResource("imirvo", "sqlite");
}

SQLite::InitResult SQLite::initDatabase() {
    InitResult result;
    const QString path = databasePath();
    if (QFileInfo::exists(path)) {
        const bool whole = wholeCheckDue();
        const QString problem = checkExistingFile(path, whole);
        if (problem.isEmpty()) {
            if (whole) {
                writeMarker(checkedMarkerPath(),
                            Clock::now().toUTC().toString(Qt::ISODate).toLatin1());
            }
            writeMarker(runningMarkerPath(), QByteArray());
        } else {
            Log::line(QString("The database %1 cannot be used: %2").arg(path, problem));
            result.ok = false;
            result.message = QString(
                                 "The database file %1 is damaged or is not a database (%2). "
                                 "Move it away to start with a new one.")
                                 .arg(path, problem);
        }
        return result;
    }

    // A migration that was cut off between moving the file away and copying the new one.
    const QString moved = path + ".tmp";
    if (QFileInfo::exists(moved) && QFile::rename(moved, path)) {
        Log::line(QString("The database is back from %1").arg(moved));
        return initDatabase();
    }

    const QString error = copyIntoPlace(shippedDatabasePath(), path);
    if (!error.isEmpty()) {
        result.ok = false;
        result.message = QString("Errore fatale, impossibile trovare il DB '%1'.").arg(error);
        Log::line(result.message);
    } else {
        // The shipped file is sound as it comes.
        writeMarker(checkedMarkerPath(), Clock::now().toUTC().toString(Qt::ISODate).toLatin1());
        writeMarker(runningMarkerPath(), QByteArray());
    }
    return result;
}

QString SQLite::copyIntoPlace(const QString& source, const QString& target) {
    const QString partial = target + ".part";
    QFile::remove(partial);
    QFile file(source);
    if (!file.exists()) {
        return QString("%1: no such file").arg(source);
    }
    if (!file.copy(partial)) {
        return QString("%1: %2").arg(source, file.errorString());
    }
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return QString("%1: cannot be written").arg(target);
    }
    return QString();
}

void SQLite::endCleanly() {
    closeConnection();
    QFile::remove(runningMarkerPath());
}
