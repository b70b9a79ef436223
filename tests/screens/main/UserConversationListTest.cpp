/*
 * Tests the conversation list without the main screen around it, as the root of a navigation
 * controller, on a seeded database and with the clock held at kNow. The seed names its
 * conversations Person 1, Person 2 and so on, and the list shows them in that order, which is what
 * the expected positions build on. When a test changes stored messages it changes the database
 * first, then tells the list which conversation is affected, and calls reloadCells() last to bring
 * the rows up to date.
 */
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "ConversationSeed.h"
#include "managers/MessageManager.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/Clock.h"
#include "platform/Localizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TableView.h"
#include "screens/main/UserConversationCell.h"
#include "screens/main/UserConversationList.h"
#include "storage/SQLite.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// A fixed moment in a fixed zone, so that the times shown in the cells do not depend on when or
// where the tests run.
const QDateTime kNow(QDate(2026, 12, 16), QTime(15, 0), QTimeZone("Europe/Rome"));

class UserConversationListTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        Animator::setInstant(true);
        // The list compares message dates with this clock; TearDown puts the normal source back
        // for the tests that follow.
        Clock::setSource([]() { return kNow; });
    }
    void TearDown() override {
        Clock::setSource({});
        Animator::setInstant(false);
    }

    // The list as the root screen, its spinner recorded.
    void show() {
        // Tests that call this once per case build a new window first; list and navigation then
        // refer to the latest call only.
        list = new UserConversationList;
        list->setLoadingHandler([this](bool on) { loading = on; });
        navigation = new NavigationController(list);
        // A tapped row opens its conversation on this controller, which the list has to be given
        // here because no container screen does it.
        list->setController(navigation);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        settle();
    }
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    // Asks the list as the table's data source, so rows scrolled out of sight are counted too.
    int rows() { return list->numberOfRowsInSection(list->tableView(), 0); }
    QStringList shownNames() {
        QStringList names;
        for (const ContactPtr& contact : list->userList()) {
            names.append(contact->displayString());
        }
        return names;
    }
    // Builds a message in memory only. A test that expects counts or a later read from the
    // database to include it must save it as well. The number is passed without the plus sign,
    // which is added here.
    MessagePtr received(const QString& number, const QString& text, const QString& name = {}) {
        auto message = Message::create();
        message->setSender(MirvoContact::create("+" + number, name));
        message->setContent(text);
        message->setDate(kNow);
        // The seeded account: messages without one are not listed.
        auto account = std::make_shared<Account>();
        account->setAId(1);
        message->setAccount(account);
        return message;
    }

    // Exists before show() is called, and is replaced in tests with several cases so that each
    // starts with an empty window.
    std::unique_ptr<PhoneWindow> window = std::make_unique<PhoneWindow>();
    NavigationController* navigation = nullptr;
    UserConversationList* list = nullptr;
    bool loading = false;
};
}  // namespace

// The list begins with 20 rows and each press adds up to 20 more: 45 conversations give 20, then
// 40, then 45. At exactly 20 there is nothing further, so no button may be offered.
TEST_F(UserConversationListTest, ShowsTwentyAtATimeWithMore) {
    struct Case {
        int conversations;
        QList<int> rowsAfterEachPress;
    };
    const Case cases[] = {
        {0, {0}},
        {20, {20}},
        {21, {20, 21}},
        {45, {20, 40, 45}},
    };
    for (const Case& c : cases) {
        // Each case seeds its own number of conversations, which would add up without a new
        // database.
        TestSupport::freshDatabase();
        ConversationSeed::seed(c.conversations, 2, kNow);
        window = std::make_unique<PhoneWindow>();
        show();
        // Round 0 checks the rows before any press, so a case with n entries presses the button n
        // - 1 times.
        for (int i = 0; i < c.rowsAfterEachPress.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(list->hasMoreSMS());
                QTest::mouseClick(list->moreSMSBtn(), Qt::LeftButton);
                EXPECT_TRUE(loading);
                // The rows are added after a delay during which the spinner runs; the extra 50 ms
                // keep the check from coming too early.
                QTest::qWait(UserConversationList::kShowMoreDelayMs + 50);
                settle();
                EXPECT_FALSE(loading);
            }
            EXPECT_EQ(rows(), c.rowsAfterEachPress.at(i)) << c.conversations << " press " << i;
        }
        EXPECT_FALSE(list->hasMoreSMS()) << c.conversations;
        // The footer has to go once all rows are shown, or an empty strip would remain under the
        // last one.
        EXPECT_EQ(list->tableView()->tableFooterView(), nullptr) << c.conversations;
        if (c.conversations == 45) {
            // Only the rows on screen are widgets, however many rows the list has.
            EXPECT_LE(
                list->tableView()->contentArea()->findChildren<UserConversationCell*>().size(), 10);
            EXPECT_FALSE(
                TestSupport::saveScreenshot(window.get(), "conversation_list_45").isEmpty());
        }
    }
}

TEST_F(UserConversationListTest, CellsShowNameLastMessageDateAndCount) {
    ConversationSeed::seed(3, 3, kNow);
    show();
    UserConversationCell* first = list->cellFor(ConversationSeed::number(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleText(), "Person 1");
    EXPECT_EQ(first->previewText(), "Message 1 of Person 1");
    // One hour before kNow and on the same day, so the cell shows a time. The expected text is
    // formatted with the current locale, because the cell's format depends on it.
    EXPECT_EQ(first->dateText(), QLocale().toString(QTime(14, 0), QLocale::ShortFormat));
    EXPECT_EQ(first->countText(), "3 messages");
    EXPECT_TRUE(first->hasUnread());
}

TEST_F(UserConversationListTest, TheCountLabelFitsALongCountInEitherLanguage) {
    struct Case {
        const char* language;
        QString count;
    };
    const Case cases[] = {{"en", "304 messages"}, {"it", "304 messaggi"}};
    // The destructor restores English even when a failed ASSERT leaves the test early; otherwise
    // the tests after it would run in Italian.
    struct BackToEnglish {
        ~BackToEnglish() { Localizer::installTranslators("en"); }
    } backToEnglish;
    ConversationSeed::seed(2, 304, kNow);
    for (const Case& c : cases) {
        // The language is set before the list is built, so that its cells take their texts from
        // it.
        Localizer::installTranslators(c.language);
        window = std::make_unique<PhoneWindow>();
        show();
        UserConversationCell* cell = list->cellFor(ConversationSeed::number(1));
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->countText(), c.count);
        auto* count = cell->findChild<QLabel*>("msgNrLabel");
        auto* preview = cell->findChild<QLabel*>("previewLabel");
        ASSERT_NE(count, nullptr);
        ASSERT_NE(preview, nullptr);
        // The label must be at least as wide as its text in its own font, or the count would be
        // cut off.
        EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(c.count)) << c.language;
        EXPECT_TRUE(count->parentWidget()->rect().contains(count->geometry())) << c.language;
        EXPECT_FALSE(count->geometry().intersects(preview->geometry())) << c.language;
        // A count that grows while the list is shown still fits.
        cell->updateMsgNo(100304);
        // The longer count comes after the first layout, so the label has to be resized when its
        // text changes, without running into the preview.
        EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(cell->countText()))
            << c.language;
        EXPECT_FALSE(count->geometry().intersects(preview->geometry())) << c.language;
        // Back to the seeded count, so that the screenshot shows what the database holds.
        cell->updateMsgNo(304);
        EXPECT_FALSE(TestSupport::saveScreenshot(
                         window.get(), QString("conversation_list_304_%1").arg(c.language))
                         .isEmpty());
    }
}

// A conversation that is not among the rows yet must be fetched to the top, and it must not turn
// up a second time when the rest is loaded.
TEST_F(UserConversationListTest, ANewMessageForAConversationBeyondTheShownMovesIt) {
    ConversationSeed::seed(30, 1, kNow);
    show();
    ASSERT_EQ(rows(), 20);
    // The 30th conversation gets a message.
    auto message = received(ConversationSeed::number(30), "Back again");
    list->updateConversationCell(message, MessageTypeReceived);
    list->reloadCells();
    settle();
    // Still 20: Person 30 comes in at the top and the last row drops back behind the button.
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(shownNames().first(), "Person 30");
    QTest::mouseClick(list->moreSMSBtn(), Qt::LeftButton);
    QTest::qWait(UserConversationList::kShowMoreDelayMs + 50);
    settle();
    EXPECT_EQ(rows(), 30);
    // Its old place was in the second batch, so a list that only appended the next rows would name
    // it twice.
    EXPECT_EQ(shownNames().filter("Person 30").size(), 1);
}

TEST_F(UserConversationListTest, AReplyWithANameNamesTheRowAsReadingTheListWould) {
    // Only messages to a typed number, named nowhere yet.
    ConversationSeed::seed(1, 2, kNow);
    SQLite::writeQuery("UPDATE contacts SET screen_name = ''");
    show();
    UserConversationCell* cell = list->cellFor(ConversationSeed::number(1));
    ASSERT_NE(cell, nullptr);
    // With no name known anywhere, the row falls back on the phone number.
    EXPECT_EQ(cell->titleText(), cell->user()->phoneNumber());
    list->updateConversationCell(received(ConversationSeed::number(1), "Hi", "Bruno"),
                                 MessageTypeReceived);
    // No reloadCells() comes before this, so the update itself has to rename the visible cell.
    EXPECT_EQ(cell->titleText(), "Bruno");
    EXPECT_EQ(cell->user()->displayString(), "Bruno") << "the conversation it opens is named so";
    // A message without a name leaves the row's name alone.
    list->updateConversationCell(received(ConversationSeed::number(1), "Again"),
                                 MessageTypeReceived);
    EXPECT_EQ(cell->titleText(), "Bruno");
}

TEST_F(UserConversationListTest, AMessageFromANewNumberComesInAtTheTop) {
    ConversationSeed::seed(5, 1, kNow);
    show();
    auto message = received("393338888888", "Hi, new here");
    // Saved before the list is told, so that the new conversation is already in the database when
    // the list handles it.
    MessageManager::saveMessage(message, MessageTypeReceived);
    list->updateConversationCell(message, MessageTypeReceived);
    list->reloadCells();
    settle();
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(list->userList().first()->formattedPhoneNumber(), "393338888888");
    // Without a name in the address book the number shows.
    UserConversationCell* cell = list->cellFor("393338888888");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleText(), list->userList().first()->displayString());
    EXPECT_FALSE(cell->titleText().isEmpty());
    // A second message before anything else changes nothing but the count.
    auto second = received("393338888888", "Still me");
    // One minute later than the first message, which makes it clearly the latest and so the one to
    // preview.
    second->setDate(kNow.addSecs(60));
    MessageManager::saveMessage(second, MessageTypeReceived);
    list->updateConversationCell(second, MessageTypeReceived);
    // The cell fetched before this reload is read again below, so the reload has to keep the
    // widget of a row that stays.
    list->reloadCells();
    EXPECT_EQ(rows(), 6);
    EXPECT_EQ(cell->countText(), "2 messages");
    EXPECT_EQ(cell->previewText(), "Still me");
}

// Follows the two steps a user takes, and checks that the messages leave the database along with
// the row.
TEST_F(UserConversationListTest, DeletingARowDeletesTheConversation) {
    ConversationSeed::seed(3, 4, kNow);
    show();
    list->setEditing(true, false);
    settle();
    // The row's delete control, then its Delete button.
    TableViewCell* cell = list->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell->deleteControl(), Qt::LeftButton);
    // The first click only asks for confirmation; nothing is deleted until the second button is
    // pressed.
    ASSERT_TRUE(cell->isShowingDeleteConfirmation());
    QTest::mouseClick(cell->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(MessageManager::messageCountForUser(ConversationSeed::number(1)), 0);
    // The neighbour keeps all four of its messages, so the deletion was limited to the one number.
    EXPECT_EQ(MessageManager::messageCountForUser(ConversationSeed::number(2)), 4);
    EXPECT_EQ(list->userList().first()->formattedPhoneNumber(), ConversationSeed::number(2));
}

TEST_F(UserConversationListTest, AnEmptiedConversationLetsTheNextOneUp) {
    ConversationSeed::seed(30, 1, kNow);
    show();
    // Kept in a variable of its own, because the contact is still needed after the list has
    // dropped it.
    const ContactPtr third = list->userList().at(2);
    // The database is emptied first; the list is told afterwards and can then fill the gap from
    // what is left.
    MessageManager::deleteMessagesForUser(third);
    list->deleteMessageForContact(third);
    list->reloadCells();
    settle();
    EXPECT_EQ(rows(), 20);
    // Persons 1 to 20 were shown; with Person 3 gone, number 21 moves up to keep the page at 20.
    EXPECT_EQ(shownNames().last(), "Person 21");
    // The filter matches parts of names, so it would find Person 30 as well. That one lies beyond
    // the 20 rows, so the count is zero as long as Person 3 is gone.
    EXPECT_EQ(shownNames().filter("Person 3").size(), 0);
}

// Messages are marked read when the conversation loads them, a short delay after it opens. Going
// back within that delay has to cancel the marking.
TEST_F(UserConversationListTest, OpeningAConversationMarksItReadOnlyWhenStillOpen) {
    ConversationSeed::seed(2, 2, kNow);
    show();
    const QString first = ConversationSeed::number(1);
    const QString second = ConversationSeed::number(2);
    // Only one of the two seeded messages is unread, which gives the later checks a value that can
    // drop to zero.
    ASSERT_EQ(MessageManager::unreadMessagesForUser(first), 1);

    list->cellFor(first)->onClick();
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 2);
    // Waits past the loading delay, with 100 ms to spare, before the unread count is read.
    QTest::qWait(UserConversationCell::kLoadMessagesDelayMs + 100);
    EXPECT_EQ(MessageManager::unreadMessagesForUser(first), 0);

    navigation->popViewControllerAnimated(false);
    settle();
    list->cellFor(second)->onClick();
    settle();
    // Left again before its messages were loaded: nothing is marked read.
    navigation->popViewControllerAnimated(false);
    settle();
    // The same wait as above, so a marking that was not cancelled would have happened by now and
    // would be noticed.
    QTest::qWait(UserConversationCell::kLoadMessagesDelayMs + 100);
    EXPECT_EQ(MessageManager::unreadMessagesForUser(second), 1);
}
