/*
 * Gives tests captured log lines, fixture texts and a known starting point for the storage.
 * freshDatabase() builds on noDatabase(), so old state is gone before the database is set up
 * again.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include "platform/Folders.h"
#include "platform/Log.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"

LogCapture::LogCapture() {
    Log::setSink([this](const QString& line) { m_lines.append(line); });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object and must not outlive it. An empty sink is set, not
    // whichever one was there before.
    Log::setSink({});
}

bool LogCapture::contains(const QString& text) const {
    for (const QString& line : m_lines) {
        if (line.contains(text)) {
            return true;
        }
    }
    return false;
}

namespace TestSupport {
QString fixturePath(const QString& name) {
    return QString(MIRVO_FIXTURES_DIR) + "/" + name;
}

QString readFixture(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // A fixture that cannot be opened reads the same as an empty one.
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

void noDatabase() {
    MigrationManager::setFaultHook({});
    // Closed before the files go, so that no open connection stays on a deleted database.
    SQLite::closeConnection();
    SettingsManager::resetCache();
    QDir documents(Folders::documentsPath());
    for (const QString& name : documents.entryList(QDir::Files)) {
        documents.remove(name);
    }
}

void freshDatabase() {
    noDatabase();
    SQLite::initDatabase();
}

bool makeDatabase(const QString& path, const QString& sql) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open(file.constData(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, so it has to be closed here
        // too.
        sqlite3_close(db);
        return false;
    }
    const QByteArray text = sql.toUtf8();
    const bool ok = sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
}  // namespace TestSupport
