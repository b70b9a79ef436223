// The conversation's own downloads when they end without messages to show: a reply that cannot
// be stored is told, a download withheld for an unreadable password ends quietly.
#include <QPushButton>
#include <QTest>

#include "ConversationFixture.h"
#include "managers/AccountManager.h"
#include "managers/InboxDownloadDelegate.h"
#include "managers/MessageManager.h"
#include "platform/ui/TextView.h"
#include "screens/conversation/UserConversation.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/UserConversationList.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/ManualStepScheduler.h"

namespace {
class ConversationFailuresTest : public ConversationFixture {
protected:
    // Types the text, presses Send and lets the send go out to the recorded sender.
    void typeAndSend(const QString& text) {
        typeText(text);
        QTest::mouseClick(conversation->sendButton(), Qt::LeftButton);
        settle();
        scheduler->runAll();
        settle();
    }
};

TEST_F(ConversationFailuresTest, AReplyThatCannotBeStoredIsToldAndShowsNoBalloon) {
    SettingsManager::writeValue("12", "last_mirvo_in_download");
    open();
    // The store refuses every new message, as a full disk would.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.messages "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    conversation->refreshMessages();
    ASSERT_NE(inboxDelegate, nullptr);
    inboxDelegate->requestSuccess(Response::responseFromString(
        QString("r=20&o=77&m_b0=Yours&m_p0=%1&m_t0=1800000000").arg(kNumber)));
    settle();
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("InboxNotStored")});
    EXPECT_NE(qtTrId("InboxNotStored"), "InboxNotStored");
    EXPECT_TRUE(balloonTexts().isEmpty());
    EXPECT_FALSE(conversation->refreshing());
    EXPECT_FALSE(InboxDownloadGuard::isRunning());
    EXPECT_EQ(SettingsManager::readValueForKey("last_mirvo_in_download"), "12");
    // An empty reply that cannot move its markers has nothing to tell.
    conversation->refreshMessages();
    // REPLACE deletes the old row before it inserts the new one.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuseMarkers BEFORE INSERT ON main.settings "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    inboxDelegate->requestSuccess(Response::responseFromString("r=20&o=78"));
    settle();
    EXPECT_TRUE(drainAlerts().isEmpty());
    EXPECT_FALSE(conversation->refreshing());
}

// With the store locked nothing can be signed: the download, which runs by itself, ends
// quietly; the send the user asked for says why nothing went out.
TEST_F(ConversationFailuresTest, AWithheldDownloadEndsQuietlyAndAWithheldSendIsTold) {
    open();
    conversation->refreshMessages();
    ASSERT_NE(inboxDelegate, nullptr);
    inboxDelegate->messageError(ResponseCodes::PasswordWithheld);
    settle();
    EXPECT_TRUE(drainAlerts().isEmpty());
    EXPECT_FALSE(conversation->refreshing());
    EXPECT_FALSE(InboxDownloadGuard::isRunning());

    typeAndSend("Hi there");
    ASSERT_EQ(sent.size(), 1);
    ASSERT_NE(sendDelegate, nullptr);
    sendDelegate->messageError(ResponseCodes::PasswordWithheld);
    settle();
    EXPECT_EQ(drainAlerts(), QStringList{qtTrId("CredentialStoreUnavailable")});
    EXPECT_TRUE(conversation->sendButton()->isEnabled());
    EXPECT_EQ(conversation->textView()->text(), "Hi there");
}

// A sent copy the store refuses gets no balloon and no list update: nothing on screen would
// point at a stored message. The message went out all the same, and the user hears both. The
// copy, its count in the account's history and the removal of the conversation's stored draft
// are one write: each case makes one of them fail, as a kill before the commit would, and
// then the draft is still there and neither the copy nor its count is.
TEST_F(ConversationFailuresTest, ASentCopyIsStoredWholeOrNotAtAllAndARefusalIsTold) {
    struct Case {
        const char* what;
        const char* failing;  // when the trigger refuses a write; none for a plain send
    } cases[] = {
        {"stored", nullptr},
        {"the sent copy", "BEFORE INSERT ON messages WHEN NEW.type = 2"},
        {"the account history", "BEFORE INSERT ON account_history"},
        {"the draft's removal", "BEFORE DELETE ON messages WHEN OLD.type = 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool refused = c.failing != nullptr;
        TestSupport::freshDatabase();
        account = addAccount("Mine");
        sent.clear();
        auto draft = Message::create();
        draft->editAccount(account, LCRStatusAutomatic);
        draft->setContent("Hi there");
        draft->setReceivers({contact});
        draft->setRead(1);
        ASSERT_GT(MessageManager::saveMessage(draft, MessageTypeDraft), 0);
        UserConversationList list;
        list.setListUpdated(false);
        open();
        conversation->setConversationList(&list);
        ASSERT_EQ(conversation->textView()->text(), "Hi there");
        if (refused) {
            ASSERT_GE(SQLite::writeQuery(QString("CREATE TRIGGER refuse %1 BEGIN "
                                                 "SELECT RAISE(ABORT, 'disk full'); END")
                                             .arg(c.failing)),
                      0);
        }
        QTest::mouseClick(conversation->sendButton(), Qt::LeftButton);
        settle();
        scheduler->runAll();
        settle();
        ASSERT_EQ(sent.size(), 1);
        sendDelegate->requestSuccess(Response::responseFromString("r=20"));
        settle();
        EXPECT_EQ(balloonTexts(), refused ? QStringList() : QStringList{"Hi there"});
        EXPECT_EQ(list.listUpdated(), !refused);
        EXPECT_EQ(drainAlerts().contains(qtTrId("SentNotStored")), refused);
        EXPECT_EQ(conversation->textView()->text(), "");
        EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), refused ? 0 : 1);
        EXPECT_EQ(AccountManager::sentMessageTodayForAccount(account->aId()), refused ? 0 : 1);
        const MessagePtr stored = MessageManager::draftForUser(contact);
        EXPECT_EQ(stored ? stored->content() : QString(), refused ? "Hi there" : "");
        if (refused) {
            ASSERT_GE(SQLite::writeQuery("DROP TRIGGER refuse"), 0);
        }
        conversation->setConversationList(nullptr);
        navigation->popViewControllerAnimated(false);
        settle();
    }
}
}  // namespace
