/*
 * Reads are answered from a hash that mirrors the settings table, loaded whole on first need.
 * Writes and removals go to the table first and then adjust the hash, but only if it is loaded.
 * Grouped writes wait for the commit before touching it. Both write paths also pass a new default
 * country code on to the user defaults.
 */
#include "storage/SettingsManager.h"

#include <QHash>

#include <optional>

#include "model/TextValue.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"

namespace {
// An empty optional means not loaded, which differs from a loaded table without rows: only the
// first makes a read query the table.
std::optional<QHash<QString, QString>>& cache() {
    static std::optional<QHash<QString, QString>> values;
    return values;
}
}  // namespace

bool SettingsManager::initSettingsCache() {
    SQLite::Rows rows;
    if (SQLite::readQuery("SELECT name, value FROM settings", rows) < 0) {
        Log::line("The settings cannot be read");
        cache().reset();
        return false;
    }
    QHash<QString, QString> values;
    for (const SQLite::Row& row : rows) {
        // Where two rows share a name, the one read later wins.
        values.insert(row.value("name"), row.value("value"));
    }
    cache() = std::move(values);
    return true;
}

QString SettingsManager::readValueForKey(const QString& key) {
    if (!cache() && !initSettingsCache()) {
        return QString();
    }
    const auto found = cache()->constFind(key);
    return found == cache()->constEnd() ? QString() : found.value();
}

void SettingsManager::writeValue(const QString& value, const QString& key) {
    const QString text = value.isNull() ? QString("") : value;
    if (SQLite::writeQuery("REPLACE INTO settings VALUES (?1, ?2)", {key, text}) < 0) {
        Log::line(QString("The setting %1 could not be stored").arg(key));
    }
    // An unloaded cache stays unloaded: holding just this key, it would pass for complete and
    // every other setting would read as absent.
    if (cache()) {
        cache()->insert(key, text);
    }
    if (key == SettingsKeys::DefaultCountryCode) {
        UserDefaults::setCountryCode(text);
    }
}

bool SettingsManager::writeValues(const QList<std::pair<QString, QString>>& values) {
    const bool stored = SQLite::transaction([&] {
        for (const auto& [key, value] : values) {
            if (SQLite::writeQuery("REPLACE INTO settings VALUES (?1, ?2)", {key, value}) < 0) {
                Log::line(QString("The setting %1 could not be stored").arg(key));
                return false;
            }
        }
        return true;
    });
    if (stored) {
        // The list is copied into the callback, which may run after this method has returned, when
        // an enclosing transaction commits.
        SQLite::afterCommit([values] {
            for (const auto& [key, value] : values) {
                if (cache()) {
                    cache()->insert(key, value);
                }
                if (key == SettingsKeys::DefaultCountryCode) {
                    UserDefaults::setCountryCode(value);
                }
            }
        });
    }
    return stored;
}

void SettingsManager::removeValueForKey(const QString& key) {
    if (SQLite::writeQuery("DELETE FROM settings WHERE name = ?1", {key}) < 0) {
        Log::line(QString("The setting %1 could not be removed").arg(key));
        return;
    }
    if (cache()) {
        cache()->remove(key);
    }
}

void SettingsManager::importPreferences() {
    writeValue(UserDefaults::countryCode(), SettingsKeys::DefaultCountryCode);
}

int SettingsManager::intValueForKey(const QString& key) {
    return intValue(readValueForKey(key));
}

void SettingsManager::resetCache() {
    cache().reset();
}
