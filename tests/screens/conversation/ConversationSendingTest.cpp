// The conversation's send and inbox paths through recorded requests: one send at a time, the
// stored sent copy, the signature rule, results of every kind, and received messages stored
// before their balloons.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ConversationFixture.h"
#include "managers/AccountManager.h"
#include "managers/InboxDownloadDelegate.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/conversation/ConversationAccountView.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/social/SocialServiceEditor.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/ManualStepScheduler.h"

namespace {
// Each test drives the exchange by hand. It presses Send, runs the queued steps, then plays the
// service's answer on sendDelegate or inboxDelegate, so the screen can be checked between any two
// of these stages. Requests end up in sent and downloads, and no network is involved.
class ConversationSendingTest : public ConversationFixture {
protected:
    // Goes through the real button, so a press while Send is disabled has no effect, just as for
    // the user.
    void press() {
        QTest::mouseClick(conversation->sendButton(), Qt::LeftButton);
        settle();
    }
    void runSteps() {
        scheduler->runAll();
        settle();
    }
    // Counts over the whole table, not one contact. An aggregate query gives a row even when
    // nothing matches, so first() holds on an empty table and the result is 0.
    int stored(int type) {
        return SQLite::read("SELECT count(*) AS n FROM messages WHERE type = ?1", {type})
            .first()
            .value("n")
            .toInt();
    }
    // Needs a download asked for earlier, by refreshMessages() or by a finished send. The ASSERT
    // leaves only this helper, not the calling test, which goes on to its own expectations.
    void inboxReply(const QString& reply) {
        ASSERT_NE(inboxDelegate, nullptr);
        inboxDelegate->requestSuccess(Response::responseFromString(reply));
        settle();
    }
};

TEST_F(ConversationSendingTest, SendIsDisabledUntilTheOutcome) {
    open();
    typeText("Hello");
    press();
    // The second press comes before any step has run and before any outcome. If the button were
    // still on, two messages would be recorded further down.
    press();
    EXPECT_FALSE(conversation->sendButton()->isEnabled());
    // A typed line break does not send again either.
    QTest::keyClick(conversation->textView(), Qt::Key_Return);
    // Run only after both presses and the Return key, so a second send queued by any of them would
    // show up in sent.
    runSteps();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()->content(), "Hello");
    EXPECT_TRUE(sent.first()->receivers().first()->isEqualToContact(*contact));
    // The request is out but unanswered: the screen stays busy until the delegate is called.
    EXPECT_TRUE(conversation->loading());
    sendDelegate->messageSent(Response::responseFromString("r=22"), QString());
    settle();
    EXPECT_TRUE(conversation->sendButton()->isEnabled());
    EXPECT_EQ(conversation->textView()->text(), "");
    EXPECT_EQ(stored(MessageTypeSent), 1);
    EXPECT_EQ(balloonTexts(), (QStringList{"Hello"}));
    // An id above 0 means the balloon holds the message as stored, not the unsaved one built for
    // sending.
    EXPECT_GT(conversation->msgList()->balloonList().last()->msg()->msgId(), 0);
    // Every send is followed by a download.
    EXPECT_EQ(downloads, 1);
}

TEST_F(ConversationSendingTest, OutcomesOfTheSend) {
    struct Case {
        const char* what;
        // Plays the service's side by calling one of the delegate's outcome methods directly.
        std::function<void(MessageSendingDelegate*)> answer;
        int storedSent;
        // The text field is emptied only by a successful send. After a refusal the text stays for
        // another try.
        bool textKept;
        // What the user is told, and the balloons after the outcome.
        QString shown;
        QStringList balloons;
    };
    const Case cases[] = {
        {"answered 20 counts as sent",
         [](MessageSendingDelegate* d) { d->requestSuccess(Response::responseFromString("r=20")); },
         1,
         false,
         qtTrId("MessageSent"),
         {"Hi there"}},
        {"refused",
         [](MessageSendingDelegate* d) { d->messageError(31); },
         0,
         true,
         Response::alertStringFromResponseCode(31),
         {}},
        {"special reply",
         [](MessageSendingDelegate* d) {
             // The t field is percent-decoded, so Why%20not becomes "Why not" and is shown on a
             // second line under the alert text of code 98.
             d->specialMessageError(Response::responseFromString("r=98&t=Why%20not"));
         },
         0,
         true,
         Response::alertStringFromResponseCode(98) + "\nWhy not",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty store, so the account has to be added again before
        // open(). The list of recorded sends is emptied too, or the size check below would count
        // the previous case.
        TestSupport::freshDatabase();
        account = addAccount("Mine");
        sent.clear();
        open();
        typeText("Hi there");
        press();
        runSteps();
        ASSERT_EQ(sent.size(), 1);
        c.answer(sendDelegate);
        settle();
        EXPECT_EQ(stored(MessageTypeSent), c.storedSent);
        EXPECT_EQ(conversation->textView()->text(), c.textKept ? "Hi there" : "");
        EXPECT_TRUE(conversation->sendButton()->isEnabled());
        // Compares the whole list, so a second alert for the same outcome fails as well.
        EXPECT_EQ(drainAlerts(), QStringList{c.shown});
        EXPECT_EQ(balloonTexts(), c.balloons);
        // Refused cases leave no balloon, and last() must not be called on an empty list.
        if (c.storedSent > 0) {
            // The balloon is the stored sent copy.
            const MessagePtr shown = conversation->msgList()->balloonList().last()->msg();
            EXPECT_GT(shown->msgId(), 0);
            EXPECT_EQ(shown->type(), MessageTypeSent);
            // Read back by id, so the check is on what the store holds and not on the object the
            // balloon has in memory.
            const MessagePtr copy = MessageManager::messageWithId(shown->msgId());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->content(), "Hi there");
        }
        // Takes this screen away before the next case replaces the database and opens another.
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

// Sending and downloading keep separate states, loading() and refreshing(). The outcome of one
// must not end the other.
TEST_F(ConversationSendingTest, AFailedSendLeavesTheDownloadRunning) {
    open();
    conversation->refreshMessages();
    EXPECT_EQ(downloads, 1);
    typeText("Hi");
    press();
    runSteps();
    sendDelegate->messageError(0);
    settle();
    drainAlerts();
    EXPECT_TRUE(conversation->refreshing());
    // A second refresh during the download is nothing.
    conversation->refreshMessages();
    // Still 1 after both the failed send and the repeated refresh: neither has started a download
    // of its own.
    EXPECT_EQ(downloads, 1);
    inboxReply("r=20");
    EXPECT_FALSE(conversation->refreshing());
    EXPECT_FALSE(conversation->loading());
}

TEST_F(ConversationSendingTest, SignatureOnlyWhenItFitsWithItsBlank) {
    // A service of 160: texts leaving 2, 3 and 4 for a signature of three.
    account->setSignature("Bye");
    ASSERT_GE(AccountManager::saveAccount(account), 0);
    // Comes after the save, so that the conversation opens with the account as it now is in the
    // store. The assertion on the account id inside the loop checks this.
    MirvoInManager::resetMirvoInAccount();
    struct Case {
        int left;
        bool asked;
    };
    // The signature needs its three characters and a blank, four in all. With 3 left "Bye" alone
    // would fit but " Bye" would not, so there is no question. With 4 left the text and " Bye"
    // fill the limit exactly.
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.left);
        sent.clear();
        open();
        ASSERT_EQ(conversation->msg()->account()->aId(), account->aId());
        const int max = conversation->currentMaxLength();
        // The length is taken from the limit the open screen reports. The text is all 'a', so the
        // ending "a Bye" further down proves the single blank in between.
        conversation->textView()->setText(QString(max - c.left, 'a'));
        press();
        // top() is tested first because last() needs a non-empty list. It also tells a question
        // that is up now from one answered in an earlier case.
        const bool asked = presenter.top() != nullptr && presenter.shown().last().actionSheet;
        EXPECT_EQ(asked, c.asked);
        // Send stays off while the question is up.
        EXPECT_FALSE(conversation->sendButton()->isEnabled());
        if (asked) {
            // The first choice adds the signature. The message then goes out from the answer
            // itself, without the queued steps being run.
            presenter.answer(0);
            settle();
            ASSERT_EQ(sent.size(), 1);
            EXPECT_TRUE(sent.first()->content().endsWith("a Bye"));
        } else {
            runSteps();
            ASSERT_EQ(sent.size(), 1);
            // Same length as typed: a signature that does not fit is left out whole, not cut
            // short.
            EXPECT_EQ(sent.first()->content().size(), max - c.left);
        }
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(ConversationSendingTest, ChecksBeforeSending) {
    open();
    press();
    // The alert comes straight from the press, with no step run.
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("MessageTextMissing")});
    navigation->popViewControllerAnimated(false);
    settle();

    open(MirvoContact::create("12", "Short"));
    // With a text typed the missing-text check passes, so the alert that follows is about the
    // number.
    typeText("Hi");
    press();
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("CannotReply")});
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(ConversationSendingTest, WithoutAnyAccountNothingIsSent) {
    SQLite::writeQuery("DELETE FROM accounts");
    MirvoInManager::resetMirvoInAccount();
    open();
    conversation->textView()->setText("Hi");
    press();
    // Run although no send is expected, so that one queued in spite of the missing account would
    // be recorded.
    runSteps();
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("MustConfigureAccount")});
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(conversation->sendButton()->isEnabled());
}

TEST_F(ConversationSendingTest, ReceivedMessagesAreStoredBeforeTheirBalloons) {
    seed(1);
    open();
    conversation->refreshMessages();
    // One of this contact, one of another number.
    inboxReply(QString("r=20&o=77&m_b0=Yours&m_p0=%1&m_t0=1800000000&m_b1=Other&m_p1=393339999999"
                       "&m_t1=1800000000")
                   .arg(kNumber));
    EXPECT_EQ(balloonTexts(), (QStringList{"Message 1", "Yours"}));
    const MessagePtr shown = conversation->msgList()->balloonList().last()->msg();
    ASSERT_GT(shown->msgId(), 0);
    // The message shown in the open conversation counts as read at once. The other one is stored
    // too, but stays unread and gets no balloon here.
    EXPECT_EQ(MessageManager::unreadMessagesForUser(kNumber), 0);
    EXPECT_EQ(MessageManager::unreadMessagesForUser("393339999999"), 1);
    // Deleting its balloon deletes the stored message, for good.
    conversation->startEditMessages();
    conversation->msgList()->balloonList().last()->checkBalloon();
    conversation->deleteSelectedMessages();
    settle();
    // The shared pointer taken before the deletion keeps the message object, so its id can still
    // be asked after the balloon has gone.
    EXPECT_EQ(MessageManager::messageWithId(shown->msgId()), nullptr);
    // A second list, filled from the store, shows that the deletion reached further than the open
    // screen.
    UserMessageList reloaded(contact);
    reloaded.initMessageList();
    ASSERT_EQ(reloaded.balloonList().size(), 1);
    EXPECT_EQ(reloaded.balloonList().first()->balloon()->text(), "Message 1");
}

TEST_F(ConversationSendingTest, TheTitleNamesTheContactAsTheListRowDoes) {
    // Only sent messages, to a typed number nobody named yet.
    seed(2);
    SQLite::writeQuery("UPDATE contacts SET screen_name = ''");
    SQLite::writeQuery("UPDATE messages SET type = 2");
    open(MirvoContact::create("+" + QString(kNumber)));
    // The label is fetched once, before the reply, so the later check also shows that the name
    // reaches the bar already on screen.
    QLabel* title = navigation->navigationBar()->titleLabel();
    EXPECT_EQ(title->text(), "3331234567");

    // The first reply carries the sender's name: the title takes it at once, as the list's row
    // does when it is read.
    conversation->refreshMessages();
    inboxReply(QString("r=20&o=78&m_b0=Hi&m_f0=Bruno&m_p0=%1&m_t0=1800000000").arg(kNumber));
    EXPECT_EQ(balloonTexts().last(), "Hi");
    // The name has to arrive in three places: the stored contact, the controller's title and the
    // label in the bar.
    EXPECT_EQ(MessageManager::conversationContact(kNumber)->screenName(), "Bruno");
    EXPECT_EQ(conversation->title(), "Bruno");
    EXPECT_EQ(title->text(), "Bruno");
}

TEST_F(ConversationSendingTest, ASenderInAnotherFormOfTheSameNumber) {
    // An invalid number is stored nationally by the inbox, while the conversation has it with
    // its country code: the same conversation all the same.
    open(MirvoContact::create("+3912", "Odd"));
    conversation->refreshMessages();
    inboxReply("r=20&m_b0=From%20odd&m_p0=12&m_t0=1800000000");
    EXPECT_EQ(balloonTexts(), QStringList{"From odd"});
    EXPECT_EQ(MessageManager::unreadMessagesForUser("3912"), 0);
}

TEST_F(ConversationSendingTest, AReplyThatCannotBeReadStoresNothing) {
    open();
    conversation->refreshMessages();
    inboxDelegate->messageError(0);
    settle();
    EXPECT_EQ(drainAlerts().size(), 1);
    EXPECT_FALSE(conversation->refreshing());
    EXPECT_EQ(stored(MessageTypeReceived), 0);
    // No marker is written for a download that failed, so the next one does not skip messages that
    // never arrived.
    EXPECT_TRUE(SettingsManager::readValueForKey("last_mirvo_in_download").isNull());
    // Later refreshes work.
    conversation->refreshMessages();
    EXPECT_EQ(downloads, 2);
}
}  // namespace

namespace {
// Two downloads in flight would carry the same marker and store the same messages twice: the
// conversation waits for another screen's download and then asks once.
TEST_F(ConversationSendingTest, ADownloadWaitsForTheOneAlreadyRunning) {
    open();
    // Takes the guard as another screen's download would.
    ASSERT_TRUE(InboxDownloadGuard::tryBegin());
    conversation->refreshMessages();
    EXPECT_EQ(downloads, 0);
    EXPECT_FALSE(conversation->refreshing());
    EXPECT_EQ(scheduler->pending(), 1u);  // asked again once the other may be over
    // Has to come before the queued step runs, or that step would find the guard still taken and
    // ask for nothing.
    InboxDownloadGuard::end();
    scheduler->runAll();
    EXPECT_EQ(downloads, 1);
    EXPECT_TRUE(InboxDownloadGuard::isRunning());
    inboxReply("r=20");
    // The guard is shared by all screens, so the reply must release it or later downloads
    // elsewhere would keep waiting.
    EXPECT_FALSE(InboxDownloadGuard::isRunning());
}
}  // namespace

namespace {
TEST_F(ConversationSendingTest, ASpecialNumberGoesOutWithItsOwnService) {
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('48444', 'Info', 200)");
    // The row was written past the manager, so it is reset before the contact is asked whether its
    // number is special.
    SpecialNumbersManager::reset();
    const ContactPtr special = MirvoContact::create("48444", "Info");
    ASSERT_TRUE(special->isSpecialNumber());
    open(special);
    // No strip: the account cannot change, and the balloons start at the top.
    EXPECT_FALSE(conversation->accountView()->isVisible());
    EXPECT_TRUE(conversation->accountView()->disabled());
    typeText("INFO");
    press();
    runSteps();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()->account()->service()->sId(), ServiceIdSpecialNumber);
    // The account the screen keeps is untouched.
    EXPECT_EQ(conversation->msg()->account()->service()->sId(), ServiceIdStandard);
}

TEST_F(ConversationSendingTest, TheTrackingNumberOpensTheNetworksLoginThatSwitchesItOn) {
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", TwitterTrackingNumber}, {"label", "Tracking"}, {"service", "0"}}});
    SpecialNumbersManager::updateSpecialNumberList();
    open(MirvoContact::create(TwitterTrackingNumber, QString()));
    typeText("Where is my parcel?");
    press();
    // The cast gives null when any other screen is on top, so the assertion also proves which
    // screen was opened.
    auto* editor = qobject_cast<SocialServiceEditor*>(navigation->topViewController());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->service());
    EXPECT_EQ(editor->service()->sId(), AccountManager::twitterSocialService()->sId());
    EXPECT_TRUE(editor->activateIfConfigured());
    EXPECT_TRUE(sent.isEmpty());
    editor->usernameField()->setText("anna");
    editor->passwordField()->setText("pw");
    // Nothing is pressed to save: leaving the editor with both fields filled is what stores the
    // login and switches the service on.
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_TRUE(AccountManager::twitterSocialService()->isComplete());
    EXPECT_EQ(AccountManager::twitterSocialService()->active(), 1);
}

TEST_F(ConversationSendingTest, TheSoundPlaysOnceForSeveralMessages) {
    QStringList sounds;
    SoundPlayer::setSink([&](const QString& name) { sounds.append(name); });
    open();
    conversation->refreshMessages();
    // arg() replaces every %1, so both messages come from this conversation's number.
    inboxReply(QString("r=20&m_b0=One&m_p0=%1&m_t0=1800000000&m_b1=Two&m_p1=%1&m_t1=1800000001")
                   .arg(kNumber));
    EXPECT_EQ(sounds, QStringList{"sound"});
    EXPECT_EQ(balloonTexts(), (QStringList{"One", "Two"}));
}
}  // namespace
