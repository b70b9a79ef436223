// The balloon column against the store: windows of twenty, date rows, inserts by date, edit
// mode, deletion, Copy and links.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "ConversationFixture.h"
#include "managers/MessageManager.h"
#include "platform/Pasteboard.h"
#include "platform/UrlOpener.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/MessageListOwner.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "storage/SQLite.h"
#include "support/ManualStepScheduler.h"

namespace {
// The column's owner as the conversation is, counting how often the conversation list would be
// told that a message went.
class CountingOwner : public QObject, public MessageListOwner {
public:
    // The inner owner is borrowed and has to outlive this object. All calls go on to it except
    // deleteMessageFromParent().
    explicit CountingOwner(MessageListOwner* inner) : m_inner(inner) {}
    void setLoading(bool loading) override { m_inner->setLoading(loading); }
    // Counted and not passed on, so the real conversation hears nothing of the deletion.
    void deleteMessageFromParent() override { ++told; }
    bool isLandscape() const override { return m_inner->isLandscape(); }
    void messageListResized(const QSize& size, const QRect& visible) override {
        m_inner->messageListResized(size, visible);
    }
    void showPicture(const QImage& picture) override { m_inner->showPicture(picture); }

    int told = 0;

private:
    MessageListOwner* m_inner;
};

// Works on the list inside a real open conversation, so rows, scrolling and the store are checked
// together. Paging and relayout wait in a scheduler the test runs itself.
class MessageColumnTest : public ConversationFixture {
protected:
    UserMessageList* list() const { return conversation->msgList(); }
    // The column's steps (paging, relayout) under the test's hand.
    ManualStepScheduler* columnSteps() {
        // The list takes ownership and the raw pointer is only for running the steps. It belongs
        // to the list open at that moment, so a test that opens another conversation has to call
        // this again.
        auto steps = std::make_unique<ManualStepScheduler>();
        ManualStepScheduler* raw = steps.get();
        list()->setScheduler(std::move(steps));
        return raw;
    }
    // Sums up a window by its ends, such as "Message 6..Message 25", or gives an empty string
    // without rows. It does not show gaps, so the row count is checked separately where it
    // matters.
    QString firstAndLast() const {
        const QStringList texts = balloonTexts();
        return texts.isEmpty() ? QString() : texts.first() + ".." + texts.last();
    }
};

TEST_F(MessageColumnTest, PagingThroughWindowsOfTwenty) {
    struct Case {
        int total;
        QString shown;
        bool earlier;
    };
    // 20 messages just fill the window, so there is nothing earlier to offer. With 21 the oldest
    // is left out and the button appears.
    const Case cases[] = {
        {20, "Message 1..Message 20", false},
        {21, "Message 2..Message 21", true},
        {45, "Message 26..Message 45", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        TestSupport::freshDatabase();
        account = addAccount("Mine");
        seed(c.total);
        open();
        EXPECT_EQ(list()->totMsg(), c.total);
        EXPECT_EQ(list()->balloonList().size(), 20);
        EXPECT_EQ(firstAndLast(), c.shown);
        // The button may not exist at all when there is nothing earlier, hence the null test
        // before isVisible().
        EXPECT_EQ(list()->prevMessagesBtn() != nullptr && list()->prevMessagesBtn()->isVisible(),
                  c.earlier);
        // The conversation with 45 messages stays open for the paging below.
        if (c.total != 45) {
            navigation->popViewControllerAnimated(false);
            settle();
        }
    }

    // 45: earlier, earlier, later, later.
    ManualStepScheduler* steps = columnSteps();
    QStringList seen;
    const auto press = [&](QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // The click only queues the change of window. Until the step runs the column counts as
        // loading.
        EXPECT_TRUE(conversation->loading());
        steps->runAll();
        settle();
        EXPECT_FALSE(conversation->loading());
        seen.append(firstAndLast());
    };
    press(list()->prevMessagesBtn());
    press(list()->prevMessagesBtn());
    EXPECT_FALSE(list()->prevMessagesBtn()->isVisible());
    EXPECT_TRUE(list()->nextMessagesBtn()->isVisible());
    press(list()->nextMessagesBtn());
    press(list()->nextMessagesBtn());
    EXPECT_FALSE(list()->nextMessagesBtn()->isVisible());
    // Earlier goes back twenty but stops at the start: from 26 to 6, then to 1 and not below.
    // Later goes on twenty, from 1 to 21. Another twenty would leave only 41 to 45, so the window
    // is moved back to 26 and stays full.
    EXPECT_EQ(seen, (QStringList{"Message 6..Message 25", "Message 1..Message 20",
                                 "Message 21..Message 40", "Message 26..Message 45"}));
    // Never more rows than the window.
    EXPECT_EQ(list()->balloonList().size(), 20);
}

TEST_F(MessageColumnTest, PagingFollowsMessagesAddedAndDeletedWhileOpen) {
    // 45 messages; the change is made on the window shown first (Message 26..Message 45) or on
    // the earlier one (Message 6..Message 25). Then the windows that Earlier (when not on it
    // yet) and Later, until it goes, show.
    struct Case {
        // The expected pages follow the store as it is after the change. With two added, Later
        // first gives 26 to 45, then the newest twenty of 47, which start at 28. With 26 to 30
        // deleted, the newest twenty are 21 to 25 and 31 to 45, so the ends read 21 and 45.
        const char* change;
        bool onEarlierWindow;
        int added;
        int deleted;
        int total;
        QStringList pages;
    };
    const Case cases[] = {
        {"one message comes in",
         false,
         1,
         0,
         46,
         {"Message 6..Message 25", "Message 26..Message 46"}},
        {"two messages come in",
         false,
         2,
         0,
         47,
         {"Message 6..Message 25", "Message 26..Message 45", "Message 28..Message 47"}},
        {"five deleted on the earlier window", true, 0, 5, 40, {"Message 26..Message 45"}},
        {"five deleted on the newest window",
         false,
         0,
         5,
         40,
         {"Message 6..Message 25", "Message 21..Message 45"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TestSupport::freshDatabase();
        account = addAccount("Mine");
        seed(45);
        open();
        ManualStepScheduler* steps = columnSteps();
        QStringList pages;
        const auto press = [&](QPushButton* button) {
            QTest::mouseClick(button, Qt::LeftButton);
            steps->runAll();
            settle();
            pages.append(firstAndLast());
        };
        if (c.onEarlierWindow) {
            // Only moves to the window where the change is made, so its page is dropped from the
            // list compared at the end.
            press(list()->prevMessagesBtn());
            pages.clear();
        }
        for (int i = 0; i < c.added; ++i) {
            // Seeded messages are a minute apart from start(), so the 45th is at minute 44 and
            // this one follows it. A seed of one is always named "Message 1", so the row just
            // added is renamed to 46 or 47.
            seed(1, start().addSecs(qint64(45 + i) * 60));
            SQLite::writeQuery(
                "UPDATE messages SET content = ?1 WHERE id = (SELECT max(id) FROM messages)",
                {QString("Message %1").arg(46 + i)});
            // Skips the 45 + i older messages and reads one, which is the row just written, with
            // its id.
            const QList<MessagePtr> newest = MessageManager::messageListForUser(contact, 45 + i, 1);
            ASSERT_EQ(newest.size(), 1);
            list()->addMessage(newest.first(), true);
        }
        if (c.deleted > 0) {
            list()->showDeleteButtons();
            for (int i = 0; i < c.deleted; ++i) {
                // Ticks from the top of the window: 26 to 30 on the newest one, 6 to 10 on the
                // earlier one.
                list()->balloonList().at(i)->checkBalloon();
            }
            list()->deleteSelectedMessages();
            list()->hideDeleteButtons();
            // The deletion queues a new layout, which has to be done before the paging buttons are
            // used.
            steps->runAll();
            settle();
        }
        EXPECT_EQ(list()->totMsg(), c.total);
        if (!c.onEarlierWindow) {
            press(list()->prevMessagesBtn());
        }
        // The limit of five pages ends the loop if Later never goes away, so the test fails on the
        // comparison instead of hanging.
        while (list()->nextMessagesBtn()->isVisible() && pages.size() < 5) {
            press(list()->nextMessagesBtn());
        }
        EXPECT_EQ(pages, c.pages);
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(MessageColumnTest, EditModeOutlivesPagingAndNewRows) {
    seed(45);
    open();
    ManualStepScheduler* steps = columnSteps();
    // An empty column counts as failure, or the check would pass without having looked at a row.
    const auto everyRowInEditMode = [this]() {
        for (const UserMessage* row : list()->balloonList()) {
            if (!row->checkbox()->isVisible()) {
                return false;
            }
            // Received rows move right to make room for the box; sent ones stay.
            const int x = row->msg()->type() == MessageTypeReceived ? 50 : 0;
            if (row->balloon()->x() != x) {
                return false;
            }
        }
        return !list()->balloonList().isEmpty();
    };
    list()->showDeleteButtons();
    settle();
    ASSERT_TRUE(everyRowInEditMode());
    // Paging builds the rows of another window, and these have to come up with their boxes
    // showing, though edit mode was switched on before they existed.
    QTest::mouseClick(list()->prevMessagesBtn(), Qt::LeftButton);
    steps->runAll();
    settle();
    EXPECT_TRUE(everyRowInEditMode());
    QTest::mouseClick(list()->nextMessagesBtn(), Qt::LeftButton);
    steps->runAll();
    settle();
    EXPECT_TRUE(everyRowInEditMode());

    auto received = Message::create();
    received->setType(MessageTypeReceived);
    received->setContent("arrived while editing");
    // Later than the newest message at minute 44. The newest window is showing again, so the row
    // goes in at its end.
    received->setDate(start().addSecs(46 * 60));
    UserMessage* row = list()->addMessage(received, true);
    settle();
    ASSERT_NE(row, nullptr);
    // Checks the old rows along with the new one: adding a row must not take the others out of
    // edit mode.
    EXPECT_TRUE(everyRowInEditMode());

    // Out of edit mode, rows come without one.
    list()->hideDeleteButtons();
    settle();
    auto sentLater = Message::create();
    sentLater->setType(MessageTypeSent);
    sentLater->setContent("after editing");
    sentLater->setDate(start().addSecs(47 * 60));
    row = list()->addMessage(sentLater, true);
    settle();
    EXPECT_FALSE(row->checkbox()->isVisible());
}

TEST_F(MessageColumnTest, PagingBringsTheNewWindowIntoView) {
    seed(45);
    open();
    ManualStepScheduler* steps = columnSteps();
    ScrollView* scroll = conversation->scrollView();
    ASSERT_GT(scroll->contentOffset().y(), 0);  // opened at the newest message
    QTest::mouseClick(list()->prevMessagesBtn(), Qt::LeftButton);
    steps->runAll();
    settle();
    EXPECT_EQ(firstAndLast(), "Message 6..Message 25");
    // The top of the column shows, under the account strip over the top inset.
    EXPECT_EQ(scroll->contentOffset().y(), -scroll->contentInset().top());

    // Laid out again after a deletion, the view stays where the user was.
    scroll->setContentOffset(QPointF(0, 300), false);
    list()->showDeleteButtons();
    list()->balloonList().last()->checkBalloon();
    list()->deleteSelectedMessages();
    steps->runAll();
    settle();
    EXPECT_EQ(scroll->contentOffset().y(), 300);
}

// The distance is measured from the last row with a date, not from the row before. The third
// message is one second after the second but 600 after the first, so it gets a date. The fourth is
// 601 after the third and gets one too.
TEST_F(MessageColumnTest, DateRowsAndSides) {
    // 0, 599, 600 s after the first date row, then 601 s after that one.
    const QDateTime first = start();
    seed(1, first);
    seed(1, first.addSecs(599));
    seed(1, first.addSecs(600));
    seed(1, first.addSecs(1201));
    open();
    QList<bool> dates;
    QList<bool> right;
    for (const UserMessage* row : list()->balloonList()) {
        dates.append(row->showDate());
        // A text frame centred beyond x 160 counts as being on the right.
        right.append(row->balloon()->msgFrame().center().x() > 160);
    }
    EXPECT_EQ(dates, (QList<bool>{true, false, true, true}));
    // Every seed call starts with a received message.
    EXPECT_EQ(right, (QList<bool>{false, false, false, false}));
    const UserMessage* dated = list()->balloonList().first();
    ASSERT_NE(dated->dateLabel(), nullptr);
    EXPECT_EQ(dated->dateLabel()->text(), UserMessage::dateText(first));
    // Plain text, so nothing in the label can be taken for markup.
    EXPECT_EQ(dated->dateLabel()->textFormat(), Qt::PlainText);
}

TEST_F(MessageColumnTest, NewMessagesGoInByDate) {
    seed(3);
    open();
    const int before = list()->lastYPos();
    const int lastY = list()->balloonList().last()->y();
    auto older = Message::create();
    older->setType(MessageTypeReceived);
    older->setContent("late arrival");
    // Seeded messages are at 0, 60 and 120 seconds, so 90 falls between the second and the third.
    older->setDate(start().addSecs(90));
    UserMessage* row = list()->addMessage(older, true);
    settle();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 1", "Message 2", "late arrival", "Message 3"}));
    // The new row takes the place "Message 3" had. That row and the end of the column both move
    // down by exactly the new row's height, with no gap or overlap.
    EXPECT_EQ(row->y(), lastY);
    EXPECT_EQ(list()->balloonList().last()->y(), lastY + row->viewHeight());
    EXPECT_EQ(list()->lastYPos(), before + row->viewHeight());
    // Faded in, the row keeps no effect of its own, so its check box can fade in edit mode.
    EXPECT_EQ(row->graphicsEffect(), nullptr);

    // The same date as the last row goes before it.
    auto same = Message::create();
    same->setType(MessageTypeSent);
    same->setContent("same time");
    same->setDate(start().addSecs(120));
    list()->addMessage(same, true);
    // The first three rows are unchanged, so only the fourth onwards is compared.
    EXPECT_EQ(balloonTexts().mid(3), (QStringList{"same time", "Message 3"}));
}

TEST_F(MessageColumnTest, PictureBesideTheTextAndTheViewer) {
    seed(1);
    // Taller than the space allows: the scale is the smaller of 100/60 and 150/300, so 0.5, which
    // gives 30 x 150.
    QImage tall(60, 300, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    auto message = Message::create();
    message->setType(MessageTypeSent);
    message->setContent("with a picture");
    message->setDate(start().addSecs(60));
    message->setPicture(tall);
    open();
    UserMessage* row = list()->addMessage(message, false);
    MessageBalloon* balloon = row->balloon();
    ASSERT_NE(balloon->pictureView(), nullptr);
    // Fitted into 100 x 150; a sent message has it at the left.
    EXPECT_EQ(balloon->pictureView()->geometry(), QRect(10, 10, 30, 150));
    // The picture is taller than the short text, so it decides the height of the row: its 150 and
    // 15 around it.
    EXPECT_EQ(row->viewHeight(), 150 + 15);
    EXPECT_GT(balloon->msgFrame().y(), 15);
    const int depth = navigation->viewControllers().size();
    // The click goes to the balloon at a point inside the picture, so it is the balloon that has
    // to recognise where it was hit. The picture view's geometry is in the balloon's coordinates
    // and needs no mapping.
    QTest::mouseClick(balloon, Qt::LeftButton, {}, balloon->pictureView()->geometry().center());
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), depth + 1);
    EXPECT_EQ(navigation->topViewController()->nibName(), "PictureViewer");

    // A picture that does not decode: the text alone.
    auto broken = Message::create();
    broken->setType(MessageTypeReceived);
    broken->setContent("broken picture");
    // Percent signs are not in the base64 alphabet, so no image can come of this. The row must
    // still be made, without a picture view.
    broken->setBase64Picture("%%%not base64");
    broken->setDate(start().addSecs(120));
    UserMessage* plain = list()->addMessage(broken, false);
    EXPECT_EQ(plain->balloon()->pictureView(), nullptr);
    EXPECT_EQ(plain->balloon()->text(), "broken picture");
}

TEST_F(MessageColumnTest, CopyOffersTheWholeText) {
    seed(1);
    open();
    MessageBalloon* balloon = list()->balloonList().first()->balloon();
    // Puts a known text there first, so the check below cannot pass on something left by an
    // earlier copy.
    Pasteboard::setString("before");
    const QPoint inText = balloon->msgFrame().center();
    QTest::mouseDClick(balloon, Qt::LeftButton, {}, inText);
    settle();
    ASSERT_NE(balloon->editMenu(), nullptr);
    const QList<QAction*> actions = balloon->editMenu()->actions();
    ASSERT_EQ(actions.size(), 1);
    actions.first()->trigger();
    // The double click lands on one spot of the text, yet all of "Message 1" is copied and not
    // just a word.
    EXPECT_EQ(Pasteboard::string(), "Message 1");
    // An open popup would otherwise stay up after the test.
    balloon->editMenu()->close();
}

TEST_F(MessageColumnTest, LinksOpenOnlyWhenClicked) {
    QList<QUrl> opened;
    UrlOpener::setSink([&](const QUrl& url) { opened.append(url); });
    seed(0);
    auto message = Message::create();
    message->setType(MessageTypeReceived);
    message->setContent("go https://example.org/x now");
    message->setDate(start());
    open();
    UserMessage* row = list()->addMessage(message, false);
    settle();
    // Laying out and showing a text with a link must not open it.
    EXPECT_TRUE(opened.isEmpty());
    MessageBalloon* balloon = row->balloon();
    // A click on the words before the link opens nothing.
    QTest::mouseClick(balloon, Qt::LeftButton, {}, balloon->msgFrame().topLeft() + QPoint(3, 5));
    settle();
    EXPECT_TRUE(opened.isEmpty());
    // Find a point on the link and click it.
    QPoint onLink;
    // Where the link starts depends on the font, so the first line is searched pixel by pixel.
    // linkAt() is empty off the link, and a null point stands for not found yet, which ends the
    // loop at the first hit.
    for (int x = balloon->msgFrame().left(); x < balloon->msgFrame().right() && onLink.isNull();
         ++x) {
        const QPoint p(x, balloon->msgFrame().top() + 5);
        if (!balloon->linkAt(p).isEmpty()) {
            onLink = p;
        }
    }
    // A null point would make QTest click the middle of the balloon, which could hit the link by
    // chance.
    ASSERT_FALSE(onLink.isNull());
    QTest::mouseClick(balloon, Qt::LeftButton, {}, onLink);
    settle();
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://example.org/x")}));
}

TEST_F(MessageColumnTest, DeletingTickedRowsSlidesTheOthersUp) {
    seed(5);
    open();
    ManualStepScheduler* steps = columnSteps();
    // Ids, heights and positions are noted before the deletion, as the ticked rows cannot be asked
    // afterwards.
    QList<int> ids;
    QList<int> heights;
    QList<int> ys;
    for (const UserMessage* row : list()->balloonList()) {
        ids.append(row->msg()->msgId());
        heights.append(row->viewHeight());
        ys.append(row->y());
    }
    list()->showDeleteButtons();
    settle();
    // Received rows moved right; sent ones stayed.
    EXPECT_EQ(list()->balloonList().at(0)->balloon()->x(), 50);
    EXPECT_EQ(list()->balloonList().at(1)->balloon()->x(), 0);
    // These follow the row widgets themselves: the rows left over have to slide up and not be
    // replaced by new ones.
    QPointer<UserMessage> third = list()->balloonList().at(2);
    QPointer<UserMessage> fifth = list()->balloonList().at(4);
    QTest::mouseClick(list()->balloonList().at(1)->checkbox(), Qt::LeftButton);
    QTest::mouseClick(list()->balloonList().at(3)->checkbox(), Qt::LeftButton);
    // There is a selected message only for a single ticked row, so two give null.
    EXPECT_EQ(list()->selectedMessage(), nullptr);  // two ticked
    list()->deleteSelectedMessages();
    settle();
    // A row moves up by the heights of the deleted rows above it: the third by the second's, the
    // fifth by the second's and the fourth's. This is checked before the queued layout runs, so
    // the slide alone has to be right.
    EXPECT_EQ(third->y(), ys.at(2) - heights.at(1));
    EXPECT_EQ(fifth->y(), ys.at(4) - heights.at(1) - heights.at(3));
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 1", "Message 3", "Message 5"}));
    EXPECT_EQ(MessageManager::messageWithId(ids.at(1)), nullptr);
    EXPECT_EQ(MessageManager::messageWithId(ids.at(3)), nullptr);
    ASSERT_NE(MessageManager::messageWithId(ids.at(2)), nullptr);
    // Laid out again half a second later.
    EXPECT_EQ(steps->runAll(), (QList<int>{UserMessageList::kRedrawAfterDeleteMs}));
    EXPECT_EQ(MessageManager::messageCountForUser(kNumber), 3);
}

TEST_F(MessageColumnTest, ARowWithoutStoredMessageIsOnlyTakenOff) {
    seed(1);
    open();
    auto unsaved = Message::create();
    unsaved->setType(MessageTypeReceived);
    unsaved->setContent("never stored");
    unsaved->setDate(start().addSecs(60));
    // The message was never saved. Its date puts it after the seeded one, so it is the last row
    // ticked below.
    list()->addMessage(unsaved, false);
    CountingOwner owner(conversation);
    list()->setParentController(&owner);
    list()->showDeleteButtons();
    list()->balloonList().last()->checkBalloon();
    list()->deleteSelectedMessages();
    settle();
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 1"}));
    EXPECT_EQ(MessageManager::messageCountForUser(kNumber), 1);
    // Nothing was deleted in the store: nobody is told of anything.
    EXPECT_EQ(owner.told, 0);
    EXPECT_TRUE(drainAlerts().isEmpty());
    // The list outlives the local owner, so it gets the conversation back before owner is
    // destroyed.
    list()->setParentController(conversation);
}

TEST_F(MessageColumnTest, ADeleteTheStoreRefusesKeepsItsRowAndIsTold) {
    seed(3);
    open();
    CountingOwner owner(conversation);
    list()->setParentController(&owner);
    const int refusedId = list()->balloonList().at(1)->msg()->msgId();
    ASSERT_GT(refusedId, 0);
    // Makes the store refuse one id and leave the others deletable. The trigger is temporary and
    // so not written into the database file, and the table is named with main because the trigger
    // itself lives in the temp schema. The result is asserted, since without the trigger the
    // delete would simply succeed.
    ASSERT_GE(SQLite::writeQuery(QString("CREATE TEMP TRIGGER refuse BEFORE DELETE ON "
                                         "main.messages WHEN old.id = %1 BEGIN SELECT "
                                         "RAISE(ABORT, 'disk full'); END")
                                     .arg(refusedId)),
              0);
    list()->showDeleteButtons();
    // One row that can go and one that cannot, ticked together: the refusal must not hold back the
    // other deletion.
    list()->balloonList().at(0)->checkBalloon();
    list()->balloonList().at(1)->checkBalloon();
    list()->deleteSelectedMessages();
    settle();
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 2", "Message 3"}));
    EXPECT_EQ(MessageManager::messageCountForUser(kNumber), 2);
    EXPECT_NE(MessageManager::messageWithId(refusedId), nullptr);
    // Once, for the message that really went. The refused one is reported by the alert alone.
    EXPECT_EQ(owner.told, 1);
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("MessageNotDeleted")});
    // qtTrId() returns the id itself when there is no translation, so this makes sure the user
    // gets a real text.
    EXPECT_NE(qtTrId("MessageNotDeleted"), "MessageNotDeleted");
    list()->setParentController(conversation);
}
}  // namespace
