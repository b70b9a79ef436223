#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "model/MirvoContact.h"
#include "platform/InMemoryAddressBook.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "support/ContactState.h"
#include "support/TestSupport.h"

// The look-ups a conversation makes when it opens: its draft, its count and the account most
// used for it. None may walk the conversation for each of its rows, nor the drafts of others.
namespace {
class ConversationLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        ContactState::reset(std::make_shared<InMemoryAddressBook>());
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) VALUES (1, 'Std', 'me', 4)");
    }
    void TearDown() override { ContactState::clear(); }

    // A message of the given type to (or from) the numbers, stored with raw statements.
    static int add(int type, const QStringList& numbers, int minute, int accountId = 1) {
        const int id = SQLite::read("SELECT COALESCE(max(id), 0) + 1 AS id FROM messages")
                           .first()
                           .value("id")
                           .toInt();
        const QString date = DateText::format(
            QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC).addSecs(60 * minute));
        SQLite::writeQuery(
            "INSERT INTO messages (id, content, date, account_id, type) VALUES (?1, ?2, ?3, ?4, "
            "?5)",
            {id, QString("m%1").arg(id), date, accountId, type});
        for (const QString& number : numbers) {
            SQLite::writeQuery(
                "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, '', ?2)",
                {id, number});
        }
        return id;
    }
    static QString planOf(const char* statement, const SQLite::Values& values) {
        QStringList details;
        for (const SQLite::Row& row :
             SQLite::read(QString("EXPLAIN QUERY PLAN ") + statement, values)) {
            details << row.value("detail");
        }
        return details.join("\n");
    }
};
}  // namespace

TEST_F(ConversationLookupsTest, EachLookUpGoesThroughIndexesWithoutAStepPerRowOfAnother) {
    struct Case {
        const char* what;
        const char* statement;
        SQLite::Values values;
        QStringList required;
        QStringList forbidden;
    } cases[] = {
        // The drafts oldest first, each one's contacts by its id: never the number's rows.
        {"draft",
         MessageQueries::ConversationDraft,
         {"393331000001", -1},
         {"SEARCH m USING INDEX messages_by_type_date (type=?)",
          "SEARCH c USING INDEX contacts_by_message (message_id=?)"},
         {"contacts_by_number", "SCAN", "TEMP B-TREE"}},
        // The number's rows in the index's order, grouped as they come: no look-up in the
        // index again for every row, no sort.
        {"count",
         MessageQueries::ConversationCount,
         {"393331000001"},
         {"contacts_by_number (phone_number=?)"},
         {"SEARCH d", "TEMP B-TREE", "SCAN c", "SCAN m"}},
        {"most used account",
         MessageQueries::MostUsedAccount,
         {"393331000001"},
         {"contacts_by_number (phone_number=?)", "SEARCH a USING INTEGER PRIMARY KEY"},
         {"SCAN c", "SCAN m", "SCAN a", "SCAN s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString plan = planOf(c.statement, c.values);
        for (const QString& text : c.required) {
            EXPECT_TRUE(plan.contains(text)) << text.toStdString() << "\n" << plan.toStdString();
        }
        for (const QString& text : c.forbidden) {
            EXPECT_FALSE(plan.contains(text)) << text.toStdString() << "\n" << plan.toStdString();
        }
    }
}

TEST_F(ConversationLookupsTest, TheDraftIsTheNumbersOldestAmongEveryonesDrafts) {
    const QString number = "393331000001";
    for (int minute = 0; minute < 30; ++minute) {
        add(minute % 2 ? 1 : 2, {number}, minute);
        add(3, {QString("39333200%1").arg(minute, 4, 10, QLatin1Char('0'))}, minute);
    }
    const auto contact = MirvoContact::create("+" + number);
    EXPECT_EQ(MessageManager::draftForUser(contact), nullptr);
    // The composer's own draft is no conversation's.
    SQLite::writeQuery(
        "INSERT INTO messages (id, content, date, account_id, type) "
        "VALUES (-1, 'composer', '2026-04-01 00:00:00 +0000', 1, 3)");
    SQLite::writeQuery("INSERT INTO contacts VALUES (-1, '', ?1, NULL)", {number});
    EXPECT_EQ(MessageManager::draftForUser(contact), nullptr);

    // The number second among a draft's receivers, and a newer draft of its own.
    const int shared = add(3, {"393339999999", number}, 40);
    add(3, {number}, 50);
    const MessagePtr draft = MessageManager::draftForUser(contact);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->msgId(), shared);
    EXPECT_EQ(draft->receivers().size(), 2);

    EXPECT_EQ(MessageManager::messageCountForUser(number), 30);
    EXPECT_EQ(AccountManager::mostUsedAccountForUser(*contact)->aId(), 1);
}
