// The road of one message through the composer's real screen against the local service: two
// recipients typed, a signature added, one of them refused, the retry of that one alone, and
// the receiving user's download after its push notification.
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/PushManager.h"
#include "model/MessageType.h"
#include "platform/LocalPushService.h"
#include "platform/PushService.h"
#include "platform/RemoteNotificationHandler.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/sending/ReportResult.h"
#include "service/Response.h"
#include "support/DefaultAccount.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Callbacks only record what arrived, and the test polls the fields with waitFor, so a callback
// that does not come ends in a failed wait.
class Receiver : public QObject, public InboxDownloadDelegate, public RemoteNotificationHandler {
public:
    void requestSuccess(const Response& response) override { inbox = response; }
    void messageError(int code) override { errors << code; }
    void didRegisterForRemoteNotificationsWithDeviceToken(PushService*,
                                                          const DeviceToken& token) override {
        // The flag says that the token arrived, not that the service knows it; the test therefore
        // waits for "a=aa" in the service log as well.
        registered = true;
        PushManager::didRegisterForRemoteNotificationsWithDeviceToken(token);
    }
    void didReceiveRemoteNotification(PushService*, const QVariantMap& userInfo) override {
        notifications << userInfo;
    }
    bool registered = false;
    // Empty until a download succeeds. An error goes to errors and leaves this empty, so the wait
    // on it times out instead of passing with no reply.
    std::optional<Response> inbox;
    QList<int> errors;
    QList<QVariantMap> notifications;
};

class ComposerRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so it has to
        // be checked here before going on.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addAnnaAndBruno());
        installClient();
        usePrefixes("333");
    }

    // Turns the batch report into strings such as "393332222222 OK", in report order. Any result
    // other than ReportResultOK reads as Fail.
    QStringList results(MessageComposer* composer) const {
        QStringList list;
        for (const ReportRow& row : composer->batch()->report()) {
            list.append(row.number + (row.result == ReportResultOK ? " OK" : " Fail"));
        }
        return list;
    }
};

TEST_F(ComposerRoadTest, TwoRecipientsASignatureARefusalAndItsRetry) {
    // The receiver's device registers for pushes first.
    signIn("bruno");
    Receiver receiver;
    // Declared after receiver and so destroyed before it, which keeps the handler pointer valid as
    // long as the push service exists.
    LocalPushService push;
    PushService::setCurrent(&push);
    push.setHandler(&receiver);
    PushManager::registerForPushNotifications();
    ASSERT_TRUE(waitFor([&] { return receiver.registered; }));
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=aa"); }));

    signIn("anna");
    // The name given here is the signature that ends the delivered text, "Dinner at eight? Anna".
    ASSERT_GE(TestSupport::saveDefaultAccount("Anna"), 0);

    // The composer is opened by the main screen's compose button.
    PhoneWindow window;
    auto* main = new UserConversationListContainer;
    auto* navigation = new NavigationController(main);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    Animator::finishAll();
    TestSupport::settle();
    while (presenter.answer(0)) {  // whatever the main screen asks at start
    }
    // The services update it offers runs on its own screen, which goes back after it.
    ASSERT_TRUE(waitFor([&] {
        // Animations are finished on every poll, because the replies that start screen transitions
        // arrive while waiting. Checking the top screen alone could pass before the update has
        // begun, hence the second condition on its message.
        Animator::finishAll();
        return navigation->topViewController() == main &&
               presenter.shownMessages().contains(qtTrId("UpdateSuccess"));
    }));
    while (presenter.answer(0)) {
    }
    emit main->composeBtn()->triggered(main->composeBtn());
    Animator::finishAll();
    TestSupport::settle();
    auto* composer = dynamic_cast<MessageComposer*>(navigation->topViewController());
    ASSERT_NE(composer, nullptr);

    ContactCell* row = composer->table()->contactsCell();
    // The numbers are typed without a country code and reported with 39 in front: 3332222222
    // becomes 393332222222. Each one has to be committed before the next is typed into the same
    // field.
    for (const char* number : {"3332222222", "3339999999"}) {
        row->phoneNumberTf()->setFocus();
        QTest::keyClicks(row->phoneNumberTf(), number);
        row->addContactFromTextField();
    }
    ASSERT_EQ(composer->msg()->receivers().size(), 2);
    composer->textView()->setFocus();
    QTest::keyClicks(composer->textView(), "Dinner at eight?");

    // The first request is answered by the service itself, the second refused.
    ASSERT_TRUE(service.scriptNext({"g", std::nullopt}));
    // Scripted answers are taken in order, so this one meets the second recipient. Both must be in
    // place before sendMessage starts the requests.
    ASSERT_TRUE(service.scriptReply("g", 120));
    composer->sendMessage();
    ASSERT_TRUE(presenter.top()) << "the signature is offered";
    presenter.answer(0);
    ASSERT_TRUE(waitFor([&] { return composer->batch()->report().size() == 2; }));
    // Two rows in the report do not prove that the batch has ended, so the end of sending is
    // awaited too.
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    EXPECT_EQ(results(composer), QStringList({"393332222222 OK", "393339999999 Fail"}));
    ASSERT_TRUE(presenter.top());
    EXPECT_EQ(presenter.shown().last().message, qtTrId("MultipleSendFailed"));
    presenter.answer(0);

    // The main screen may have downloaded already, so the count is taken before the retry, and a
    // later rise means a new download.
    const int downloads = int(service.log().count("a=l&"));
    composer->retrySend();
    ASSERT_TRUE(waitFor([&] { return !composer->batch()->report().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    // The report now has one row, the retried number; the earlier success is not carried over.
    EXPECT_EQ(results(composer), QStringList({"393339999999 OK"}));
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 2);
    // Two requests in the first round and one in the retry make 3; sending to both again would
    // make 4.
    EXPECT_EQ(service.log().count("a=g&"), 3) << "the one that was sent is never sent again";
    EXPECT_EQ(navigation->topViewController(), main) << "the last success goes back";
    EXPECT_TRUE(waitFor([&] { return service.log().count("a=l&") > downloads; }))
        << "and the main screen downloads the inbox";

    // The receiving user's client hears of it and downloads it.
    ASSERT_TRUE(waitFor([&] { return !receiver.notifications.isEmpty(); }));
    // Requests are built for the signed-in user, so Bruno must be signed in again before his inbox
    // is asked for.
    signIn("bruno");
    MessageManager::downloadInboxMessagesWithDelegate(&receiver);
    ASSERT_TRUE(waitFor([&] { return receiver.inbox.has_value(); }));
    const auto inbox = MirvoInManager::messageListFromResponse(*receiver.inbox);
    // One message, since the other recipient, 393339999999, is not Bruno.
    ASSERT_EQ(inbox.messages.size(), 1);
    EXPECT_EQ(inbox.messages.first()->content(), "Dinner at eight? Anna");
    EXPECT_EQ(inbox.messages.first()->sender()->formattedPhoneNumber(), "393331111111");
}
}  // namespace
