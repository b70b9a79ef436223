/*
 * Runs MessageManager's saving, reading, listing, counting and deleting against a real SQLite
 * database, and checks how SQLite plans the conversation statements. Messages are built in memory,
 * saved through the manager, then read back through it or counted with raw SQL on the same tables.
 * The database, clock source, held draft and badge are reached through static calls and outlive a
 * test, so the fixture sets them again before each one. Ids follow the order of the saves while
 * conversations follow the dates, and several tests set the two against each other.
 */
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "platform/Badge.h"
#include "platform/Clock.h"
#include "platform/InMemoryAddressBook.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/ContactState.h"
#include "support/TestSupport.h"

namespace {
class MessageStoreTest : public ::testing::Test {
protected:
    // The fresh database has to come first, since the account rows go into it. Accounts 1 and 2
    // are the ones the tests refer to by number: 1 is the default argument of message() and
    // store(), and 2 is the one that some tests delete.
    void SetUp() override {
        TestSupport::freshDatabase();
        m_book = std::make_shared<InMemoryAddressBook>();
        ContactState::reset(m_book);
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id, \"default\") "
            "VALUES (1, 'Standard', 'anna', 4, 1)");
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id, \"default\") "
            "VALUES (2, 'Site', 'me', 10, 0)");
        // The lambda captures the fixture itself, so it must not outlive the test; TearDown
        // replaces it with an empty source before m_now is destroyed.
        Clock::setSource([this] { return m_now; });
        DraftHolder::setDraftMessage(nullptr);
        Badge::setNumber(0);
    }
    void TearDown() override {
        ContactState::clear();
        Clock::setSource({});
        DraftHolder::setDraftMessage(nullptr);
    }

    // Only the id is filled in and no row is looked up, so a test can also save a message under an
    // id that has no account, such as 0.
    static AccountPtr account(int id) {
        auto account = std::make_shared<Account>();
        account->setAId(id);
        return account;
    }
    // A message with one contact: the sender of a received one, the receiver otherwise.
    MessagePtr message(const QString& number, int type, const QString& content, int minute,
                       int accountId = 1) {
        auto message = Message::create();
        message->setContent(content);
        // Minutes count from 08:00 UTC on 1 May 2026, so minute 5 is 08:05. A larger minute is a
        // newer message, whatever order the messages are saved in.
        message->setDate(QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC).addSecs(60 * minute));
        message->setAccount(account(accountId));
        // Only received messages start unread, so the unread counts in the tests depend on
        // received messages alone.
        message->setRead(type == MessageTypeReceived ? 0 : 1);
        const ContactPtr contact = MirvoContact::create(number, "");
        if (type == MessageTypeReceived) {
            message->setSender(contact);
        } else {
            message->setReceivers({contact});
        }
        return message;
    }
    // Passes on the result of saveMessage: the new id for an insert, 0 for an update and a
    // negative number for a failure. Messages built here have no id yet, so a successful call
    // inserts.
    int store(const QString& number, int type, const QString& content, int minute,
              int accountId = 1) {
        return MessageManager::saveMessage(message(number, type, content, minute, accountId), type);
    }
    // The table name is put into the text because SQL cannot bind an identifier as a value.
    // count(*) without grouping gives one row even for an empty table, so first() has something to
    // read.
    static int rows(const QString& table) {
        return SQLite::read(QString("SELECT count(*) AS n FROM %1").arg(table))
            .first()
            .value("n")
            .toInt();
    }
    static QStringList contents(const QList<MessagePtr>& messages) {
        QStringList list;
        for (const MessagePtr& message : messages) {
            list << message->content();
        }
        return list;
    }
    // Joins the detail column of each plan step into one text, one step per line, so that a test
    // can search the whole plan for an index name or a sort. The statement is planned, not run.
    static QString planOf(const QString& statement, const SQLite::Values& values) {
        QStringList details;
        for (const SQLite::Row& row : SQLite::read("EXPLAIN QUERY PLAN " + statement, values)) {
            details << row.value("detail");
        }
        return details.join("\n");
    }

    // Shared with ContactState, so people added here after SetUp are found when contacts are
    // named.
    std::shared_ptr<InMemoryAddressBook> m_book;
    // A month after the base date of the messages, so a date taken from the clock cannot be
    // mistaken for one set by message().
    QDateTime m_now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
};
}  // namespace

TEST_F(MessageStoreTest, IdsAreTheLargestPlusOneAndSavesReplaceWhatTheyStore) {
    auto first = message("3331000001", MessageTypeSent, "one", 1);
    first->setBase64Picture("AAAA");
    EXPECT_EQ(MessageManager::saveMessage(first, MessageTypeSent), 1);
    EXPECT_EQ(first->msgId(), 1);
    auto second = message("3331000002", MessageTypeSent, "two", 2);
    second->setBase64Picture("BBBB");
    EXPECT_EQ(MessageManager::saveMessage(second, MessageTypeSent), 2);
    // The picture row goes with its message: two were stored and only that of message 1 is left.
    MessageManager::deleteMessage(2);
    EXPECT_EQ(rows("pictures"), 1);

    // The highest id is given again; nothing of the deleted message comes with it.
    auto again = message("3331000003", MessageTypeSent, "it's three", 3);
    // Message 1 is the largest id left, so the next is 1 + 1 = 2. Because ids come back, a picture
    // or contact left behind by a deletion would attach itself to the new message.
    EXPECT_EQ(MessageManager::saveMessage(again, MessageTypeSent), 2);
    const MessagePtr read = MessageManager::messageWithId(2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->content(), "it's three");
    EXPECT_TRUE(read->base64Picture().isNull());
    ASSERT_EQ(read->receivers().size(), 1);
    // The number was given without a country prefix; the formatted form has 39 in front and no
    // plus sign. This is the form the calls that take a plain number expect.
    EXPECT_EQ(read->receivers().first()->formattedPhoneNumber(), "393331000003");
    EXPECT_EQ(read->account()->aId(), 1);
    EXPECT_FALSE(read->editable());

    // An update by id gives 0 and rewrites the picture and contacts.
    first->setContent("one, edited");
    first->setBase64Picture(QString());
    first->setReceivers({MirvoContact::create("3331000009")});
    // The message still has id 1 from its first save, which makes this an update. The type passed
    // here is the one stored, and editable follows from it on reading: true for a draft, false for
    // the sent message above.
    EXPECT_EQ(MessageManager::saveMessage(first, MessageTypeDraft), 0);
    const MessagePtr edited = MessageManager::messageWithId(1);
    EXPECT_EQ(edited->content(), "one, edited");
    EXPECT_EQ(edited->type(), MessageTypeDraft);
    EXPECT_TRUE(edited->editable());
    EXPECT_EQ(rows("pictures"), 0);
    EXPECT_EQ(MessageManager::contactsForMessage(1).first()->phoneNumber(), "3331000009");
}

TEST_F(MessageStoreTest, AFailedSaveLeavesTheTablesAndTheNewIdAlone) {
    store("3331000001", MessageTypeReceived, "kept", 1);
    // The trigger makes the insert into contacts fail, so the message and picture rows of the same
    // save must not remain either. A save has to take effect in all its tables or in none.
    SQLite::writeQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON contacts "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto failing = message("3331000002", MessageTypeSent, "lost", 2);
    failing->setBase64Picture("AAAA");
    EXPECT_LT(MessageManager::saveMessage(failing, MessageTypeSent), 0);
    // The object keeps id 0 after the failure. With an id set, the retry below would count as an
    // update of a row that does not exist.
    EXPECT_EQ(failing->msgId(), 0);
    EXPECT_EQ(rows("messages"), 1);
    EXPECT_EQ(rows("pictures"), 0);
    EXPECT_EQ(rows("contact_history"), 0);
    SQLite::writeQuery("DROP TRIGGER refuse");
    // The failed attempt used up no id: the largest stored one is still 1, so the retry gets 2.
    EXPECT_EQ(MessageManager::saveMessage(failing, MessageTypeSent), 2);
}

TEST_F(MessageStoreTest, TheDefaultDraftIsOnlyTheComposers) {
    auto draft = message("3331000001", MessageTypeDraft, "composer text", 1);
    // Unread on purpose, so that the 1 read back below can only come from saveDraft. The date is
    // replaced in the same way: 08:01 on 1 May becomes the clock's time.
    draft->setRead(0);
    DraftHolder::setDraftMessage(draft);
    MessageManager::saveDraft();
    MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->editable());
    EXPECT_EQ(stored->read(), 1);
    EXPECT_EQ(stored->date(), m_now);
    // A new message after it still starts at 1.
    EXPECT_EQ(store("3331000001", MessageTypeReceived, "hello", 2), 1);

    // The conversation's own draft operations do not see it.
    EXPECT_EQ(MessageManager::draftForUser(MirvoContact::create("3331000001")), nullptr);
    MessageManager::deleteDraftForUser(MirvoContact::create("3331000001"));
    MessageManager::deleteMessagesForUser(MirvoContact::create("3331000001"));
    EXPECT_TRUE(MessageManager::messageWithId(DefaultDraftId));
    EXPECT_EQ(MessageManager::messageWithId(1), nullptr);

    EXPECT_EQ(MessageManager::deleteDefaultDraft(), 0);
    EXPECT_EQ(MessageManager::messageWithId(DefaultDraftId), nullptr);
    // Deleting the stored row does not clear the draft in DraftHolder, so saving again writes the
    // same content back. The one row counted at the end is this draft, as message 1 went with its
    // conversation.
    MessageManager::saveDraft();
    stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->content(), "composer text");
    EXPECT_EQ(rows("messages"), 1);
}

TEST_F(MessageStoreTest, AConversationHoldsBothDirectionsOldestFirstAndItsDraftApart) {
    // Saved first but dated last, and with the +39 prefix that the next message lacks. Both must
    // end up in one conversation, ordered by date and not by id.
    store("+393331000001", MessageTypeSent, "sent later", 5);
    store("3331000001", MessageTypeReceived, "received first", 1);
    store("3331000002", MessageTypeReceived, "someone else", 2);
    const auto contact = MirvoContact::create("3331000001");
    EXPECT_EQ(MessageManager::draftForUser(contact), nullptr);

    // A draft without a picture is found; then one with a picture.
    store("3331000001", MessageTypeDraft, "draft", 7);
    MessagePtr draft = MessageManager::draftForUser(contact);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->content(), "draft");
    EXPECT_TRUE(draft->editable());
    EXPECT_TRUE(draft->base64Picture().isNull());
    draft->setBase64Picture("UElD");
    // The draft read from the database carries its id, so this save updates it instead of adding a
    // second draft to the conversation.
    MessageManager::saveMessage(draft, MessageTypeDraft);
    EXPECT_EQ(MessageManager::draftForUser(contact)->base64Picture(), "UElD");

    const QList<MessagePtr> list = MessageManager::messageListForUser(contact);
    EXPECT_EQ(contents(list), QStringList({"received first", "sent later"}));
    // Shared pointers compare by address: the listed messages carry the very contact passed in, as
    // sender or as receiver according to direction, and not a new one with the same number.
    EXPECT_EQ(list[0]->sender(), contact);
    EXPECT_EQ(list[1]->receivers(), QList<ContactPtr>({contact}));
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 2);
    EXPECT_EQ(MessageManager::lastMessageForUser("393331000001")->content(), "sent later");
    EXPECT_EQ(MessageManager::lastMessageDateForUser("393331000001"),
              QDateTime(QDate(2026, 5, 1), QTime(8, 5), Qt::UTC));

    // Deleting the conversation's draft leaves its messages.
    MessageManager::deleteDraftForUser(contact);
    EXPECT_EQ(MessageManager::draftForUser(contact), nullptr);
    // Still 2, the same as before the deletion, because the draft at minute 7 was never part of
    // the count, the list or the last message.
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 2);
    EXPECT_EQ(rows("pictures"), 0);
}

TEST_F(MessageStoreTest, PagesAreRangesOfTheConversation) {
    for (int i = 1; i <= 45; ++i) {
        store("3331000001", i % 2 ? MessageTypeReceived : MessageTypeSent, QString::number(i), i);
    }
    const auto contact = MirvoContact::create("3331000001");
    // The arguments are an offset from the oldest message and a length: skipping 20 gives messages
    // 21 to 40. From offset 40 only 5 of the 45 remain, and without arguments the whole
    // conversation comes back.
    const QList<MessagePtr> page = MessageManager::messageListForUser(contact, 20, 20);
    ASSERT_EQ(page.size(), 20);
    EXPECT_EQ(page.first()->content(), "21");
    EXPECT_EQ(page.last()->content(), "40");
    EXPECT_EQ(MessageManager::messageListForUser(contact, 40, 20).size(), 5);
    EXPECT_EQ(MessageManager::messageListForUser(contact).size(), 45);
}

TEST_F(MessageStoreTest, ConversationsAreOrderedByTheirNewestMessageAndNamed) {
    m_book->addPerson("Bea", "Bianchi", {{"mobile", "3331000002"}});
    // Interleaved: 01 has the oldest and the newest message, 02 and 03 in between.
    store("3331000001", MessageTypeReceived, "a", 1);
    store("3331000002", MessageTypeReceived, "b", 2);
    store("3331000003", MessageTypeSent, "c", 3);
    store("3331000002", MessageTypeSent, "d", 4);
    store("3331000003", MessageTypeReceived, "e", 5);
    store("3331000001", MessageTypeSent, "f", 9);
    // The newest message of all, yet its number must not appear in the list, since a draft alone
    // does not make a conversation.
    store("3331000004", MessageTypeDraft, "only a draft", 10);
    // Message 3 is "c", the older of the two messages with this number. The name must be found
    // there although the newest, "e" with id 5, has none.
    SQLite::writeQuery(
        "UPDATE contacts SET screen_name = 'Carla' WHERE phone_number = "
        "'393331000003' AND message_id = 3");

    const QList<MirvoContactPtr> list = MessageManager::allContactList();
    QStringList numbers;
    QStringList names;
    for (const MirvoContactPtr& contact : list) {
        numbers << contact->formattedPhoneNumber();
        names << contact->screenName();
    }
    // The newest messages are at minutes 9, 5 and 4 for 01, 03 and 02. Sorting by the oldest ones,
    // at 1, 3 and 2, would give another order.
    EXPECT_EQ(numbers, QStringList({"393331000001", "393331000003", "393331000002"}));
    // A name stored with a message, a name from the address book, and an empty text where neither
    // exists.
    EXPECT_EQ(names, QStringList({"", "Carla", "Bea Bianchi"}));
}

TEST_F(MessageStoreTest, MessagesOfADeletedAccountLeaveListsAndCounts) {
    store("3331000001", MessageTypeReceived, "on the site account", 1, 2);
    store("3331000002", MessageTypeReceived, "kept", 2, 1);
    EXPECT_EQ(MessageManager::allUnreadMessages(), 2);
    // Only the account row is removed, with raw SQL, and the messages stay in their table. The
    // lists and counts must therefore check that the account exists, while reading by id still
    // finds the message and gives it a null account.
    SQLite::writeQuery("DELETE FROM accounts WHERE id = 2");

    EXPECT_EQ(MessageManager::allContactList().size(), 1);
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 0);
    EXPECT_EQ(MessageManager::unreadMessagesForUser("393331000001"), 0);
    EXPECT_EQ(MessageManager::allUnreadMessages(), 1);
    EXPECT_TRUE(MessageManager::messageListForUser(MirvoContact::create("3331000001")).isEmpty());
    const MessagePtr orphan = MessageManager::messageWithId(1);
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->account(), nullptr);
    EXPECT_EQ(orphan->sender()->formattedPhoneNumber(), "393331000001");
}

TEST_F(MessageStoreTest, ReadingAndDeletingRecountTheBadge) {
    store("3331000001", MessageTypeReceived, "1", 1);
    store("3331000001", MessageTypeReceived, "2", 2);
    store("3331000001", MessageTypeSent, "3", 3);
    store("3331000002", MessageTypeReceived, "4", 4);
    EXPECT_EQ(MessageManager::unreadMessagesForUser("393331000001"), 2);
    EXPECT_EQ(MessageManager::allUnreadMessages(), 3);

    EXPECT_EQ(MessageManager::markAsReadMessagesForUser("393331000001"), 0);
    // Three were unread and two of them belonged to this conversation, so the badge shows the 1
    // left for the other number.
    EXPECT_EQ(Badge::number(), 1);
    EXPECT_EQ(MessageManager::unreadMessagesForUser("393331000001"), 0);

    store("3331000001", MessageTypeReceived, "5", 5);
    auto picture = message("3331000002", MessageTypeReceived, "6", 6);
    picture->setBase64Picture("AAAA");
    MessageManager::saveMessage(picture, MessageTypeReceived);
    // Takes the unread "4" and "6" along with their contacts and the picture. Only "5", of the
    // other conversation, is left unread, which gives a badge of 1.
    MessageManager::deleteMessagesForUser(MirvoContact::create("3331000002"));
    EXPECT_EQ(Badge::number(), 1);
    EXPECT_EQ(rows("pictures"), 0);
    EXPECT_EQ(SQLite::read("SELECT count(*) AS n FROM contacts WHERE phone_number = "
                           "'393331000002'")
                  .first()
                  .value("n"),
              "0");

    // A count that fails shows no badge rather than a negative one.
    SQLite::writeQuery("ALTER TABLE messages RENAME TO messages_gone");
    EXPECT_EQ(MessageManager::allUnreadMessages(), -1);
    MessageManager::markAsReadMessagesForUser("393331000001");
    EXPECT_EQ(Badge::number(), 0);
}

TEST_F(MessageStoreTest, TwitterNamesAreMatchedAsText) {
    // The apostrophe would end an SQL literal if the name were pasted into a statement, and the
    // underscore is a wildcard in LIKE. The name also has to pass through formatting unchanged,
    // without a country prefix.
    const auto twitter = MirvoContact::create("2288_O'Brien", "O'Brien");
    auto received = Message::create();
    received->setContent("tweet");
    received->setAccount(account(1));
    received->setSender(twitter);
    MessageManager::saveMessage(received, MessageTypeReceived);
    EXPECT_EQ(MessageManager::messageCountForUser("2288_O'Brien"), 1);
    EXPECT_EQ(MessageManager::allContactList().first()->formattedPhoneNumber(), "2288_O'Brien");
    EXPECT_EQ(contents(MessageManager::messageListForUser(twitter)), QStringList({"tweet"}));
}

TEST_F(MessageStoreTest, TheRatingQuestionNeedsBothDirectionsAndComesOnce) {
    EXPECT_FALSE(MessageManager::askForRating());
    store("3331000001", MessageTypeReceived, "1", 1);
    // A draft to the same contact does not count as the sent direction, so the answer stays false
    // until a sent message is stored.
    store("3331000001", MessageTypeDraft, "draft", 2);
    EXPECT_FALSE(MessageManager::askForRating());
    store("3331000001", MessageTypeSent, "2", 3);
    EXPECT_TRUE(MessageManager::askForRating());
    // The setting is written by the call that returns true. It is what makes the next call return
    // false although both directions are still there.
    EXPECT_EQ(SettingsManager::readValueForKey("rating_question_done"), "1");
    EXPECT_FALSE(MessageManager::askForRating());
}

TEST_F(MessageStoreTest, TheListAndThePageAreServedByIndexesWithoutASort) {
    // The list walks the messages' date index in its order and stops when its page is full.
    const QString list = planOf(MessageQueries::ConversationWalk, {});
    EXPECT_TRUE(list.contains("SCAN m USING INDEX messages_by_date")) << list.toStdString();
    EXPECT_TRUE(list.contains("SEARCH c USING INDEX contacts_by_message")) << list.toStdString();
    // SQLite reports a separate sorting step as TEMP B-TREE. With one, it would have to read the
    // rows before giving out the first, and stopping at a full page would save little.
    EXPECT_FALSE(list.contains("TEMP B-TREE")) << list.toStdString();
    const QString from = planOf(MessageQueries::ConversationWalkFrom, {"2026-05-01"});
    // SEARCH instead of SCAN means that the index is entered at the given date, so a later page
    // does not walk again over the newer messages.
    EXPECT_TRUE(from.contains("SEARCH m USING INDEX messages_by_date")) << from.toStdString();
    EXPECT_FALSE(from.contains("TEMP B-TREE")) << from.toStdString();

    // A conversation's window and its count go through the index on the number and date.
    for (const char* statement :
         {MessageQueries::ConversationPage, MessageQueries::ConversationPageFromNewest,
          MessageQueries::ConversationCount, MessageQueries::ConversationScreenName}) {
        // Statements with a second parameter take a window and need three values; the others take
        // the number alone.
        const SQLite::Values values = QString(statement).contains("?2")
                                          ? SQLite::Values{"393331000001", 20, 0}
                                          : SQLite::Values{"393331000001"};
        const QString plan = planOf(statement, values);
        // COVERING is optional because it appears only when the index holds every column the query
        // needs. Either way the lookup must be by equality on the number.
        EXPECT_TRUE(plan.contains(QRegularExpression(
            "SEARCH c USING (COVERING )?INDEX contacts_by_number \\(phone_number=\\?\\)")))
            << plan.toStdString();
        // No table is scanned; the count goes over its own grouped rows.
        EXPECT_FALSE(plan.contains(QRegularExpression("SCAN (?!\\(subquery)")))
            << plan.toStdString();
        EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
    }
}

TEST_F(MessageStoreTest, TheNewestWindowComesOldestFirstWhateverTheStorageOrder) {
    // Stored newest first, as a download of older messages does: ids and dates disagree.
    for (int i = 45; i >= 1; --i) {
        // The first save gets id 1 and content "45", so a query that ordered by id would return
        // the conversation backwards.
        store("3331000001", i % 2 ? MessageTypeReceived : MessageTypeSent, QString::number(i), i);
    }
    store("3331000001", MessageTypeDraft, "draft", 50);
    const auto contact = MirvoContact::create("3331000001");
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 45);
    // The offset counts from the oldest message even for the newest window: 45 - 20 = 25 gives
    // "26" to "45". An offset of 43 leaves two messages, and one equal to the count leaves none.
    const QList<MessagePtr> last = MessageManager::messageListForUser(contact, 25, 20);
    ASSERT_EQ(last.size(), 20);
    EXPECT_EQ(last.first()->content(), "26");
    EXPECT_EQ(last.last()->content(), "45");
    EXPECT_EQ(contents(MessageManager::messageListForUser(contact, 43, 20)),
              QStringList({"44", "45"}));
    EXPECT_TRUE(MessageManager::messageListForUser(contact, 45, 20).isEmpty());
    EXPECT_EQ(contents(MessageManager::messageListForUser(contact, 0, 2)), QStringList({"1", "2"}));
    // A message that lists the number twice is in the conversation once.
    auto twice = message("3331000001", MessageTypeSent, "twice", 60);
    twice->setReceivers({MirvoContact::create("3331000001"), MirvoContact::create("3331000001")});
    MessageManager::saveMessage(twice, MessageTypeSent);
    // One more than 45, although the message has two contact rows with this number. Counting
    // contact rows would give 47, and listing them would show "twice" two times.
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 46);
    EXPECT_EQ(contents(MessageManager::messageListForUser(contact, 44, 20)),
              QStringList({"45", "twice"}));
    // A date changed later moves the message in the conversation.
    SQLite::writeQuery(
        "UPDATE messages SET date = '2026-04-01 00:00:00 +0000' WHERE content = "
        "'twice'");
    EXPECT_EQ(MessageManager::messageListForUser(contact, 0, 1).first()->content(), "twice");
}

TEST_F(MessageStoreTest, TheListIsReadPageByPageNewestFirst) {
    for (int c = 1; c <= 7; ++c) {
        for (int m = 0; m < 3; ++m) {
            // Conversation c has its newest message at minute 100 + c.
            store(QString("333100000%1").arg(c), MessageTypeReceived, "x", 100 + c - 10 * m);
        }
    }
    // Passed to each call and changed by it: it keeps the place where the last page stopped and
    // tells through done whether anything is left.
    MessageManager::ConversationCursor cursor;
    QStringList numbers;
    for (const auto& contact : MessageManager::contactList(3, cursor)) {
        numbers << contact->formattedPhoneNumber().right(1);
    }
    EXPECT_EQ(numbers, QStringList({"7", "6", "5"}));
    EXPECT_FALSE(cursor.done);
    // Asks for 10 when 4 are left, so the walk runs out of messages and sets done. The numbers are
    // added to those of the first page, so a repeated or skipped conversation would show in the
    // comparison.
    for (const auto& contact : MessageManager::contactList(10, cursor)) {
        numbers << contact->formattedPhoneNumber().right(1);
    }
    EXPECT_EQ(numbers, QStringList({"7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(cursor.done);
    EXPECT_TRUE(MessageManager::contactList(3, cursor).isEmpty());
}

TEST_F(MessageStoreTest, AConversationIsNamedByItsNewestNamedMessageWhateverTheStorageOrder) {
    m_book->addPerson("Bea", "Bianchi", {{"mobile", "3331000002"}});
    // Stored out of date order: the newest named message ("Zoe", minute 5) is stored first,
    // an older one with a name that sorts after it and a newer one without a name later.
    auto named = [this](const QString& number, const QString& name, int minute) {
        auto received = message(number, MessageTypeReceived, "m", minute);
        received->sender()->setScreenName(name);
        MessageManager::saveMessage(received, MessageTypeReceived);
    };
    // "Anna" at minute 5 must win over "Zara" at minute 1, which is saved later and sorts after
    // it, and over the nameless message at minute 9. That last one still sets the conversation's
    // place in the list.
    named("3331000001", "Anna", 5);
    named("3331000001", "Zara", 1);
    named("3331000001", "", 9);
    named("3331000002", "", 2);
    named("3331000003", "", 3);
    QStringList names;
    for (const auto& contact : MessageManager::allContactList()) {
        names << contact->formattedPhoneNumber().right(1) + "=" + contact->screenName();
    }
    EXPECT_EQ(names, QStringList({"1=Anna", "3=", "2=Bea Bianchi"}));
}

TEST_F(MessageStoreTest, ReceivedMessagesWithoutAnAccountAreListedCountedAndShownWithoutOne) {
    // Account id 0 means that a message has no account, which is treated differently from an id
    // whose account was deleted. Received messages with 0 stay in lists and counts, while the sent
    // one with 0 and the received one of deleted account 2 drop out.
    store("3331000001", MessageTypeReceived, "no account", 1, 0);
    store("3331000002", MessageTypeSent, "sent without account", 2, 0);
    store("3331000003", MessageTypeReceived, "deleted account", 3, 2);
    SQLite::writeQuery("DELETE FROM accounts WHERE id = 2");

    const QList<MirvoContactPtr> list = MessageManager::allContactList();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first()->formattedPhoneNumber(), "393331000001");
    EXPECT_EQ(MessageManager::messageCountForUser("393331000001"), 1);
    EXPECT_EQ(MessageManager::unreadMessagesForUser("393331000001"), 1);
    EXPECT_EQ(MessageManager::allUnreadMessages(), 1);
    // Sets the badge from the same unread count, so the message of the deleted account does not
    // raise it to 2.
    MirvoInManager::updateAppBadge();
    EXPECT_EQ(Badge::number(), 1);
    const auto contact = MirvoContact::create("3331000001");
    const QList<MessagePtr> page = MessageManager::messageListForUser(contact);
    ASSERT_EQ(page.size(), 1);
    EXPECT_EQ(page.first()->content(), "no account");
    const MessagePtr last = MessageManager::lastMessageForUser("393331000001");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->account(), nullptr);
    EXPECT_EQ(MessageManager::messageCountForUser("393331000003"), 0);
}

TEST_F(MessageStoreTest, RarelyUsedListsAndDeletionsByType) {
    store("3331000001", MessageTypeSent, "old", 1);
    store("3331000002", MessageTypeSent, "new", 2);
    store("3331000002", MessageTypeDraft, "draft", 3);
    const QList<MessagePtr> sent = MessageManager::messageList(MessageTypeSent);
    // Lists by type come newest first, the reverse of messageListForUser.
    EXPECT_EQ(contents(sent), QStringList({"new", "old"}));
    EXPECT_FALSE(sent.first()->editable());
    EXPECT_TRUE(MessageManager::messageList(MessageTypeDraft).first()->editable());
    // Takes the sent "new" and leaves the draft to the same number. The counts show it: 2 rows
    // remain here, and deleting the drafts brings that to 1.
    MessageManager::removeMessageForUser(MirvoContact::create("3331000002"));
    EXPECT_EQ(rows("messages"), 2);
    EXPECT_EQ(MessageManager::deleteMessageWithType(MessageTypeDraft), 0);
    EXPECT_EQ(rows("messages"), 1);
    // Each deletion took its contact row along; only the one of "old" is left.
    EXPECT_EQ(rows("contacts"), 1);
}
