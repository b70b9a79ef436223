// The conversation's account strip and overlay, the draft, edit mode with deleting and
// forwarding, the captcha hand-over, and screenshots of the screen.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ConversationFixture.h"
#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/MirvoContact.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/accountpicker/AccountPicker.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/composer/MessageComposer.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/sending/CaptchaView.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "support/ManualStepScheduler.h"
#include "support/Screenshot.h"
#include "support/TextBoxBarProbe.h"

namespace {
// Counts what the column tells the screen of its deletions.
class CountingConversation : public UserConversation {
public:
    // Counts the call before passing it on to the base class, so the deletion itself still runs as
    // on the plain screen and the test sees both effects.
    void deleteMessageFromParent() override {
        ++told;
        UserConversation::deleteMessageFromParent();
    }
    int told = 0;
};

// Runs the conversation screen over the fixture's store. The helpers here give a draft count read
// straight from the database, a small picture, and a change of account through the same clicks a
// user makes.
class ConversationEditingTest : public ConversationFixture {
protected:
    // Counts the draft rows of the whole table, for whatever contact. That is enough to prove "one
    // draft" because the fixture starts each test on a fresh database.
    int drafts() {
        return SQLite::read("SELECT count(*) AS n FROM messages WHERE type = 3")
            .first()
            .value("n")
            .toInt();
    }
    // A plain filled image made in memory, so no test depends on a picture file. Tests ask only
    // whether a message has a picture, not what it shows.
    QImage picture() {
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(QColor("#3a7bd5"));
        return image;
    }
    // Opens the picker from the strip, picks the account's row and closes with "Select".
    void chooseAccount(const AccountPtr& chosen) {
        QTest::mouseClick(conversation->accountView(), Qt::LeftButton);
        settle();
        // An ASSERT in a helper leaves the helper, not the test that called it, so after a failure
        // here the calling test still runs on to its own checks.
        ASSERT_TRUE(conversation->overlay()->isVisible());
        ASSERT_EQ(conversation->navigationItem()->rightBarButtonItem(),
                  conversation->selectAccountItem());
        AccountPicker* picker = conversation->accountSwitch()->accountPicker();
        const QList<AccountPtr>& accounts = picker->accountList();
        for (int row = 0; row < accounts.size(); ++row) {
            // Rows are matched by account id, because the list's objects need not be the same ones
            // that addAccount returned.
            if (accounts.at(row)->aId() == chosen->aId()) {
                picker->didSelectRow(row);
            }
        }
        conversation->selectAccountItem()->trigger();
        settle();
    }
};

// The account has to change in two steps: "Select" closes the overlay and raises a question, and
// the answer makes the change. Here 130 characters and a picture meet an account whose maximum
// length is 120.
TEST_F(ConversationEditingTest, ALongerTextForAShorterAccountIsCutOnChange) {
    const AccountPtr free = addAccount("Free", 1);
    open();
    conversation->setPicture(picture());
    // setPicture hands over the image and picturePicked tells the screen that the choice is made.
    // The picture has to be on the message before the account changes, or its removal below would
    // prove nothing.
    conversation->picturePicked();
    conversation->textView()->setText(QString(130, 'x'));
    chooseAccount(free);
    ASSERT_NE(presenter.top(), nullptr);
    // Title and message are joined so that the check holds whichever of the two carries the text,
    // as long as the other is empty.
    EXPECT_EQ(presenter.shown().last().title + presenter.shown().last().message,
              qtTrId("MessageTooLongForNewAccount"));
    // The overlay has closed; the question outlives it.
    EXPECT_FALSE(conversation->overlay()->isVisible());
    // Until the question is answered the message keeps its old account, so a refusal would have
    // nothing to undo.
    EXPECT_EQ(conversation->msg()->account()->aId(), account->aId());
    presenter.answer(0);  // "Change"
    settle();
    EXPECT_EQ(conversation->msg()->account()->aId(), free->aId());
    // The cut leaves 119 of the 130 characters, one fewer than the maximum of 120 checked on the
    // next line.
    EXPECT_EQ(conversation->textView()->text(), QString(119, 'x'));
    EXPECT_EQ(conversation->currentMaxLength(), 120);
    EXPECT_TRUE(conversation->msg()->picture().isNull());
    EXPECT_EQ(conversation->accountView()->account(), free->completeNameWithoutPrefix());
    EXPECT_EQ(conversation->navigationItem()->rightBarButtonItem(), conversation->startEditItem());
}

TEST_F(ConversationEditingTest, APictureStaysWithAnotherStandardAccount) {
    // The same service as the fixture's own account, so neither the short text nor the picture
    // stands in the way, and the change goes through without a question.
    const AccountPtr second = addAccount("Second", 4);
    open();
    conversation->setPicture(picture());
    conversation->picturePicked();
    conversation->textView()->setText("short");
    chooseAccount(second);
    EXPECT_EQ(presenter.top(), nullptr);
    EXPECT_EQ(conversation->msg()->account()->aId(), second->aId());
    // An account picked by hand is fixed on the message, unlike the automatic status the drafts in
    // these tests are stored with.
    EXPECT_EQ(conversation->msg()->leastCostRoutingStatus(), LCRStatusFixed);
    EXPECT_FALSE(conversation->msg()->picture().isNull());
    EXPECT_EQ(conversation->textView()->text(), "short");
}

TEST_F(ConversationEditingTest, DeletingSeveralTicked) {
    seed(5);
    CountingConversation* counting = nullptr;
    // Has to be set before open(), which calls it to make the screen. The test keeps its own
    // pointer because the fixture's has the base type, which has no counter.
    make = [&] { return counting = new CountingConversation; };
    open();
    QTest::mouseClick(conversation->accountView(), Qt::LeftButton);
    settle();
    // Answers any alert that opening the picker may have raised, so that none is left on top when
    // edit mode starts.
    drainAlerts();
    conversation->hideAccountPicker();
    settle();
    conversation->startEditMessages();
    settle();
    EXPECT_TRUE(conversation->editBar()->isVisible());
    EXPECT_FALSE(conversation->textBar()->isVisible());
    // The picker does not open in edit mode.
    QTest::mouseClick(conversation->accountView(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(conversation->overlay()->isVisible());
    // Indices count from 0, so this ticks messages 1, 3 and 4 of the five and leaves 2 and 5.
    for (int i : {0, 2, 3}) {
        QTest::mouseClick(conversation->msgList()->balloonList().at(i)->checkbox(), Qt::LeftButton);
    }
    QTest::mouseClick(conversation->deleteButton(), Qt::LeftButton);
    settle();
    // The column reports each deleted message by itself: three ticked rows make three calls, not
    // one for the whole batch.
    EXPECT_EQ(counting->told, 3);
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 2", "Message 5"}));
    // The column and the store are checked apart, since a row could leave the screen and still be
    // in the database.
    EXPECT_EQ(MessageManager::messageCountForUser(kNumber), 2);
    EXPECT_FALSE(conversation->editing());
    EXPECT_TRUE(conversation->textBar()->isVisible());
}

TEST_F(ConversationEditingTest, ForwardingOneTicked) {
    seed(3);
    open();
    conversation->startEditMessages();
    // None, then two: a warning and edit mode stays.
    QTest::mouseClick(conversation->forwardButton(), Qt::LeftButton);
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("SelectForwardMessage")});
    // checkBalloon toggles the tick. The first row is ticked here and unticked by the second call
    // further down, which leaves the row at index 1, "Message 2", as the one to forward.
    conversation->msgList()->balloonList().at(0)->checkBalloon();
    conversation->msgList()->balloonList().at(1)->checkBalloon();
    QTest::mouseClick(conversation->forwardButton(), Qt::LeftButton);
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("SelectForwardMessage")});
    EXPECT_TRUE(conversation->editing());
    conversation->msgList()->balloonList().at(0)->checkBalloon();
    QTest::mouseClick(conversation->forwardButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(conversation->editing());
    auto* composer = dynamic_cast<MessageComposer*>(navigation->topViewController());
    ASSERT_NE(composer, nullptr);
    const MessagePtr forwarded = composer->msg();
    EXPECT_EQ(forwarded->content(), "Message 2");
    // An id of 0 marks a message not yet stored. With the original's id, saving the forwarded one
    // could overwrite the received message.
    EXPECT_EQ(forwarded->msgId(), 0);
    EXPECT_TRUE(forwarded->receivers().isEmpty());
    // The composer starts with the conversation's account, fixed, and with no receivers: the user
    // still has to say whom the forwarded message goes to.
    EXPECT_EQ(forwarded->account()->aId(), conversation->msg()->account()->aId());
    EXPECT_EQ(forwarded->leastCostRoutingStatus(), LCRStatusFixed);
    ASSERT_NE(conversation->navigationItem()->backBarButtonItem(), nullptr);
    EXPECT_EQ(conversation->navigationItem()->backBarButtonItem()->title(), qtTrId("Cancel"));
    // The stored message is the original's, untouched.
    EXPECT_EQ(MessageManager::messageCountForUser(kNumber), 3);
}

// Leaving the screen stores the typed text, and the screen is left more than once here. A save
// that inserted a new row each time would show as a count above 1.
TEST_F(ConversationEditingTest, OneDraftPerContact) {
    open();
    typeText("Unsent words");
    // A screen pushed on top and back again: still one draft.
    conversation->showPicture(picture());
    settle();
    // The first pop takes away the picture and returns to the conversation; the second leaves the
    // conversation itself.
    navigation->popViewControllerAnimated(false);
    settle();
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(drafts(), 1);
    // Makes a new screen, so the text found in it can come only from the stored draft, not from
    // the old text view.
    open();
    EXPECT_EQ(conversation->textView()->text(), "Unsent words");
    // An emptied text has to remove the stored draft on leaving, or the old words would come back
    // at the next opening.
    conversation->textView()->setText(QString());
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(drafts(), 0);
}

TEST_F(ConversationEditingTest, QuittingKeepsTheTypedTextAsTheContactsDraft) {
    open();
    typeText("Unsent words");
    // The screen never disappears: the program ends with it on top.
    conversation->applicationWillTerminate();
    EXPECT_EQ(drafts(), 1);
    const MessagePtr draft = MessageManager::draftForUser(contact);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->content(), "Unsent words");
}

TEST_F(ConversationEditingTest, TheDraftsPictureIsShown) {
    // Stored before open(), because the screen picks up the contact's draft while it is being
    // opened.
    auto draft = Message::create();
    draft->editAccount(account, LCRStatusAutomatic);
    draft->setContent("with picture");
    draft->setPicture(picture());
    draft->setReceivers({contact});
    draft->setRead(1);
    ASSERT_GT(MessageManager::saveMessage(draft, MessageTypeDraft), 0);
    open();
    EXPECT_EQ(conversation->textView()->text(), "with picture");
    EXPECT_TRUE(conversation->pictureAttachment()->hasThumbnail());
}

TEST_F(ConversationEditingTest, ASocialNetworkContactCannotBeAnswered) {
    open(MirvoContact::create("2288_someone", "someone"));
    EXPECT_FALSE(conversation->textBar()->isVisible());
}

TEST_F(ConversationEditingTest, TheCaptchaHandsTheResultBack) {
    open();
    typeText("Needs a captcha");
    QTest::mouseClick(conversation->sendButton(), Qt::LeftButton);
    // Pressing Send only queues steps on the manual scheduler. The recorded sender is reached when
    // they run, and sendDelegate is set from then on.
    scheduler->runAll();
    settle();
    ASSERT_EQ(sent.size(), 1);
    sendDelegate->showCaptcha("", "session-1");
    settle();
    ASSERT_NE(dynamic_cast<CaptchaView*>(navigation->topViewController()), nullptr);
    // Send during the captcha sends nothing.
    conversation->sendMessage();
    scheduler->runAll();
    EXPECT_EQ(sent.size(), 1);
    // Hands the reply to the conversation directly, in place of a solved captcha. The conversation
    // then has to take the captcha off the stack, add the balloon and enable Send again.
    conversation->messageSent(Response::responseFromString("r=22"), QString());
    settle();
    EXPECT_EQ(navigation->topViewController(), conversation);
    EXPECT_EQ(balloonTexts(), QStringList{"Needs a captcha"});
    EXPECT_TRUE(conversation->sendButton()->isEnabled());
}

TEST_F(ConversationEditingTest, TheTextBoxTakesTheWidthOfTheBarInBothOrientations) {
    // 700 seconds between messages is more than the ten minutes after which a row gets its own
    // date, so each of the three rows shows one.
    seed(3, start(), 700);
    open();
    typeText("A text as wide as the bar leaves it");
    // The window starts upright. Ctrl+Left turns it to a width of 480 and Ctrl+Right brings it
    // back to 320, so the second pass also proves that the bar shrinks again after growing.
    for (const int width : {480, 320}) {
        QTest::keyClick(conversation->textView(), width == 480 ? Qt::Key_Left : Qt::Key_Right,
                        Qt::ControlModifier);
        settle();
        // Stops the test if the rotation did not happen, since the gaps would otherwise be
        // measured twice in the same orientation.
        ASSERT_EQ(conversation->view()->width(), width);
        const TestSupport::TextBoxBarGaps gaps =
            TestSupport::textBoxBarGaps(conversation->textBoxBar());
        EXPECT_EQ(gaps.boxToSend, 4) << width;
        EXPECT_EQ(gaps.textViewToBarEnd, 40) << width;
        if (width == 480) {
            EXPECT_FALSE(
                TestSupport::saveScreenshot(&window, "conversation_landscape_typing").isEmpty());
        }
    }
}

TEST_F(ConversationEditingTest, Screenshots) {
    seed(3, start(), 700);
    auto message = Message::create();
    message->setType(MessageTypeReceived);
    message->setContent("A picture, and https://example.org for more");
    // The seeded rows lie at 0, 700 and 1400 seconds, so at 2200 this one comes last, 800 seconds
    // after its neighbour and with a date row of its own.
    message->setDate(start().addSecs(2200));
    message->setPicture(picture());
    message->setSender(contact);
    message->editAccount(account, LCRStatusFixed);
    ASSERT_GT(MessageManager::saveMessage(message, MessageTypeReceived), 0);
    open();
    // Has to hold before going on, because rows 1 and 3 are ticked by index below.
    ASSERT_EQ(conversation->msgList()->balloonList().size(), 4);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "conversation_portrait").isEmpty());
    window.rotateLeft();
    settle();
    EXPECT_EQ(conversation->msgList()->width(), 480);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "conversation_landscape").isEmpty());
    window.rotateRight();
    settle();
    conversation->startEditMessages();
    conversation->msgList()->balloonList().at(1)->checkBalloon();
    conversation->msgList()->balloonList().at(3)->checkBalloon();
    settle();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "conversation_edit").isEmpty());
    // Edit mode has to end first, as the account strip does not open the picker while it is on.
    conversation->endEditMessages();
    settle();
    QTest::mouseClick(conversation->accountView(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(conversation->overlay()->isVisible());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "conversation_overlay").isEmpty());
}
}  // namespace

namespace {
TEST_F(ConversationEditingTest, AForwardedPictureGoesOnlyWithAnAccountThatCarriesIt) {
    const AccountPtr free = addAccount("Free", 1);
    // Each pass stores one more message and opens a new screen on the same database, so the second
    // pass finds both messages in the column.
    for (const AccountPtr& chosen : {account, free}) {
        SCOPED_TRACE(chosen->name().toStdString());
        auto message = Message::create();
        message->setType(MessageTypeReceived);
        message->setContent("look");
        message->setPicture(picture());
        message->setSender(contact);
        message->editAccount(account, LCRStatusFixed);
        ASSERT_GT(MessageManager::saveMessage(message, MessageTypeReceived), 0);
        open();
        // Sets the account on the message itself, past the picker, so no question about text or
        // picture comes up and only the forwarding decides what happens to the picture.
        conversation->msg()->editAccount(chosen, LCRStatusFixed);
        conversation->startEditMessages();
        conversation->msgList()->balloonList().last()->checkBalloon();
        conversation->forwardSelectedMessage();
        settle();
        auto* composer = dynamic_cast<MessageComposer*>(navigation->topViewController());
        ASSERT_NE(composer, nullptr);
        // The picture is dropped for the free account and kept for the other. Comparing the
        // pointers is enough, since chosen is a copy of one of the two.
        EXPECT_EQ(composer->msg()->picture().isNull(), chosen == free);
        // Takes both the composer and the conversation off the stack, so the next pass opens its
        // screen over the plain root again.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}
}  // namespace
