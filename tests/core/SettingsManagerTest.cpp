/*
 * Checks the settings table together with the in-memory cache in front of it, and the country code
 * that is also kept in the user defaults. Tests write through SettingsManager or straight into the
 * table with SQL, then compare what each side reports. Dropping the cache stands in for a restart
 * of the program.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "platform/UserDefaults.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
class SettingsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The user defaults live outside the database, so a fresh one does not clear the country
        // code.
        TestSupport::freshDatabase();
        UserDefaults::remove("country_code");
    }
};

// Reads past the cache, straight from the table; a missing row gives a null string.
QString tableValue(const QString& name) {
    const SQLite::Rows rows = SQLite::read("SELECT value FROM settings WHERE name = ?1", {name});
    return rows.isEmpty() ? QString() : rows.first().value("value");
}
}  // namespace

TEST_F(SettingsManagerTest, NullStoresTheEmptyTextAndAbsentReadsNull) {
    EXPECT_TRUE(SettingsManager::readValueForKey("nothing_here").isNull());
    EXPECT_EQ(SettingsManager::intValueForKey("nothing_here"), 0);

    SettingsManager::writeValue(QString(), "social_draft");
    const QString value = SettingsManager::readValueForKey("social_draft");
    EXPECT_FALSE(value.isNull());
    EXPECT_EQ(value, "");
    EXPECT_EQ(tableValue("social_draft"), "");
}

TEST_F(SettingsManagerTest, ValuesRoundTripThroughTheTable) {
    // Quotes, a semicolon and a comment mark would break a value pasted into the SQL text. The
    // last entry must stay last: the integer check after the loop reads 100 from its leading
    // digits.
    const QStringList values = {"l'ultimo", "a'b''c", "7", "100% ; --"};
    for (const QString& value : values) {
        SettingsManager::writeValue(value, "startup_download");
        EXPECT_EQ(SettingsManager::readValueForKey("startup_download"), value);
        EXPECT_EQ(tableValue("startup_download"), value);
        SettingsManager::resetCache();
        EXPECT_EQ(SettingsManager::readValueForKey("startup_download"), value);
    }
    EXPECT_EQ(SettingsManager::intValueForKey("startup_download"), 100);
}

// The early write must not make the cache count as loaded, or wizard_status would read as absent.
TEST_F(SettingsManagerTest, AWriteBeforeTheFirstReadIsLoadedWithTheRest) {
    SQLite::writeQuery("REPLACE INTO settings VALUES ('wizard_status', '6')");
    SettingsManager::writeValue("3", "startup_download");
    EXPECT_EQ(SettingsManager::readValueForKey("startup_download"), "3");
    EXPECT_EQ(SettingsManager::readValueForKey("wizard_status"), "6");
}

// The first read loads the cache, even though it finds nothing. A row then added behind the
// manager's back stays unseen.
TEST_F(SettingsManagerTest, ReadsAfterTheFirstComeFromTheCache) {
    EXPECT_TRUE(SettingsManager::readValueForKey("wizard_status").isNull());
    SQLite::writeQuery("REPLACE INTO settings VALUES ('wizard_status', '6')");
    EXPECT_TRUE(SettingsManager::readValueForKey("wizard_status").isNull());
}

TEST_F(SettingsManagerTest, TheCountryCodeIsMirroredBothWays) {
    SettingsManager::writeValue("0039", "default_country_code");
    EXPECT_EQ(UserDefaults::countryCode(), "0039");

    // The next start: the user default wins over the stored setting.
    SettingsManager::resetCache();
    UserDefaults::setCountryCode("0041");
    SettingsManager::importPreferences();
    EXPECT_EQ(SettingsManager::readValueForKey("default_country_code"), "0041");
    EXPECT_EQ(tableValue("default_country_code"), "0041");
}

TEST_F(SettingsManagerTest, NoUserDefaultLeavesTheEmptyTextInBothPlaces) {
    SettingsManager::writeValue("0039", "default_country_code");
    // The write above also set the user default, so it has to be removed again to get the missing
    // case.
    UserDefaults::remove("country_code");
    SettingsManager::importPreferences();
    EXPECT_EQ(SettingsManager::readValueForKey("default_country_code"), "");
    EXPECT_TRUE(UserDefaults::contains("country_code"));
    EXPECT_EQ(UserDefaults::countryCode(), "");
}

TEST_F(SettingsManagerTest, AFailedFirstReadIsNotCachedAsEmpty) {
    SQLite::writeQuery("REPLACE INTO settings VALUES ('wizard_status', '6')");
    // An open connection could go on reading the renamed file, so it is closed first to make the
    // next read open the path anew and fail.
    SQLite::closeConnection();
    const QString path = SQLite::databasePath();
    ASSERT_TRUE(QFile::rename(path, path + ".away"));

    {
        LogCapture log;
        EXPECT_TRUE(SettingsManager::readValueForKey("wizard_status").isNull());
    }

    ASSERT_TRUE(QFile::rename(path + ".away", path));
    // Succeeds only if the failed read left the cache unloaded, so that the table is read again.
    EXPECT_EQ(SettingsManager::readValueForKey("wizard_status"), "6");
}
