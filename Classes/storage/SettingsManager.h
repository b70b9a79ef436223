#pragma once

#include <QList>
#include <QString>

#include <utility>

// Text values by key in the settings table, behind a process-wide cache that the first read
// fills from the whole table. A null QString stands for a key that has no row.
class SettingsManager {
public:
    static QString readValueForKey(const QString& key);
    // A null value stores the empty text. "default_country_code" is mirrored to the user
    // default "country_code".
    static void writeValue(const QString& value, const QString& key);
    // Writes several values as one: all or none; the cache learns them once the outermost
    // open transaction has committed (at once when none is open). False when a row failed.
    static bool writeValues(const QList<std::pair<QString, QString>>& values);
    // Deletes the key's row, so that it reads as absent.
    static void removeValueForKey(const QString& key);
    // The user default "country_code" replaces "default_country_code" (run at every start).
    static void importPreferences();
    // Fills the cache from the table; false (and no cache) when the table cannot be read, so
    // that the next read tries again.
    static bool initSettingsCache();

    // The integer value of a setting (0 when absent).
    static int intValueForKey(const QString& key);
    // Forgets the cache, for when the table has been replaced underneath it.
    static void resetCache();
};
