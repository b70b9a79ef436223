// The composer's sending through a scripted sender: what is sent per recipient, what is shown,
// stored and kept after each outcome.
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/TextView.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ComposerRequestRelay.h"
#include "screens/main/UserConversationList.h"
#include "service/Request.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/ComposerScreenFixture.h"
#include "support/TestSupport.h"

namespace {
// Replaces the composer's sender with one that records each outgoing message and its relay and
// sends nothing. A test then plays the service by calling the latest relay, which makes the order
// of outcomes exact. Requests that do not pass through the sender, such as invitations, still
// reach the fixture's fake transport.
class MessageComposerSendingTest : public ComposerScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(signIn("333", "Bye"));
        AlertPresenter::setCurrent(&m_presenter);
        // This composer is not pushed onto a navigation stack, so the fixture owns it and deletes
        // it itself.
        owned.reset(makeComposer());
        // Returning a null request means there is no object that could finish by itself: a
        // recipient stays open until the test answers or refuses through the relay. The composer
        // also has to cancel a batch without a request to call.
        composer->setSender([this](const MessagePtr& message, ComposerRequestRelay* relay) {
            sent.append(message);
            relays.append(relay);
            return std::shared_ptr<Request>();
        });
    }
    void TearDown() override {
        // The composer goes first, because its sender captures this fixture and it may still have
        // a batch open. Then the waiting alerts are answered, until answer() finds none, so that
        // no alert reaches the next test. The base class is torn down last.
        owned.reset();
        m_presenter.setAnswerAtOnce(0);
        while (m_presenter.answer(0)) {
        }
        ComposerScreenFixture::TearDown();
    }

    MessagePtr messageTo(const QStringList& names, const QString& text = "Hello") {
        auto message = Message::create();
        // The id is that of the stored draft, so the tests can read what was saved through
        // messageWithId(DefaultDraftId).
        message->setMsgId(DefaultDraftId);
        message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
        int n = 0;
        for (const QString& name : names) {
            // Numbers follow the position in the list: the first name gets +393331000001, the
            // second +393331000002. The tests compare stored numbers on that basis.
            message->addContact(MirvoContact::create(QString("+39333100000%1").arg(++n), name));
        }
        message->setContent(text);
        composer->setMsg(message);
        return message;
    }

    // Starts the send and lets the first request go out.
    void send() {
        // Assumes that no question comes up first. A text to which the signature could be added
        // raises an alert, and the steps would not start until it is answered; this is why most
        // texts here are 200 characters long.
        composer->sendMessage();
        scheduler->runAll();
    }
    void answer(const QString& reply, const QString& name = QString()) {
        // The last relay belongs to the recipient whose request is open. Running the scheduler
        // afterwards sends the next one and records its relay, so repeated calls walk through the
        // batch in order.
        relays.last()->messageSent(Response::responseFromString(reply), name);
        scheduler->runAll();
    }
    void refuse(int code) {
        // Takes the error path with a bare code, where answer() hands over a parsed reply.
        relays.last()->messageError(code);
        scheduler->runAll();
    }
    // Each recorded message is a copy for a single recipient, so its first receiver names it.
    // Retries are appended, which shows who was sent to twice.
    QStringList recipientsSent() const {
        QStringList names;
        for (const MessagePtr& message : sent) {
            names.append(message->receivers().first()->screenName());
        }
        return names;
    }
    // Everything the alert queue shows, answering each with the button given.
    QStringList shownAnswering(int button = 0) {
        QStringList shown;
        // Answering one alert can bring up the next from the queue, so the top is asked for again
        // each time. The newest entry of the history is the alert now on top.
        while (m_presenter.top()) {
            shown.append(m_presenter.shown().last().title + ": " +
                         m_presenter.shown().last().message);
            m_presenter.answer(button);
        }
        return shown;
    }
    // Counts in the message store, not in the composer's report, so a copy that failed to be
    // written is not counted.
    int storedSent() const { return MessageManager::messageList(MessageTypeSent).size(); }

    HeadlessAlertPresenter m_presenter;
    // Never shown: the screen is driven through its calls alone.
    std::unique_ptr<MessageComposer> owned;
    QList<MessagePtr> sent;
    QList<ComposerRequestRelay*> relays;
};

TEST_F(MessageComposerSendingTest, OneRecipientSentShowsTheTextWithTheCredit) {
    const MessagePtr message = messageTo({"Ann"}, "Hello there, this is a long enough text");
    // Called directly instead of through send(), because the signature question has to be answered
    // before any step can run.
    composer->sendMessage();
    ASSERT_TRUE(m_presenter.top()) << "the signature is offered";
    EXPECT_EQ(m_presenter.shown().last().title, qtTrId("AddSignature?"));
    m_presenter.answer(0);
    scheduler->runAll();
    ASSERT_EQ(sent.size(), 1);
    // The signature given to signIn() is joined with a space, and it goes onto the copy that is
    // sent.
    EXPECT_EQ(sent.first()->content(), "Hello there, this is a long enough text Bye");
    EXPECT_EQ(composer->sendingText(), qtTrId("SendingCount").arg("1", "1"));

    // The name and the fields of the reply build the alert: "Site" is the sender named, c=0.05 the
    // cost and n=25 the messages left.
    answer("r=22&n=25&c=0.05", "Site");
    EXPECT_EQ(shownAnswering(),
              QStringList{"Info: Message sent with Site. Cost: 0.05. Messages left: 25"});
    EXPECT_FALSE(composer->isSending());
    EXPECT_EQ(storedSent(), 1);
    EXPECT_TRUE(message->receivers().isEmpty()) << "the message is emptied for the next one";
    EXPECT_EQ(DraftHolder::draftMessage(), nullptr);
    // The draft has to go from the store as well as from memory, or a sent text would come back at
    // the next start.
    EXPECT_EQ(MessageManager::messageWithId(DefaultDraftId), nullptr);
}

// The message went out but its copy could not be stored: the user is told, and no list row is
// made for a message the store does not have.
TEST_F(MessageComposerSendingTest, ASentCopyThatCannotBeStoredIsToldAndListsNothing) {
    // The trigger refuses inserts of sent copies alone, so the draft can still be written. Being
    // temporary, it belongs to the open connection and is not kept in the database file.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.messages "
                                 "WHEN new.type = 2 BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    UserConversationList list;
    // Cleared beforehand, so that a true value at the end could only come from this send.
    list.setListUpdated(false);
    composer->setConversationList(&list);
    // Too long for the signature: no question before the send.
    messageTo({"Ann"}, std::string(200, 'x').c_str());
    send();
    ASSERT_EQ(sent.size(), 1);
    answer("r=22");
    const QStringList shown = shownAnswering();
    // Looks for this one warning among the alerts instead of comparing the whole list, since the
    // outcome of the send may be announced too.
    EXPECT_TRUE(shown.contains(qtTrId("Warning") + ": " + qtTrId("SentNotStored")))
        << shown.join(" | ").toStdString();
    EXPECT_EQ(storedSent(), 0);
    EXPECT_FALSE(list.listUpdated());
    EXPECT_FALSE(composer->isSending());
    // The list is local to this test, while the composer lives until TearDown(). The pointer is
    // taken back before the list is destroyed.
    composer->setConversationList(nullptr);
}

TEST_F(MessageComposerSendingTest, RefusalsOfOneRecipient) {
    const MessagePtr message = messageTo({"Ann"}, std::string(200, 'x').c_str());
    send();
    // An ordinary refusal shows the text for its code. The message stays whole and becomes the
    // draft, so the same message can be sent again below.
    refuse(70);
    EXPECT_EQ(shownAnswering(),
              QStringList{qtTrId("Warning") + ": " + Response::alertStringFromResponseCode(70)});
    EXPECT_EQ(message->receivers().size(), 1) << "kept for another try";
    EXPECT_EQ(DraftHolder::draftMessage(), message);
    EXPECT_EQ(storedSent(), 0);

    // 120: the invitation question; "Yes" invites that recipient alone.
    send();
    refuse(ResponseCodes::MirvoInNumberNotPresent);
    ASSERT_TRUE(m_presenter.top());
    EXPECT_EQ(m_presenter.shown().last().message, qtTrId("InviteFriend?").arg("Ann"));
    m_presenter.answer(1);
    // The invitation does not pass through the scripted sender. It appears on the fake transport,
    // and the count of sent messages stays at the two attempts.
    ASSERT_FALSE(transport->posts().isEmpty());
    EXPECT_TRUE(transport->body().contains("a=r"));
    EXPECT_TRUE(transport->body().contains("393331000001"));
    // The failed invitation arrives as code 0 and gets a warning of its own, but it must not
    // reopen the batch or be entered as a result for Ann.
    transport->fail();  // the invitation's failure is no recipient's
    EXPECT_EQ(shownAnswering(),
              QStringList{qtTrId("Warning") + ": " + Response::alertStringFromResponseCode(0)});
    EXPECT_FALSE(composer->isSending());
    EXPECT_EQ(sent.size(), 2);
}

// Bob's code would raise the invitation question if he were the sole recipient. Among several, the
// failures are gathered into one warning at the end.
TEST_F(MessageComposerSendingTest, ABatchOfThreeRetriesOnlyTheFailedOne) {
    const MessagePtr message = messageTo({"Ann", "Bob", "Cy"}, std::string(200, 'x').c_str());
    send();
    answer("r=22");
    refuse(ResponseCodes::MirvoInNumberNotPresent);
    answer("r=22");
    EXPECT_EQ(recipientsSent(), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_EQ(shownAnswering(),
              QStringList{qtTrId("Warning") + ": " + qtTrId("MultipleSendFailed")})
        << "no invitation question in a batch of several";
    EXPECT_EQ(storedSent(), 2);
    // The message on the screen keeps all three recipients after the batch, and which of them
    // failed is known from the batch's report. Saving it now writes all three.
    EXPECT_EQ(message->receivers().size(), 3);

    // The draft keeps the text and the recipients when the user quits now.
    MessageManager::saveDraft();
    // The held draft is let go before the lookup, so that what comes back is what was stored.
    DraftHolder::setDraftMessage(nullptr);
    const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->receivers().size(), 3);

    // Goes by the failed results and not by the message's recipients, which still include Ann and
    // Cy. One more copy makes 2 + 1 = 3.
    composer->retrySend();
    scheduler->runAll();
    answer("r=22");
    EXPECT_EQ(recipientsSent(), QStringList({"Ann", "Bob", "Cy", "Bob"}));
    EXPECT_EQ(storedSent(), 3);
}

TEST_F(MessageComposerSendingTest, ASpecialNumberIdStaysOnTheOutgoingCopy) {
    const MessagePtr message = messageTo({"Ann"}, std::string(200, 'x').c_str());
    // Set before the send, because the id is applied when the outgoing copy is made.
    composer->updateSpecialNumberStatus(ServiceIdSpecialNumber);
    send();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()->account()->service()->sId(), ServiceIdSpecialNumber);
    refuse(70);
    shownAnswering();
    // The copy carried the special id while the user's message keeps its standard service. Were
    // the two to share one service object, the next ordinary text would go out under the special
    // id.
    EXPECT_EQ(message->account()->service()->sId(), ServiceIdStandard);

    // "Delete" frees the row again.
    composer->deleteMessageContent();
    EXPECT_EQ(composer->specialNumberStatus(), 0);
    EXPECT_TRUE(message->receivers().isEmpty());
}

TEST_F(MessageComposerSendingTest, SendChecksAndDoublePresses) {
    messageTo({}, "Hi");
    composer->sendMessage();
    EXPECT_EQ(shownAnswering(), QStringList{qtTrId("Warning") + ": " + qtTrId("NoRecipient")});

    const MessagePtr message = messageTo({"Ann", "Bob"}, std::string(200, 'x').c_str());
    // Three starts come before the scheduler has run, and a fourth while Ann's request is open. A
    // second batch would show up as a repeated name in the list of recipients sent to.
    composer->sendMessage();
    composer->sendMessage();
    composer->startSending();
    scheduler->runAll();
    composer->sendMessage();
    answer("r=22");
    answer("r=22");
    EXPECT_EQ(recipientsSent(), QStringList({"Ann", "Bob"}));
}

TEST_F(MessageComposerSendingTest, AutosendKeepsTheChecks) {
    auto message = Message::create();
    message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
    // The list is set as a whole, and "12ab" is no usable number. The check before sending has to
    // find it, because nobody presses the button here.
    message->setReceivers({MirvoContact::create("12ab", QString())});
    message->setContent("Paid text");
    composer->setMsg(message);
    composer->setAutosend(true);
    // Building the view sets the automatic send going, so the message and the flag must both be in
    // place by now.
    composer->view();
    // Turns the event loop in real time so that a delayed start can fire; the scheduler then runs
    // whatever steps it left. An early look would find nothing sent for the wrong reason.
    QTest::qWait(900);
    scheduler->runAll();
    EXPECT_TRUE(sent.isEmpty());
    const QStringList shown = shownAnswering();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains("12ab")) << shown.first().toStdString();
}
TEST_F(MessageComposerSendingTest, TheTrackingNumberNeedsTheSocialLoginAndCarriesItsId) {
    // The service list names the tracking number among its special numbers.
    SpecialNumbersManager::saveSpecialNumbers(
        {{{"number", TwitterTrackingNumber}, {"label", "Tracking"}, {"service", "0"}}});
    // Saving writes the list to storage, and this call loads it into use. Without it the number
    // would pass for an ordinary recipient.
    SpecialNumbersManager::updateSpecialNumberList();
    auto message = Message::create();
    message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
    message->setReceivers({MirvoContact::create(TwitterTrackingNumber, QString())});
    message->setContent(QString(200, 'x'));
    composer->setMsg(message);
    send();
    // Without a login the send ends quietly: no copy goes out, no alert appears and the composer
    // is free for the next try.
    EXPECT_TRUE(sent.isEmpty()) << "the social login is not complete";
    EXPECT_TRUE(shownAnswering().isEmpty());
    EXPECT_FALSE(composer->isSending());

    const SocialServicePtr twitter = AccountManager::twitterSocialService();
    ASSERT_NE(twitter, nullptr);
    twitter->setUsername("anna");
    twitter->setPassword("secret");
    // The login is stored, not just set on the object, because the composer looks it up for itself
    // at the next send.
    ASSERT_GE(AccountManager::saveSocialService(twitter), 0);
    send();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()->account()->service()->sId(), ServiceIdTracking);
    answer("r=22&n=4");
    EXPECT_EQ(shownAnswering(), QStringList{"Info: Message sent. Messages left: 4"})
        << "the written id reports the count as it came";
    EXPECT_EQ(message->account()->service()->sId(), ServiceIdStandard);
}
TEST_F(MessageComposerSendingTest, TheLastReplysNoticesFollowTheOutcomeAndAPopupInvites) {
    // Gives a text for code 2 and an empty one otherwise. The "%@" in it stands for the
    // recipient's name, as the expected "Invite Ann?" shows.
    composer->setPopupTexts([](int code) { return code == 2 ? QString("Invite %@?") : QString(); });
    messageTo({"Ann"}, QString(200, 'x'));
    send();
    // One reply carries the outcome and three extras: u=1 leads to the update notice, a= to a
    // notice with its own text and x=2 to the popup with that code. They are shown in that order
    // after the outcome.
    answer("r=22&u=1&a=Service%20news&x=2");
    QStringList shown;
    // Not shownAnswering(), which presses the same button throughout: the plain notices have one
    // button, and the popup needs its second, "Yes".
    while (m_presenter.top()) {
        const auto& last = m_presenter.shown().last();
        shown.append(last.title + ": " + last.message);
        m_presenter.answer(last.buttonTitles.size() > 1 ? 1 : 0);
    }
    EXPECT_EQ(shown, QStringList({"Info: Message sent", "Info: " + qtTrId("MirvoUpdate1"),
                                  "Info: Service%20news", "Important: Invite Ann?"}));
    ASSERT_FALSE(transport->posts().isEmpty()) << "\"Yes\" invites the recipient";
    EXPECT_TRUE(transport->body().contains("a=r"));
    EXPECT_TRUE(transport->body().contains("393331000001"));
}
}  // namespace

// Follows the stored draft through a batch in which Bob fails, without any call to saveDraft(), so
// each state seen here was written by the batch itself.
TEST_F(MessageComposerSendingTest, AKilledBatchLeavesTheTextAndTheRecipientsNotSentYet) {
    messageTo({"Ann", "Bob", "Cy"}, std::string(200, 'x').c_str());
    // What a start after a kill finds in the store, with nothing saved at termination.
    auto afterKill = [] { return MessageManager::messageWithId(DefaultDraftId); };
    // Reads the numbers straight from the message given, so a lookup that may return null has to
    // be checked before it is passed in.
    auto numbers = [](const MessagePtr& message) {
        QStringList list;
        for (const ContactPtr& contact : message->receivers()) {
            list.append(contact->formattedPhoneNumber());
        }
        return list;
    };

    send();
    // Read again after each step, because a message loaded earlier shows the store as it was at
    // that time.
    MessagePtr stored = afterKill();
    ASSERT_NE(stored, nullptr) << "stored when the batch starts";
    EXPECT_EQ(stored->content(), QString(200, 'x'));
    EXPECT_EQ(numbers(stored), QStringList({"393331000001", "393331000002", "393331000003"}));

    answer("r=22");
    stored = afterKill();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(numbers(stored), QStringList({"393331000002", "393331000003"}))
        << "a sent recipient leaves the draft";
    EXPECT_EQ(stored->content(), QString(200, 'x'));

    refuse(70);
    stored = afterKill();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(numbers(stored), QStringList({"393331000002", "393331000003"}))
        << "a failed recipient is still to be sent to";

    // Cy's answer ends the batch and takes Cy out, leaving the failed Bob alone.
    answer("r=22");
    stored = afterKill();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(numbers(stored), QStringList({"393331000002"}));
    shownAnswering();

    // The retry of the failed one empties the draft once it is sent.
    composer->retrySend();
    scheduler->runAll();
    // Bob's request is open and not yet answered, so he must still be stored: a kill at this point
    // must not lose him.
    EXPECT_EQ(numbers(afterKill()), QStringList({"393331000002"}));
    answer("r=22");
    // With the last recipient sent, the whole draft is removed, not left behind as a text without
    // recipients.
    EXPECT_EQ(afterKill(), nullptr);
    EXPECT_EQ(recipientsSent(), QStringList({"Ann", "Bob", "Cy", "Bob"}));
}

TEST_F(MessageComposerSendingTest, QuittingDuringABatchPutsTheTextIntoItsCopyWithoutTheSentOnes) {
    // Too long for the signature: no question before the batch.
    messageTo({"Ann", "Bob"}, std::string(200, 'x').c_str());
    // Builds the widgets. This screen is not shown, and the text box set below has to exist.
    composer->view();
    send();
    answer("r=22");
    ASSERT_TRUE(composer->isSending());
    // Changed while Bob's request is open. The batch goes on with the text it started with, so the
    // new text has to be brought into the draft at termination.
    composer->textView()->setText("Hello again");
    composer->applicationWillTerminate();
    // Writes after the text was taken over. It must not put Ann back, although she was a recipient
    // when the batch began.
    MessageManager::saveDraft();
    const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->content(), "Hello again");
    ASSERT_EQ(stored->receivers().size(), 1) << "Ann had it already";
    EXPECT_EQ(stored->receivers().first()->formattedPhoneNumber(), "393331000002");
}

TEST_F(MessageComposerSendingTest, ACancelledBatchKeepsTheUnsentRecipientsStored) {
    messageTo({"Ann", "Bob"}, std::string(200, 'x').c_str());
    send();
    answer("r=22");
    // Nothing is saved after the cancel: Ann was taken out of the stored draft together with her
    // outcome, so the store is already right when the user stops.
    composer->cancelSending();
    const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->receivers().size(), 1);
    EXPECT_EQ(stored->receivers().first()->formattedPhoneNumber(), "393331000002");
}

// A recipient's outcome (its sent copy, its count in the account's history, the stored draft
// without it) is stored whole or not at all. Each case makes one of those writes fail, as a
// kill before the commit would: the stored draft still holds the recipient, and neither its
// copy nor its count is there. The next recipient, with nothing failing, stores all three.
TEST_F(MessageComposerSendingTest, ARecipientsOutcomeIsStoredWholeOrNotAtAll) {
    // Each case supplies the event and condition of a trigger. In the contacts table a positive
    // message_id marks a stored copy's recipient and a negative one the draft's, which lets the
    // second and fourth cases refuse one without touching the other.
    struct Case {
        const char* what;
        const char* failing;  // the body of a trigger that refuses the write
    } cases[] = {
        {"the sent copy", "BEFORE INSERT ON messages WHEN NEW.type = 2"},
        {"the sent copy's recipient", "BEFORE INSERT ON contacts WHEN NEW.message_id > 0"},
        {"the account history", "BEFORE INSERT ON account_history"},
        {"the draft without the recipient", "BEFORE DELETE ON contacts WHEN OLD.message_id < 0"},
    };
    const int accountId = AccountManager::defaultAccount()->aId();
    auto draftNumbers = [] {
        // A missing draft gives an empty list, so it fails the comparison instead of crashing the
        // test.
        QStringList list;
        if (const MessagePtr stored = MessageManager::messageWithId(DefaultDraftId)) {
            for (const ContactPtr& contact : stored->receivers()) {
                list.append(contact->formattedPhoneNumber());
            }
        }
        return list;
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure reported inside the loop, since the line number
        // alone would not tell which write was refused.
        SCOPED_TRACE(c.what);
        messageTo({"Ann", "Bob", "Cy"}, std::string(200, 'x').c_str());
        // RAISE(ABORT) undoes the refused statement alone and leaves earlier writes of the same
        // transaction standing. The code under test has to roll those back itself, and anything it
        // left would show in the checks below.
        ASSERT_GE(SQLite::writeQuery(QString("CREATE TRIGGER refuse %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")
                                         .arg(c.failing)),
                  0);
        send();
        // Ann's message is accepted by the service, but storing her outcome fails at one write.
        // She stays in the draft, with no copy and no count.
        answer("r=22");
        EXPECT_EQ(draftNumbers(), QStringList({"393331000001", "393331000002", "393331000003"}));
        EXPECT_EQ(storedSent(), 0);
        EXPECT_EQ(AccountManager::sentMessageTodayForAccount(accountId), 0);

        // Dropped between the two answers, so Bob's outcome is stored with nothing in the way.
        ASSERT_GE(SQLite::writeQuery("DROP TRIGGER refuse"), 0);
        answer("r=22");
        // Ann stays because her outcome was not stored, Bob is gone, and Cy is still waiting.
        EXPECT_EQ(draftNumbers(), QStringList({"393331000001", "393331000003"}));
        const QList<MessagePtr> copies = MessageManager::messageList(MessageTypeSent);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(copies.first()->receivers().first()->formattedPhoneNumber(), "393331000002");
        EXPECT_EQ(AccountManager::sentMessageTodayForAccount(accountId), 1);

        // Cy's request is still open. The batch has to end here, or the next case could not start
        // its own.
        composer->cancelSending();
        // Emptied so that the zero counts hold again for the next case. The recorded sends and
        // relays are left to grow, which does not matter, because answer() uses the last relay.
        for (const char* table : {"messages", "contacts", "pictures", "account_history"}) {
            ASSERT_GE(SQLite::writeQuery(QString("DELETE FROM %1").arg(table)), 0);
        }
    }
}
