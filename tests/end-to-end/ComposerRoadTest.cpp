// The road of one message through the composer's real screen against the local service: two
// recipients typed, a signature added, one of them refused, the retry of that one alone, and
// the receiving user's download after its push notification.
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/DraftHolder.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/PushManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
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
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
constexpr int WaitMs = 15000;

class Receiver : public QObject, public InboxDownloadDelegate, public RemoteNotificationHandler {
public:
    void requestSuccess(const Response& response) override { inbox = response; }
    void messageError(int code) override { errors << code; }
    void didRegisterForRemoteNotificationsWithDeviceToken(PushService*,
                                                          const DeviceToken& token) override {
        registered = true;
        PushManager::didRegisterForRemoteNotificationsWithDeviceToken(token);
    }
    void didReceiveRemoteNotification(PushService*, const QVariantMap& userInfo) override {
        notifications << userInfo;
    }
    bool registered = false;
    std::optional<Response> inbox;
    QList<int> errors;
    QList<QVariantMap> notifications;
};

class ComposerRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        RequestManager::reset();
        User::resetInstance();
        DraftHolder::setDraftMessage(nullptr);
        Animator::setInstant(true);
        ASSERT_TRUE(service.start()) << service.errorString().toStdString();
        ASSERT_TRUE(service.addUser("anna", "pw-anna", "393331111111", "1.00"));
        ASSERT_TRUE(service.addUser("bruno", "pw-bruno", "393332222222", "1.00"));
        SettingsManager::writeValue(service.host(), SettingsKeys::MirvoDefaultHost);
        SettingsManager::writeValue(service.host(), SettingsKeys::MirvoOptionsHost);
        RequestManager::initHosts();
        SettingsManager::writeValue("333", SettingsKeys::PrefixList);
        MirvoContact::initPrefixList();
        AlertPresenter::setCurrent(&presenter);
    }
    void TearDown() override {
        AlertPresenter::setCurrent(nullptr);
        PushService::setCurrent(nullptr);
        RequestManager::reset();
        User::resetInstance();
        Animator::setInstant(false);
        DraftHolder::setDraftMessage(nullptr);
    }

    static void signIn(const QString& name) {
        User::getInstance()->setUsername(name);
        User::getInstance()->setPassword("pw-" + name);
    }
    bool waitFor(const std::function<bool()>& done) {
        const bool ok = QTest::qWaitFor(
            [&] {
                Animator::finishAll();
                return done();
            },
            WaitMs);
        EXPECT_TRUE(ok) << service.log().toStdString();
        return ok;
    }
    QStringList results(MessageComposer* composer) const {
        QStringList list;
        for (const ReportRow& row : composer->batch()->report()) {
            list.append(row.number + (row.result == ReportResultOK ? " OK" : " Fail"));
        }
        return list;
    }

    LocalService service;
    HeadlessAlertPresenter presenter;
};

TEST_F(ComposerRoadTest, TwoRecipientsASignatureARefusalAndItsRetry) {
    // The receiver's device registers for pushes first.
    signIn("bruno");
    Receiver receiver;
    LocalPushService push;
    PushService::setCurrent(&push);
    push.setHandler(&receiver);
    PushManager::registerForPushNotifications();
    ASSERT_TRUE(waitFor([&] { return receiver.registered; }));
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=aa"); }));

    signIn("anna");
    auto account = std::make_shared<Account>();
    account->setName("Mine");
    account->setService(AccountManager::serviceWithId(ServiceIdStandard));
    account->setDefaultAccount(true);
    account->setSignature("Anna");
    ASSERT_GE(AccountManager::saveAccount(account), 0);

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
    ASSERT_TRUE(service.scriptReply("g", 120));
    composer->sendMessage();
    ASSERT_TRUE(presenter.top()) << "the signature is offered";
    presenter.answer(0);
    ASSERT_TRUE(waitFor([&] { return composer->batch()->report().size() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    EXPECT_EQ(results(composer), QStringList({"393332222222 OK", "393339999999 Fail"}));
    ASSERT_TRUE(presenter.top());
    EXPECT_EQ(presenter.shown().last().message, qtTrId("MultipleSendFailed"));
    presenter.answer(0);

    const int downloads = int(service.log().count("a=l&"));
    composer->retrySend();
    ASSERT_TRUE(waitFor([&] { return !composer->batch()->report().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    EXPECT_EQ(results(composer), QStringList({"393339999999 OK"}));
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 2);
    EXPECT_EQ(service.log().count("a=g&"), 3) << "the one that was sent is never sent again";
    EXPECT_EQ(navigation->topViewController(), main) << "the last success goes back";
    EXPECT_TRUE(waitFor([&] { return service.log().count("a=l&") > downloads; }))
        << "and the main screen downloads the inbox";

    // The receiving user's client hears of it and downloads it.
    ASSERT_TRUE(waitFor([&] { return !receiver.notifications.isEmpty(); }));
    signIn("bruno");
    MessageManager::downloadInboxMessagesWithDelegate(&receiver);
    ASSERT_TRUE(waitFor([&] { return receiver.inbox.has_value(); }));
    const auto inbox = MirvoInManager::messageListFromResponse(*receiver.inbox);
    ASSERT_EQ(inbox.messages.size(), 1);
    EXPECT_EQ(inbox.messages.first()->content(), "Dinner at eight? Anna");
    EXPECT_EQ(inbox.messages.first()->sender()->formattedPhoneNumber(), "393331111111");
}
}  // namespace
