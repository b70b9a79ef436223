/*
 * Checks how accounts, services and social services are saved, read, filtered and deleted, with
 * SQLite holding the rows and a credential store holding the passwords. The fixture supplies a
 * fresh database and an empty in-memory store, handed to the managers through static setters, so a
 * test can switch the store off or inspect its secrets. Tests save through AccountManager, then
 * read back through it or by plain SQL to see where a value ended up. The later ones cover the
 * daily count of sent messages, the account used most for a contact and the alert for an
 * unreachable store.
 */
#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/MessageQueries.h"
#include "managers/PasswordKeeper.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "storage/SQLite.h"
#include "support/TestSupport.h"

namespace {
class AccountManagerTest : public ::testing::Test {
protected:
    // The managers keep their state in statics, so it is replaced before a test rather than built
    // with the fixture. The empty notifier keeps tests that switch the store off from raising an
    // alert, and the fixed date format does not depend on the locale: 1 March 2026 becomes
    // "1/3/26".
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        m_store = std::make_shared<InMemoryCredentialStore>();
        CredentialStore::setShared(m_store);
        CredentialStore::setUnavailableNotifier([] {});
        AccountManager::setDateFormatter([](const QDate& date) { return date.toString("d/M/yy"); });
    }
    // Undoes the static hooks, since a clock source may capture a local variable of the test that
    // has just ended. A new empty store takes the place of m_store so that no secret reaches the
    // next test.
    void TearDown() override {
        Clock::setSource({});
        AccountManager::setDateFormatter({});
        CredentialStore::setUnavailableNotifier({});
        CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    }

    // Builds an account in memory without saving it. Its id stays 0 until saveAccount inserts it,
    // which is how a new account is told from one to update.
    static AccountPtr newAccount(const QString& name, int serviceId, const QString& password = "") {
        auto account = std::make_shared<Account>();
        account->setName(name);
        account->service()->setSId(serviceId);
        account->setPassword(password);
        return account;
    }

    // Reads the password column directly, past the managers, because reading through them can move
    // a legacy password. A table name cannot be a bound parameter, hence two statements; a name
    // other than "accounts" selects social_services. A missing row gives a null string, which
    // compares equal to "" just as an empty column does.
    static QString column(const QString& table, int id) {
        const QString statement = table == "accounts"
                                      ? "SELECT password FROM accounts WHERE id = ?1"
                                      : "SELECT password FROM social_services WHERE id = ?1";
        const SQLite::Rows rows = SQLite::read(statement, {id});
        return rows.isEmpty() ? QString() : rows.first().value("password");
    }

    std::shared_ptr<InMemoryCredentialStore> m_store;
};
}  // namespace

TEST_F(AccountManagerTest, NewAccountsTakeTheLargestIdPlusOne) {
    const auto first = newAccount("One", 3);
    EXPECT_EQ(AccountManager::saveAccount(first), 1);
    EXPECT_EQ(first->aId(), 1);
    // Leaves a gap at 3 and 4. The next id comes from the largest one, 5 + 1 = 6, and does not
    // fill the gap.
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, service_id) VALUES (2, 'b', 4), (5, 'c', 4)");
    const auto sixth = newAccount("Six", 4);
    AccountManager::saveAccount(sixth);
    EXPECT_EQ(sixth->aId(), 6);
    EXPECT_GE(AccountManager::deleteAccount(6), 0);
    // With row 6 deleted the largest id is 5 again, so 6 is given out a second time. A secret left
    // under the old id would then belong to the new account, which is why deleting has to clear it
    // too. The rows at the end are 1, 2, 5 and 6.
    const auto again = newAccount("Again", 4);
    AccountManager::saveAccount(again);
    EXPECT_EQ(again->aId(), 6);
    EXPECT_EQ(AccountManager::accountCount(), 4);
}

TEST_F(AccountManagerTest, AFailedInsertLeavesTheAccountNewAndStoresNoPassword) {
    // The trigger makes SQLite itself refuse the insert, so the failure arises inside saveAccount.
    // The account must keep id 0, or a later save would try to update a row that does not exist,
    // and no secret may remain for an id that was never stored.
    SQLite::writeQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON accounts BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    const auto account = newAccount("Refused", 12, "pw");
    EXPECT_LT(AccountManager::saveAccount(account), 0);
    EXPECT_EQ(account->aId(), 0);
    EXPECT_TRUE(m_store->secrets().isEmpty());
}

TEST_F(AccountManagerTest, TextsWithQuotesRoundTripByInsertAndUpdate) {
    const auto account = newAccount("L'account", 12, "p'w");
    account->setUsername("o'neil");
    account->setSignature("ciao, l'amico");
    account->setSenderPhoneNumber("+39'333");
    account->setZValue("z'");
    account->setDeleteSMS(true);
    account->setLeftSMS(7);
    // Values go in by column position: id, name, maximum length, optionals, description, cost. The
    // doubled quote is SQL's way to write one quote, so the stored name is "Op's site".
    SQLite::writeQuery("INSERT INTO services VALUES (12, 'Op''s site', 160, 'u&p&b', 'd', 2)");
    AccountManager::saveAccount(account);
    auto back = AccountManager::accountWithId(account->aId());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "L'account");
    EXPECT_EQ(back->username(), "o'neil");
    EXPECT_EQ(back->password(), "p'w");
    EXPECT_EQ(back->signature(), "ciao, l'amico");
    EXPECT_EQ(back->senderPhoneNumber(), "+39'333");
    EXPECT_EQ(back->zValue(), "z'");
    EXPECT_TRUE(back->deleteSMS());
    EXPECT_EQ(back->leftSMS(), 7);
    EXPECT_EQ(back->service()->name(), "Op's site");
    EXPECT_EQ(back->service()->optionals(), "u&p&b");
    EXPECT_EQ(back->service()->maxLength(), 160);

    // The account read back carries its id, so this save takes the update path and the count stays
    // 1. The null signature checks that an unset text can be saved as well.
    back->setName("Un'altra");
    back->setSignature(QString());
    EXPECT_GE(AccountManager::saveAccount(back), 0);
    EXPECT_EQ(back->signature(), "");
    EXPECT_EQ(AccountManager::accountWithId(account->aId())->name(), "Un'altra");
    EXPECT_EQ(AccountManager::accountCount(), 1);
}

TEST_F(AccountManagerTest, PasswordsLiveInTheStoreUnderKeysOfTheirKind) {
    SQLite::writeQuery("INSERT INTO services VALUES (100, 'Site', 160, 'u&p', '', 2)");
    // Id 99 is taken so that the next account gets 100, the id of the Twitter row. With equal ids,
    // the two passwords stay apart only through the "account/" and "social/" prefixes of their
    // keys.
    SQLite::writeQuery("INSERT INTO accounts (id, name, service_id) VALUES (99, 'x', 100)");
    const auto account = newAccount("Hundred", 100, "account secret");
    AccountManager::saveAccount(account);
    ASSERT_EQ(account->aId(), 100);
    auto twitter = AccountManager::twitterSocialService();
    ASSERT_TRUE(twitter);
    twitter->setUsername("me");
    twitter->setPassword("social secret");
    AccountManager::saveSocialService(twitter);

    EXPECT_EQ(column("accounts", 100), "");
    EXPECT_EQ(column("social_services", 100), "");
    EXPECT_EQ(m_store->get("account/100").secret, "account secret");
    EXPECT_EQ(m_store->get("social/100").secret, "social secret");
    EXPECT_EQ(AccountManager::accountWithId(100)->password(), "account secret");
    EXPECT_EQ(AccountManager::twitterSocialService()->password(), "social secret");
    EXPECT_TRUE(AccountManager::twitterSocialService()->isComplete());

    // Deleting the account must remove its own secret and leave the social one, although both end
    // in 100.
    EXPECT_GE(AccountManager::deleteAccount(100), 0);
    EXPECT_FALSE(m_store->contains("account/100"));
    EXPECT_TRUE(m_store->contains("social/100"));
}

TEST_F(AccountManagerTest, ALegacyPasswordMovesOnlyOnceTheStoreHasIt) {
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, password, service_id) VALUES "
        "(1, 'old', 'legacy pw', 3), (2, 'none', '', 3)");
    // A fresh database already has the social service row 101, so an update is enough to give it a
    // legacy password.
    SQLite::writeQuery("UPDATE social_services SET password = 'legacy social' WHERE id = 101");

    // An unreachable store takes nothing: the column stays the one copy.
    m_store->setAvailable(false);
    // Reading is what triggers the move. While the store is off, the read still returns the
    // column's password and must not clear the column, or the password would be lost.
    EXPECT_EQ(AccountManager::accountWithId(1)->password(), "legacy pw");
    EXPECT_EQ(column("accounts", 1), "legacy pw");
    EXPECT_EQ(AccountManager::socialServiceWithId(101)->password(), "legacy social");
    EXPECT_EQ(column("social_services", 101), "legacy social");

    m_store->setAvailable(true);
    // The same read now puts the password in the store and empties the column, and the caller gets
    // the same value as before.
    EXPECT_EQ(AccountManager::accountWithId(1)->password(), "legacy pw");
    EXPECT_EQ(column("accounts", 1), "");
    EXPECT_EQ(m_store->get("account/1").secret, "legacy pw");
    EXPECT_EQ(AccountManager::socialServiceWithId(101)->password(), "legacy social");
    EXPECT_EQ(column("social_services", 101), "");
    EXPECT_EQ(m_store->get("social/101").secret, "legacy social");
    // An empty column is not a password.
    EXPECT_EQ(AccountManager::accountWithId(2)->password(), "");
    EXPECT_FALSE(m_store->contains("account/2"));
}

TEST_F(AccountManagerTest, APasswordThatCouldNotBeReadIsNeverWrittenBack) {
    const auto account = newAccount("Classic", 3, "stored");
    AccountManager::saveAccount(account);
    m_store->setAvailable(false);
    const auto read = AccountManager::accountWithId(account->aId());
    ASSERT_TRUE(read);
    // The flag tells a password that could not be read from one that is empty. Without it, the
    // save below would take "" for the user's choice and overwrite "stored".
    EXPECT_TRUE(read->passwordUnavailable());
    EXPECT_EQ(read->password(), "");
    m_store->setAvailable(true);
    read->setSignature("changed");
    AccountManager::saveAccount(read);
    EXPECT_EQ(m_store->get(CredentialStore::accountKey(account->aId())).secret, "stored");
    // A password the user typed again is stored.
    read->setPassword("typed");
    // The account was read while the store was off, yet this save writes: setting a password ends
    // the protection that the unavailable flag gave.
    AccountManager::saveAccount(read);
    EXPECT_EQ(m_store->get(CredentialStore::accountKey(account->aId())).secret, "typed");
}

TEST_F(AccountManagerTest, TheDefaultAccountIsTheMarkedOneElseTheFirst) {
    EXPECT_EQ(AccountManager::defaultAccount(), nullptr);
    // Id 0 asks for the default account, so it gives null here for want of any account and finds
    // account 2 further down.
    EXPECT_EQ(AccountManager::accountWithId(0), nullptr);
    AccountManager::saveAccount(newAccount("Classic", 3));
    AccountManager::saveAccount(newAccount("Standard", 4));
    EXPECT_EQ(AccountManager::defaultAccount()->aId(), 1);
    AccountManager::setDefaultAccount(2);
    EXPECT_EQ(AccountManager::defaultAccount()->aId(), 2);
    EXPECT_TRUE(AccountManager::accountWithId(0)->defaultAccount());
    EXPECT_FALSE(AccountManager::accountWithId(1)->defaultAccount());
    // Moving the mark must clear the old one: a single row may carry it, which the query checks in
    // the table itself.
    AccountManager::setDefaultAccount(1);
    const SQLite::Rows marked = SQLite::read("SELECT id FROM accounts WHERE \"default\" = 1");
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.first().value("id"), "1");
    // No account has id 42, so the old mark is cleared and no new one is set. The default then
    // falls back to the first account.
    AccountManager::setDefaultAccount(42);
    EXPECT_TRUE(SQLite::read("SELECT id FROM accounts WHERE \"default\" = 1").isEmpty());
    EXPECT_EQ(AccountManager::defaultAccount()->aId(), 1);
    EXPECT_EQ(AccountManager::accountWithId(42), nullptr);
    EXPECT_EQ(AccountManager::accountWithServiceId(4)->name(), "Standard");
    EXPECT_EQ(AccountManager::accountWithServiceId(5), nullptr);
}

TEST_F(AccountManagerTest, ListsFilterByService) {
    SQLite::writeQuery("INSERT INTO services VALUES (12, 'Op', 160, 'u&p', 'about', 2)");
    AccountManager::saveAccount(newAccount("Classic", 3));
    AccountManager::saveAccount(newAccount("Op", 12));
    AccountManager::saveAccount(newAccount("Gone service", 77));
    EXPECT_EQ(AccountManager::accountList().size(), 2);  // the join drops service 77
    ASSERT_EQ(AccountManager::editableAccountList().size(), 1);
    EXPECT_EQ(AccountManager::editableAccountList().first()->name(), "Op");
    // The count is taken without the join, so it includes the account on service 77 that the list
    // leaves out: 3 against 2.
    EXPECT_EQ(AccountManager::accountCount(), 3);

    // The fresh database brings nine services, and service 12 makes ten. The other two lists split
    // them into those nine and the single editable one.
    EXPECT_EQ(AccountManager::serviceList().size(), 10);
    EXPECT_EQ(AccountManager::mirvoServiceList().size(), 9);
    ASSERT_EQ(AccountManager::editableServiceList().size(), 1);
    const auto op = AccountManager::serviceWithId(12);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->description(), "");  // not read back
    EXPECT_EQ(op->cost(), 2);
    EXPECT_EQ(AccountManager::serviceWithId(13), nullptr);
}

TEST_F(AccountManagerTest, SavingAServiceOrSocialServiceReplacesItsRow) {
    auto service = std::make_shared<Service>();
    // Service 3 already exists, so saving replaces its row and the list stays at nine.
    service->setSId(3);
    service->setName("Nuovo l'SMS");
    service->setDescription(QString());
    service->setMaxLength(150);
    EXPECT_GE(AccountManager::saveService(service), 0);
    EXPECT_EQ(AccountManager::serviceWithId(3)->name(), "Nuovo l'SMS");
    EXPECT_EQ(AccountManager::serviceList().size(), 9);

    auto social = std::make_shared<SocialService>();
    social->setSId(101);
    social->setName("Face'book");
    social->setActive(1);
    social->setCredentials(0);
    // Position -1 sorts this row ahead of the other social service. With credentials at 0 it is
    // left out of the configurable list, where just service 100 remains.
    social->setPosition(-1);
    EXPECT_GE(AccountManager::saveSocialService(social), 0);
    const auto list = AccountManager::socialServiceList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.first()->name(), "Face'book");  // by position
    ASSERT_EQ(AccountManager::activeSocialServiceList().size(), 1);
    ASSERT_EQ(AccountManager::configurableSocialServiceList().size(), 1);
    EXPECT_EQ(AccountManager::configurableSocialServiceList().first()->sId(), 100);
    EXPECT_EQ(AccountManager::socialServiceWithId(5), nullptr);
}

TEST_F(AccountManagerTest, OwnTierAccountsTakeTheUsersLogin) {
    SQLite::writeQuery("INSERT INTO services VALUES (12, 'Op', 160, 'u&p', '', 2)");
    AccountManager::saveAccount(newAccount("Classic", 3));
    AccountManager::saveAccount(newAccount("Standard", 4));
    const auto op = newAccount("Op", 12, "site pw");
    AccountManager::saveAccount(op);
    // The login goes to the accounts on services 3 and 4, which got ids 1 and 2. Account 3 belongs
    // to service 12 and keeps its own password and its empty username.
    EXPECT_GE(AccountManager::updateMirvoAccountWithUsername("user'1", "service pw"), 0);
    EXPECT_EQ(AccountManager::accountWithId(1)->username(), "user'1");
    EXPECT_EQ(AccountManager::accountWithId(2)->password(), "service pw");
    EXPECT_EQ(AccountManager::accountWithId(3)->username(), "");
    EXPECT_EQ(AccountManager::accountWithId(3)->password(), "site pw");
}

TEST_F(AccountManagerTest, TodaysCountStartsAgainEachDay) {
    QDateTime now(QDate(2026, 3, 1), QTime(10, 0));
    // The source captures the variable by reference, so assigning to now moves the clock for later
    // calls.
    Clock::setSource([&now] { return now; });
    AccountManager::saveSentMessageInAccountHistory(1);
    AccountManager::saveSentMessageInAccountHistory(1);
    AccountManager::saveSentMessageInAccountHistory(2);
    EXPECT_EQ(AccountManager::sentMessageTodayForAccount(1), 2);
    // This account is never saved: its count is looked up in the history by id alone.
    auto account = newAccount("a", 3);
    account->setAId(1);
    EXPECT_EQ(account->sentMessagesToday(), 2);
    now = now.addDays(1);
    AccountManager::saveSentMessageInAccountHistory(1);
    EXPECT_EQ(AccountManager::sentMessageTodayForAccount(1), 1);
    EXPECT_EQ(AccountManager::sentMessageTodayForAccount(2), 0);
    // Three messages left two rows: the two of the first day share one, and the next day started
    // another. The earlier row is kept but no longer counts for today.
    EXPECT_EQ(SQLite::read("SELECT * FROM account_history WHERE aid = 1").size(), 2);
}

TEST_F(AccountManagerTest, TheMostUsedAccountCountsSentMessagesToTheFormattedNumber) {
    AccountManager::saveAccount(newAccount("Classic", 3));
    AccountManager::saveAccount(newAccount("Standard", 4));
    // For 393331234567, account 1 has four messages but just one of type 2, while account 2 has
    // two of type 2. Counting all types would pick account 1; counting type 2 picks account 2.
    struct Row {
        int id;
        int account;
        int type;
        QString number;
    } rows[] = {
        {1, 1, 2, "393331234567"}, {2, 2, 2, "393331234567"}, {3, 2, 2, "393331234567"},
        {4, 1, 1, "393339999999"}, {5, 1, 3, "393339999999"}, {6, 1, 2, "41791234567"},
        {7, 1, 3, "393331234567"}, {8, 1, 1, "393331234567"}, {9, 1, 1, "393331234567"},
    };
    for (const Row& row : rows) {
        SQLite::writeQuery(
            "INSERT INTO messages (id, content, account_id, type) VALUES (?1, 'x', ?2, ?3)",
            {row.id, row.account, row.type});
        SQLite::writeQuery(
            "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, '', ?2)",
            {row.id, row.number});
    }
    // The contact is given with a plus sign and a space, while the rows hold bare digits, so a
    // match depends on looking up the formatted number.
    const auto most =
        AccountManager::mostUsedAccountForUser(*MirvoContact::create("+39 333 1234567"));
    ASSERT_TRUE(most);
    EXPECT_EQ(most->aId(), 2);
    EXPECT_EQ(most->service()->sId(), 4);
    // Only drafts and received messages: none.
    EXPECT_EQ(AccountManager::mostUsedAccountForUser(*MirvoContact::create("3339999999")), nullptr);
    EXPECT_EQ(AccountManager::mostUsedAccountForUser(*MirvoContact::create("+41791234567"))->aId(),
              1);
    EXPECT_EQ(AccountManager::mostUsedAccountForUser(*MirvoContact::create("")), nullptr);
}

TEST_F(AccountManagerTest, TheMostUsedQueryFindsTheNumberThroughAnIndex) {
    const SQLite::Rows plan = SQLite::read(
        QString("EXPLAIN QUERY PLAN ") + MessageQueries::MostUsedAccount, {"393331234567"});
    QStringList details;
    for (const SQLite::Row& row : plan) {
        details.append(row.value("detail"));
    }
    // SQLite reports a full table walk as SCAN and an index look-up with the index's name. The
    // aliases c and m stand for contacts and messages, and a failure prints the whole plan.
    const QString text = details.join("\n");
    EXPECT_TRUE(text.contains("contacts_by_number")) << text.toStdString();
    EXPECT_FALSE(text.contains("SCAN c")) << text.toStdString();
    EXPECT_FALSE(text.contains("SCAN m")) << text.toStdString();
}

TEST_F(AccountManagerTest, AnUnreachableStoreIsToldToTheUserOnce) {
    HeadlessAlertPresenter presenter;
    AlertPresenter::setCurrent(&presenter);
    // Replaces the empty notifier from SetUp with the real one, whose alerts go to the presenter
    // set above.
    PasswordKeeper::installUnavailableNotice();
    AccountManager::saveAccount(newAccount("Classic", 3, "pw"));
    m_store->setAvailable(false);
    EXPECT_TRUE(AccountManager::accountWithId(1)->passwordUnavailable());
    AccountManager::accountList();
    AccountManager::saveAccount(newAccount("Standard", 4, "pw"));
    // A read, a list and a save all met the closed store, yet one message was shown.
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("CredentialStoreUnavailable")}));
    // qtTrId returns the id itself when it has no translation, so this checks that the user sees
    // real text.
    EXPECT_FALSE(presenter.shownMessages().first().startsWith("CredentialStore"));
    presenter.setAnswerAtOnce(0);
    while (presenter.answer(0)) {
    }
    // The presenter is a local object, so the static pointer to it must be cleared before the test
    // returns.
    AlertPresenter::setCurrent(nullptr);
}
