// Two clients talking through the local service with the conversation screens: Bruno's client
// is the whole application (its push inlet, its main screen); Anna's is a main list and its
// conversations in a second window. Both share this process and its database, so each client's
// requests are built under its own user.
#include <QTest>

#include <gtest/gtest.h>

#include "app/iMirvoAppDelegate.h"
#include "managers/InboxDownloadDelegate.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/LocalPushService.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextView.h"
#include "screens/composer/ComposerRequestRelay.h"
#include "screens/composer/MessageComposer.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/UserConversationCell.h"
#include "screens/main/UserConversationList.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/SignedInStartup.h"
#include "support/TestSupport.h"

namespace {
// Country code and number without a plus, the form used to look up stored messages and list cells.
// Contacts are created with "+" put in front.
constexpr char kAnna[] = "393331111111";
constexpr char kBruno[] = "393332222222";

// Requests built while it lives go out as Anna's.
class AsAnna {
public:
    // The current credentials are copied before they are overwritten. The account is reset after
    // both new values are in place, so nothing kept for the previous user is carried into Anna's
    // requests.
    AsAnna()
        : m_name(User::getInstance()->username()), m_password(User::getInstance()->password()) {
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw-anna");
        MirvoInManager::resetMirvoInAccount();
    }
    // Puts the saved user back on every way out of the scope, including a return. Nested guards
    // unwind correctly: an inner one saves "anna" and restores "anna".
    ~AsAnna() {
        User::getInstance()->setUsername(m_name);
        User::getInstance()->setPassword(m_password);
        MirvoInManager::resetMirvoInAccount();
    }

private:
    QString m_name;
    QString m_password;
};

// Anna's downloads, stored as her main screen stores them.
class AnnaInbox : public QObject, public InboxDownloadDelegate {
public:
    void requestSuccess(const Response& reply) override {
        const MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(reply);
        MirvoInManager::saveInbox(inbox);
        // Set last, so whoever waits on done finds the messages already stored.
        done = true;
    }
    // A failure ends the wait as well; the message count checked afterwards is what tells it from
    // a success.
    void messageError(int) override { done = true; }
    bool done = false;
};

class ConversationExchangeTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        presenter.setAnswerAtOnce(0);
        // An empty sink keeps the run silent when a message would play a sound.
        SoundPlayer::setSink([](const QString&) {});
        ASSERT_TRUE(addAnnaAndBruno());
        installConfigured();
        SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
        // Each client's own Standard account.
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) VALUES (1, 'Mirvo', 'bruno', "
            "4)");
        // Both accounts sit in the one shared database with the same name and service id; the
        // username and the id tell them apart.
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) VALUES (2, 'Mirvo', 'anna', 4)");
        PushService::setCurrent(&push);
    }
    // The handler is an object local to the test body and is gone by now, so the pointer is
    // cleared before the base class tears down the rest.
    void TearDown() override {
        push.setHandler(nullptr);
        RoadTest::TearDown();
    }

    // Gives an empty list for a null conversation or one without a message list, so it can be
    // polled before the screen is filled.
    static QStringList texts(UserConversation* conversation) {
        QStringList list;
        if (conversation && conversation->msgList()) {
            for (const UserMessage* row : conversation->msgList()->balloonList()) {
                list.append(row->balloon()->text());
            }
        }
        return list;
    }
    static void type(UserConversation* conversation, const QString& text) {
        conversation->textView()->setFocus();
        QTest::keyClicks(conversation->textView(), text);
    }
    // Anna's client: her screens build their requests as hers.
    static void asAnna(UserConversation* conversation) {
        // The guard lives until sendMessage has returned, so the request is built as Anna and
        // Bruno is the current user again right after. The reply arrives later, outside the guard.
        conversation->setSender([](const MessagePtr& message, MessageSendingDelegate* delegate) {
            AsAnna anna;
            return MessageManager::sendMessage(message, delegate);
        });
        // Downloads need the same treatment, or Anna's conversation would fetch the inbox of the
        // process's current user, Bruno.
        conversation->setDownloader([](InboxDownloadDelegate* delegate) {
            AsAnna anna;
            return MessageManager::downloadInboxMessagesWithDelegate(delegate);
        });
    }

    // A member and not a local, so it outlives the application object that the test sets as its
    // handler.
    LocalPushService push;
};
}  // namespace

TEST_F(ConversationExchangeTest, TwoClientsAnswerDeleteAndForward) {
    // Bruno's client starts and registers its device.
    SignedInStartup services("bruno");
    iMirvoAppDelegate bruno(&services);
    // Set before launch, because the device registration begins while the application starts and
    // its token is handed to this handler.
    push.setHandler(&bruno);
    ASSERT_TRUE(bruno.didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=aa"); }));
    NavigationController* brunoNav = bruno.navigationController();

    // Bruno opens a conversation with Anna and writes to her.
    auto* brunoChat = new UserConversation;
    brunoChat->setUser(MirvoContact::create(QString("+") + kAnna, "Anna"));
    brunoNav->pushViewController(brunoChat, true);
    // The message list is attached and then filled by hand here; Anna's conversation gets its own
    // through the click on her list's cell.
    brunoChat->addMsgList(new UserMessageList(brunoChat->user()));
    brunoChat->initMessageList();
    type(brunoChat, "Ciao Anna");
    brunoChat->sendMessage();
    ASSERT_TRUE(waitFor([&] { return texts(brunoChat) == QStringList{"Ciao Anna"}; }));
    // Bruno's send is over before the user shared by both clients is switched to Anna.
    ASSERT_TRUE(waitFor([&] { return !brunoChat->loading(); }));

    // Anna's client downloads it and opens the conversation from her main list.
    AnnaInbox annaInbox;
    // Declared outside the block so that the request is still held while its reply is awaited,
    // after the guard has gone.
    std::shared_ptr<Request> download;
    {
        AsAnna anna;
        download = MessageManager::downloadInboxMessagesWithDelegate(&annaInbox);
    }
    ASSERT_TRUE(waitFor([&] { return annaInbox.done; }));
    // Bruno's own copy of the message is in the same database, yet the count under his number is
    // 1: the one Anna received.
    ASSERT_EQ(MessageManager::messageCountForUser(kBruno), 1);
    PhoneWindow annaWindow;
    auto* annaList = new UserConversationList;
    auto* annaNav = new NavigationController(annaList);
    annaList->setController(annaNav);
    annaWindow.setRootViewController(annaNav);
    annaWindow.makeKeyAndVisible();
    // The cell exists once the list has loaded the stored message, so it is awaited before being
    // clicked.
    ASSERT_TRUE(waitFor([&] { return annaList->cellFor(kBruno) != nullptr; }));
    annaList->cellFor(kBruno)->onClick();
    auto* annaChat = dynamic_cast<UserConversation*>(annaNav->topViewController());
    ASSERT_NE(annaChat, nullptr);
    // Must come before her first send; without it her answer would go out as Bruno's.
    asAnna(annaChat);
    ASSERT_TRUE(waitFor([&] { return texts(annaChat) == QStringList{"Ciao Anna"}; }));

    // Anna answers; Bruno's open conversation shows it after its push.
    type(annaChat, "Ciao Bruno!");
    annaChat->sendMessage();
    ASSERT_TRUE(waitFor([&] { return texts(annaChat).size() == 2 && !annaChat->loading(); }));
    // Nothing refreshes Bruno's screen here, so the second text can reach it only through his
    // client's own handling of the push.
    ASSERT_TRUE(waitFor([&] { return texts(brunoChat).size() == 2; }));
    EXPECT_EQ(texts(brunoChat), (QStringList{"Ciao Anna", "Ciao Bruno!"}));
    EXPECT_FALSE(TestSupport::saveScreenshot(bruno.window(), "end_to_end_conversation").isEmpty());

    // Anna deletes the message she received and forwards her answer through the composer.
    annaChat->startEditMessages();
    // Row 0 is the received "Ciao Anna" and row 1 her answer.
    annaChat->msgList()->balloonList().at(0)->checkBalloon();
    annaChat->deleteSelectedMessages();
    // Ends the animated removal, so that the row is gone when the texts are read.
    Animator::finishAll();
    EXPECT_EQ(texts(annaChat), QStringList{"Ciao Bruno!"});
    // The deletion reaches the database too: two messages with Bruno less one leaves 1.
    EXPECT_EQ(MessageManager::messageCountForUser(kBruno), 1);
    annaChat->startEditMessages();
    // Row 0 is now her answer, since the received message above it has been deleted.
    annaChat->msgList()->balloonList().at(0)->checkBalloon();
    annaChat->forwardSelectedMessage();
    auto* composer = dynamic_cast<MessageComposer*>(annaNav->topViewController());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->msg()->content(), "Ciao Bruno!");
    // Forwarding carries the text over but no recipient, so one is added below before sending.
    EXPECT_TRUE(composer->msg()->receivers().isEmpty());
    // The composer is a screen of its own, and the sender set on the conversation does not apply
    // to it.
    composer->setSender([](const MessagePtr& message, ComposerRequestRelay* relay) {
        AsAnna anna;
        return MessageManager::sendMessage(message, relay);
    });
    composer->msg()->addContact(MirvoContact::create(QString("+") + kBruno, "Bruno"));
    composer->sendMessage();
    // Bruno now has his message, Anna's answer and the forwarded copy; her deletion took nothing
    // from his screen.
    ASSERT_TRUE(waitFor([&] { return texts(brunoChat).size() == 3; }));
    EXPECT_EQ(texts(brunoChat).last(), "Ciao Bruno!");
}

TEST_F(ConversationExchangeTest, ADownloadCutOffStoresNothing) {
    // No application object starts here, so the user, the hosts and the prefix list are prepared
    // by hand before a contact is created or a request sent.
    User::getInstance()->setUsername("bruno");
    User::getInstance()->setPassword("pw-bruno");
    RequestManager::initHosts();
    MirvoContact::initPrefixList();
    PhoneWindow window;
    auto* navigation = new NavigationController(new ViewController);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    auto* chat = new UserConversation;
    chat->setUser(MirvoContact::create(QString("+") + kAnna, "Anna"));
    navigation->pushViewController(chat, true);
    chat->addMsgList(new UserMessageList(chat->user()));
    chat->initMessageList();
    ASSERT_TRUE(service.deliver("anna", kBruno, "Sei arrivato?"));
    // Read before the broken download, to be compared with its value afterwards.
    const QString marker = SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload);
    // Applies to the next download alone, which lets the second refresh go through.
    ASSERT_TRUE(service.cutNext("l"));
    chat->refreshMessages();
    // Refreshing ends after a failure as well as a success, so the checks that follow are what
    // show that nothing was stored.
    ASSERT_TRUE(waitFor([&] { return !chat->refreshing(); }));
    EXPECT_TRUE(texts(chat).isEmpty());
    EXPECT_EQ(MessageManager::messageCountForUser(kAnna), 0);
    // The marker must stay where it was: moved on by a cut reply, it could make the next download
    // pass over the message.
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload), marker);
    // The next download brings the message, once.
    chat->refreshMessages();
    ASSERT_TRUE(waitFor([&] { return !chat->refreshing(); }));
    EXPECT_EQ(texts(chat), QStringList{"Sei arrivato?"});
    // Exactly 1 shows that the cut attempt left no partial copy to be doubled by the complete one.
    EXPECT_EQ(MessageManager::messageCountForUser(kAnna), 1);
    // Deleted by hand while the window that shows it still exists, since the window is a local
    // destroyed at the end of the test.
    delete navigation;
}
