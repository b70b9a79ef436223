// The composer through its widgets: recipients typed into the "To:" row, the text typed into
// the text box, the send button, with the message manager's requests on a fake transport.
#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/QtAlertPresenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ComposerDraft.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/sending/ReportResult.h"
#include "screens/sending/ReportTableController.h"
#include "support/ComposerScreenFixture.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/TextBoxBarProbe.h"

namespace {
// Works on a composer shown in the fixture's window, with key and mouse events sent to its widgets
// and alerts drawn in that same window. Requests stop at the fake transport until a test replies,
// and the steps of a send wait in the scheduler until a test runs them.
class MessageComposerScreenTest : public ComposerScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(signIn("333,347"));
        // The presenter gets its window before it becomes the current one, so an alert raised
        // while the composer is being shown already has a place to appear.
        presenter.setWindow(&window);
        AlertPresenter::setCurrent(&presenter);
        showComposer(true);
    }

    // Types the number key by key, then commits it with the row's own call instead of a key press.
    // The row is looked up afresh each time, so no cell pointer is kept from one recipient to the
    // next.
    void typeRecipient(const QString& number) {
        ContactCell* row = composer->table()->contactsCell();
        row->phoneNumberTf()->setFocus();
        QTest::keyClicks(row->phoneNumberTf(), number);
        row->addContactFromTextField();
        settle();
    }
    // The text must not hold a line break: Return in this box sends the message instead of
    // starting a new line.
    void typeText(const QString& text) {
        composer->textView()->setFocus();
        QTest::keyClicks(composer->textView(), text);
        settle();
    }

    QtAlertPresenter presenter;
};

TEST_F(MessageComposerScreenTest, TwoTypedRecipientsAndAThreeLineText) {
    typeRecipient("3331000001");
    typeRecipient("3471000002");
    ASSERT_EQ(composer->msg()->receivers().size(), 2);
    typeText(
        "Dinner is at eight tonight, at the usual place by the river. Bring the maps "
        "and the camera, and tell the others.");
    EXPECT_GT(composer->textView()->height(), 40) << "the box grows with the text";
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "composer_two_recipients").isEmpty());

    QTest::mouseClick(composer->sendButton(), Qt::LeftButton);
    settle();
    // The label has changed although the scheduler has not been run yet, so a send can be
    // cancelled from the moment it starts.
    EXPECT_EQ(composer->sendButton()->text(), qtTrId("Cancel"));
    scheduler->runAll();
    settle();
    // Just one post for two recipients, because the second waits for the first one's reply. The
    // number typed as 3331000001 goes out with 39 in front.
    ASSERT_EQ(transport->posts().size(), 1);
    EXPECT_TRUE(transport->body().contains("393331000001"));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "composer_sending").isEmpty());
    reply("r=22");
    // The first reply settled the first recipient and let the second request go out; this code
    // refuses that one. The batch is then over, so the button reads "Send" again.
    reply("r=70");
    ASSERT_EQ(composer->batch()->report().size(), 2);
    EXPECT_EQ(composer->batch()->report().at(0).result, ReportResultOK);
    EXPECT_EQ(composer->batch()->report().at(1).result, ReportResultFailed);
    EXPECT_EQ(composer->sendButton()->text(), qtTrId("Send"));
    // A stored copy is made per successful recipient, so the refused one adds none.
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 1);
    EXPECT_EQ(ComposerDraft::draftMessage(), composer->msg()) << "kept for the retry";

    // The report follows, with a retry of the failed one alone.
    ReportTableController* report = composer->reportView();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(navigation->topViewController(), report);
    EXPECT_EQ(report->reportList().size(), 2);
    // focusWidget() is null when no widget has the focus; the window takes the key in that case.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                    Qt::Key_Escape);  // the "MultipleSendFailed" warning is answered
    settle();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "composer_report").isEmpty());
    BarButtonItem* retry = report->navigationItem()->rightBarButtonItem();
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->title(), qtTrId("RetrySend"));
    // The item's signal is emitted directly, with the item itself as the argument, in place of a
    // click on the bar.
    emit retry->triggered(retry);
    settle();
    scheduler->runAll();
    settle();
    EXPECT_EQ(navigation->topViewController(), composer);
    // Two posts came from the first batch and one from the retry. A retry of the whole message
    // would have started with the 333 number, so the body check tells the two apart.
    ASSERT_EQ(transport->posts().size(), 3);
    EXPECT_TRUE(transport->body().contains("393471000002"));
    reply("r=22");
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 2);
}

TEST_F(MessageComposerScreenTest, ALineBreakSendsAndTheSuccessIsShown) {
    typeRecipient("3331000001");
    typeText("See you");
    QTest::keyClick(composer->textView(), Qt::Key_Return);
    settle();
    EXPECT_EQ(composer->textView()->text(), "See you") << "the line break is not inserted";
    scheduler->runAll();
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    reply("r=22&n=25");
    settle();
    // A batch with no failure goes back to the main screen, where one with a failure shows the
    // report.
    EXPECT_EQ(navigation->topViewController(), root) << "back to the main screen";
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "composer_sent_alert").isEmpty());
    // Asserted first because the alert is an optional, and reading through an empty one below
    // would be undefined.
    ASSERT_TRUE(AlertQueue::standardAlertQueue()->currentDisplayedAlert().has_value());
    // The text is joined from two translated parts: the name of the service used and the count
    // from the reply's n=25. The reply carries no cost, so no cost is shown.
    EXPECT_EQ(AlertQueue::standardAlertQueue()->currentDisplayedAlert()->text(),
              qtTrId("MessageSentUsingMirvo").arg("Mirvo Standard SMS") +
                  qtTrId("LeftSMSForAccount").arg("25"));
    // The message went out, so nothing is left to retry and the draft is let go.
    EXPECT_EQ(ComposerDraft::draftMessage(), nullptr);
}
// Two parts share one screen: the picture button is refused on another service, then a message
// filled in every respect is emptied in one call.
TEST_F(MessageComposerScreenTest, PictureOnlyOnTheStandardServiceAndDeleteEmptiesAll) {
    auto classic = std::make_shared<Account>();
    classic->setName("Classic");
    classic->setService(AccountManager::serviceWithId(ServiceIdClassic));
    ASSERT_GE(AccountManager::saveAccount(classic), 0);
    // The account of the message decides whether a picture may be added, so it is changed on the
    // message the screen already holds.
    composer->msg()->editAccount(classic, LCRStatusFixed);
    QTest::mouseClick(composer->pictureButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(AlertQueue::standardAlertQueue()->currentDisplayedAlert().has_value());
    EXPECT_EQ(AlertQueue::standardAlertQueue()->currentDisplayedAlert()->text(),
              qtTrId("NoPictureAllowed"));
    EXPECT_TRUE(composer->msg()->picture().isNull());

    typeRecipient("3331000001");
    typeText("Some text");
    // Set through the screen's own call, since the button has just been refused. It gives the
    // deletion below a picture to remove.
    composer->setPicture(QImage(40, 40, QImage::Format_RGB32));
    // The status is kept apart from the recipients and must be reset with them; otherwise the
    // emptied row would still refuse a new recipient. The last step types one to show that it is
    // accepted.
    composer->updateSpecialNumberStatus(ServiceIdSpecialNumber);
    composer->deleteMessageContent();
    settle();
    EXPECT_TRUE(composer->msg()->receivers().isEmpty());
    EXPECT_TRUE(composer->msg()->content().isEmpty());
    EXPECT_TRUE(composer->textView()->text().isEmpty());
    EXPECT_TRUE(composer->msg()->picture().isNull());
    EXPECT_EQ(composer->specialNumberStatus(), 0) << "recipients can be added again";
    typeRecipient("3331000002");
    EXPECT_EQ(composer->msg()->receivers().size(), 1);
}
}  // namespace

TEST_F(MessageComposerScreenTest, OneClickOnSendWithTheKeyboardUpSends) {
    typeRecipient("3331000001");
    typeText("See you");
    // Without the keyboard up the test would prove nothing: the case is that the first click must
    // not be spent on putting the keyboard away.
    ASSERT_TRUE(window.isKeyboardUp());
    TestSupport::clickAsPointer(composer->sendButton());
    scheduler->runAll();
    settle();
    EXPECT_EQ(transport->posts().size(), 1) << "the first click sends";
    EXPECT_TRUE(window.isKeyboardUp()) << "the text keeps the keyboard, as on the handset";
    // Answers the open request, so that the batch has ended before the fixture is torn down.
    reply("r=22");
}

TEST_F(MessageComposerScreenTest, OneClickOnSendWithoutRecipientsWarns) {
    typeText("Nobody to send to");
    ASSERT_TRUE(window.isKeyboardUp());
    TestSupport::clickAsPointer(composer->sendButton());
    // The warning is there straight after the click, without running the scheduler, so the
    // recipients are checked before any sending step is due.
    ASSERT_TRUE(AlertQueue::standardAlertQueue()->currentDisplayedAlert().has_value());
    EXPECT_TRUE(transport->posts().isEmpty());
}

TEST_F(MessageComposerScreenTest, OneClickOnThePictureButtonWithTheKeyboardUpOpensThePicker) {
    typeRecipient("3331000001");
    typeText("Look");
    ASSERT_TRUE(window.isKeyboardUp());
    TestSupport::clickAsPointer(composer->pictureButton());
    QFileDialog* picker = nullptr;
    // The picker has to open without blocking, or the click would not have returned and this
    // search would not run. Hidden dialogs are passed over, since one may exist without having
    // been opened by this click.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
            picker = dialog;
        }
    }
    ASSERT_NE(picker, nullptr) << "the first click opens the pictures";
    // Closed by hand so that no open dialog is left behind when the window goes.
    picker->reject();
    settle();
}

TEST_F(MessageComposerScreenTest, TheTextBoxTakesTheWidthOfTheBarInBothOrientations) {
    typeRecipient("3331000001");
    typeText("A text as wide as the bar leaves it");
    ASSERT_TRUE(window.isKeyboardUp());
    // Landscape comes first and upright last, so the second round also shows that the box shrinks
    // back after having been wide.
    for (const int width : {480, 320}) {
        // Turned by the keys that turn the handset.
        QTest::keyClick(composer->textView(), width == 480 ? Qt::Key_Left : Qt::Key_Right,
                        Qt::ControlModifier);
        settle();
        // Fatal, because the gaps measured below would mean nothing if the screen had not turned.
        ASSERT_EQ(composer->view()->width(), width);
        const TestSupport::TextBoxBarGaps gaps = TestSupport::textBoxBarGaps(composer->textBar());
        EXPECT_EQ(gaps.boxToSend, 4) << width;
        EXPECT_EQ(gaps.textViewToBarEnd, 40) << width;
        // The box takes what the bar leaves: 480 - 80 = 400 on its side and 320 - 80 = 240
        // upright.
        EXPECT_EQ(composer->textBar()->textBox()->box()->width(), width - 80);
        if (width == 480) {
            EXPECT_FALSE(TestSupport::saveScreenshot(&window, "composer_landscape").isEmpty());
        }
    }
}

TEST_F(MessageComposerScreenTest, QuittingKeepsTheTypedTextInTheDraftWithTheRecipients) {
    typeRecipient("3331000001");
    typeText("Half a thought");
    // The screen never disappears: the program ends with it on top.
    composer->applicationWillTerminate();
    // The order matters: applicationWillTerminate() first brings the text still in the box into
    // the draft, and this call then writes the draft to the store. Saved the other way round, the
    // store would miss what was typed last.
    MessageManager::saveDraft();
    const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->content(), "Half a thought");
    ASSERT_EQ(stored->receivers().size(), 1);
    EXPECT_EQ(stored->receivers().first()->formattedPhoneNumber(), "393331000001");
}

// Builds a stored draft by hand, opens a new composer on it and follows it through to the request,
// so both the display and the sending of a restored draft are covered.
TEST_F(MessageComposerScreenTest, AStoredDraftComesBackWholeAfterARestart) {
    // An earlier run stored its draft at termination: text, a recipient, account, picture.
    navigation->popToRootViewControllerAnimated(false);
    settle();
    // No account is set here, yet "Mine" is expected after reopening: newDraft() supplies it and
    // the store has to keep it.
    const MessagePtr earlier = ComposerDraft::newDraft();
    earlier->addContact(MirvoContact::create("+393331000001", "Ann"));
    earlier->setContent("With a picture");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    earlier->setPicture(picture);
    // The draft is held, written and then let go. With nothing held in memory, the composer opened
    // next can find it in the store alone.
    DraftHolder::setDraftMessage(earlier);
    MessageManager::saveDraft();
    DraftHolder::setDraftMessage(nullptr);  // the new run holds nothing yet

    MessageComposer* reopened = makeComposer();
    // Taken after makeComposer(), so this is the scheduler that drives the reopened composer's
    // steps.
    ManualStepScheduler* reopenedSteps = scheduler;
    navigation->pushViewController(reopened, false);
    settle();
    EXPECT_EQ(reopened->textView()->text(), "With a picture");
    ASSERT_EQ(reopened->msg()->receivers().size(), 1);
    EXPECT_EQ(reopened->msg()->receivers().first()->formattedPhoneNumber(), "393331000001");
    ASSERT_NE(reopened->msg()->account(), nullptr);
    EXPECT_EQ(reopened->msg()->account()->name(), "Mine");
    ASSERT_NE(reopened->pictureAttachment(), nullptr);
    EXPECT_TRUE(reopened->pictureAttachment()->hasThumbnail()) << "the picture is shown";
    // The size has to be 60 by 40 as before, so the full picture came back and not its thumbnail.
    EXPECT_EQ(reopened->picture().size(), picture.size());

    reopened->sendMessage();
    reopenedSteps->runAll();
    settle();
    ASSERT_EQ(transport->posts().size(), 1);
    const QByteArray body = transport->body().toUtf8();
    // The leading "&" keeps a longer name that ends in "I" from matching, and the search minds
    // case, so a field "i" does not match either.
    const int field = body.indexOf("&I=");
    ASSERT_GE(field, 0) << "the picture is sent";
    // Skips the three characters of "&I=" and takes the value up to the next "&". More than 100
    // characters rule out an empty or token value.
    EXPECT_GT(body.mid(field + 3).split('&').first().size(), 100);
    transport->answer("r=22");
    settle();
}

TEST_F(MessageComposerScreenTest, OpenedWithoutRecipientsTheirFieldTakesTheKeyboardAndKeepsIt) {
    // The same pointer is used through both turns, so the test relies on the table keeping this
    // cell when it reloads. A new cell would bring a new field without the focus.
    TextField* field = composer->table()->contactsCell()->phoneNumberTf();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(window.isKeyboardUp());
    // The table is reloaded for the turn; the row keeps its cell, the field its keyboard.
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(window.isKeyboardUp());
    window.setOrientation(1);
    settle();
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(MessageComposerScreenTest, OnItsSideWithTheKeyboardUpTheSendWithRowCanBeDraggedIntoSight) {
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    QWidget* row = composer->table()->accountCell();
    QWidget* table = composer->table()->tableView();
    // Maps a widget's rectangle into window coordinates. The row and the table have different
    // parents, so their own positions could not be compared.
    const auto shown = [&](QWidget* part) {
        return QRect(part->mapTo(&window, QPoint(0, 0)), part->size());
    };
    const QRect area = shown(table);
    // A precondition: if the row were in view from the start, the drag would prove nothing.
    ASSERT_GT(shown(row).bottom(), area.bottom()) << "the row starts out of sight";
    // From the recipients row's free space under its field, up to the top.
    TestSupport::dragAsPointer(&window, QPoint(20, shown(row).top() - 4),
                               QPoint(20, area.top() + 1));
    // The drag starts 4 above the row and ends 1 below the table's top. With the table's top at 50
    // and the row's at 120, it runs from 116 to 51, a move of 65, which would bring the row's top
    // to 55, just inside the area.
    EXPECT_LE(shown(row).bottom(), area.bottom());
    EXPECT_GE(shown(row).top(), area.top());
    EXPECT_TRUE(window.isKeyboardUp()) << "a drag keeps the keyboard";
    TestSupport::saveScreenshot(&window, "composer-landscape-keyboard-send-with");
    window.setOrientation(1);
}
