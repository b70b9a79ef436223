/*
 * Exercises the special numbers stored in the special_numbers table, through the manager that
 * caches them and the contacts that ask about them. Numbers are saved through the manager and read
 * back as a list, as a map keyed by number, or through a contact created with that number. Where a
 * test has to get past the cache, or count what is really stored, it talks to SQLite directly. The
 * manager and the contact class keep static state, so each test starts by resetting both on a
 * fresh database.
 */
#include <gtest/gtest.h>

#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"
#include "support/TestSupport.h"

namespace {
class SpecialNumbersManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        // Comes after resetClassState so that the prefix list is set up on the cleared state and
        // not wiped by the reset.
        MirvoContact::initPrefixList();
    }
    void TearDown() override { SpecialNumbersManager::reset(); }
};

// A count query gives one row even for an empty table, so 0 means empty, while -1 means that the
// read itself brought nothing back.
int rows() {
    const SQLite::Rows found = SQLite::read("SELECT count(*) AS n FROM special_numbers");
    return found.isEmpty() ? -1 : found.first().value("n").toInt();
}
}  // namespace

TEST_F(SpecialNumbersManagerTest, AnEmptyTableIsKeptUntilTheTableChangesThroughTheManager) {
    // An empty table is reported as no value, not as an empty list. The team's name is not special
    // either until the table has a row.
    EXPECT_FALSE(SpecialNumbersManager::specialNumberList().has_value());
    EXPECT_FALSE(SpecialNumbersManager::specialNumberInfo().has_value());
    EXPECT_FALSE(MirvoContact::create("Mirvo Team")->isSpecialNumber());

    // The empty read is kept: a row written behind the manager's back is not read again.
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('48444', 'Info', 200)");
    EXPECT_FALSE(SpecialNumbersManager::specialNumberList().has_value());
    EXPECT_FALSE(SpecialNumbersManager::isSpecialNumber("48444"));

    // A save through the manager is found at the next question, without an update.
    ASSERT_TRUE(SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", "2288"}, {"label", "Twitter"}, {"service", "201"}}}));
    const auto list = SpecialNumbersManager::specialNumberList();
    ASSERT_TRUE(list.has_value());
    // The save makes the manager read the whole table again, so the row written by hand earlier
    // now turns up too. The team's name stands first.
    EXPECT_EQ(*list, QStringList({"Mirvo Team", "48444", "2288"}));
    EXPECT_TRUE(MirvoContact::create("Mirvo Team")->isSpecialNumber());
}

TEST_F(SpecialNumbersManagerTest, AnotherFileOnTheConnectionIsReadAgain) {
    ASSERT_TRUE(SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", "48444"}, {"label", "Info"}, {"service", "200"}}}));
    ASSERT_TRUE(SpecialNumbersManager::isSpecialNumber("48444"));
    // A fresh file (as after a migration or a restore) closes the connection first.
    TestSupport::freshDatabase();
    EXPECT_FALSE(SpecialNumbersManager::isSpecialNumber("48444"));
    EXPECT_FALSE(SpecialNumbersManager::specialNumberList().has_value());
}

TEST_F(SpecialNumbersManagerTest, SavedNumbersAreFoundAfterTheUpdate) {
    // The apostrophes would end a text literal if the values were pasted into the SQL. The service
    // "201x" is stored as its leading number, 201.
    SpecialNumbersManager::saveSpecialNumbers({
        {{"number", "48444"}, {"label", "Info"}, {"service", "200"}},
        {{"number", "O'Hara 1"}, {"label", "l'etichetta"}, {"service", "201x"}},
    });
    SpecialNumbersManager::updateSpecialNumberList();

    EXPECT_EQ(*SpecialNumbersManager::specialNumberList(),
              QStringList({"Mirvo Team", "48444", "O'Hara 1"}));
    const auto info = *SpecialNumbersManager::specialNumberInfo();
    EXPECT_EQ(info.value("O'Hara 1").value("label"), "l'etichetta");
    EXPECT_EQ(info.value("O'Hara 1").value("service_id"), "201");
    EXPECT_EQ(info.value("48444").value("number"), "48444");

    auto contact = MirvoContact::create("O'Hara 1");
    EXPECT_TRUE(contact->isSpecialNumber());
    EXPECT_EQ(contact->serviceForSpecialNumber(), 201);
    // An ordinary number has no service, which is reported as -1.
    EXPECT_EQ(MirvoContact::create("+393331234567")->serviceForSpecialNumber(), -1);
    // The team's name is special but has no entry of its own.
    EXPECT_EQ(MirvoContact::create("Mirvo Team")->serviceForSpecialNumber(), -1);
}

TEST_F(SpecialNumbersManagerTest, ARepeatedUpdateReplacesInsteadOfAddingAgain) {
    const QList<SpecialNumbersManager::Entry> first = {
        {{"number", "48444"}, {"label", "Info"}, {"service", "200"}},
        {{"number", "2288"}, {"label", "Twitter"}, {"service", "201"}}};
    // The same two numbers are saved twice, then one of them with a new label and service: five
    // entries in, two rows expected.
    SpecialNumbersManager::saveSpecialNumbers(first);
    SpecialNumbersManager::saveSpecialNumbers(first);
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", "48444"}, {"label", "News"}, {"service", "202"}}});
    SpecialNumbersManager::updateSpecialNumberList();

    EXPECT_EQ(rows(), 2);
    const auto list = *SpecialNumbersManager::specialNumberList();
    EXPECT_EQ(list.count("48444"), 1);
    // Two numbers plus the team's name make three in the list, while the map holds just the two
    // that have a row.
    EXPECT_EQ(list.size(), 3);
    const auto info = *SpecialNumbersManager::specialNumberInfo();
    EXPECT_EQ(info.size(), 2);
    EXPECT_EQ(info.value("48444").value("label"), "News");
    EXPECT_EQ(info.value("48444").value("service_id"), "202");
}

TEST_F(SpecialNumbersManagerTest, AFailedInsertIsLoggedAndLeavesNoRow) {
    // With the table gone the insert must fail. The log has to name the number that was lost.
    SQLite::writeQuery("DROP TABLE special_numbers");
    LogCapture log;
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", "48444"}, {"label", "Info"}, {"service", "200"}}});
    EXPECT_TRUE(log.contains("48444"));
    SpecialNumbersManager::updateSpecialNumberList();
    EXPECT_FALSE(SpecialNumbersManager::specialNumberList().has_value());
}

TEST_F(SpecialNumbersManagerTest, AnOlderFileWithRepeatedNumbersIsCarriedOverLastOneWinning) {
    TestSupport::noDatabase();
    // The older table has no key on the number, so 48444 can stand in it twice with different
    // labels.
    ASSERT_TRUE(TestSupport::makeDatabase(
        SQLite::databasePath(),
        "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT);"
        "CREATE TABLE special_numbers (number TEXT, label TEXT, service_id INTEGER);"
        "INSERT INTO special_numbers VALUES ('48444', 'Old', 200), ('2288', 'Twitter', 201),"
        " ('48444', 'New', 202);"));
    // The file has to be opened before the migration can work on it. Three rows go in and two come
    // out, with the later 48444 replacing the earlier.
    ASSERT_TRUE(SQLite::initDatabase().ok);
    ASSERT_TRUE(MigrationManager::migrateFromPreviousVersion());
    EXPECT_EQ(rows(), 2);
    SpecialNumbersManager::updateSpecialNumberList();
    const auto info = *SpecialNumbersManager::specialNumberInfo();
    EXPECT_EQ(info.value("48444").value("label"), "New");
    EXPECT_EQ(info.value("48444").value("service_id"), "202");
}
