// The main screen against the local service: another user's messages announced on the push
// inlet and brought by the main screen's download, and the captcha screen with the service's
// picture.
#include <QTest>

#include <gtest/gtest.h>

#include "app/iMirvoAppDelegate.h"
#include "managers/MessageManager.h"
#include "managers/MessageSendingDelegate.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "model/Service.h"
#include "model/User.h"
#include "platform/Badge.h"
#include "platform/LocalPushService.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/sending/CaptchaView.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/SignedInStartup.h"
#include "support/TestSupport.h"

namespace {
// Stands in for the screen a message is sent from. It keeps the picture and the session of a
// captcha request, which the test then hands to the real captcha screen; the other delegate
// callbacks keep their default behaviour.
class Opener : public ViewController, public MessageSendingDelegate {
public:
    void showCaptcha(const QString& image, const QString& session) override {
        captchaImage = image;
        captchaSession = session;
    }
    QString captchaImage;
    QString captchaSession;
};

// Sets up bruno's client with a real local push inlet, while anna exists only on the service.
// Sounds are collected in a list so that a test can tell whether an arrival was heard.
class MainScreenInboxTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The sink holds a pointer to this fixture, so it must not be called once the fixture is
        // gone.
        SoundPlayer::setSink([this](const QString& name) { sounds.append(name); });
        ASSERT_TRUE(addAnnaAndBruno());
        installConfigured();
        SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
        // Bruno's receiving account, which received messages belong to.
        SQLite::writeQuery(
            "INSERT INTO accounts (id, name, username, service_id) VALUES (1, ?1, ?2, 4)",
            {"Mirvo", "bruno"});
        // Has to be in place before a test launches the client, since the launch registers for
        // notifications.
        PushService::setCurrent(&push);
    }
    void TearDown() override {
        // The handler is a delegate that lives in a test's body, so the pointer is dropped before
        // the rest is taken down.
        push.setHandler(nullptr);
        RoadTest::TearDown();
    }

    // Anna sends from her own device: a send request of her own, straight to the service.
    bool annaSends(const QString& text) {
        // Built by hand because the client's own sending path uses the signed-in user, who is
        // bruno here; this request carries anna's name and password itself.
        Request request;
        request.setAction("g");
        request.addField(Field("s", "4"));
        request.addField(Field("e", "anna"));
        request.addField(Field("d", Request::mirvoEncrypt("pw-anna"), true));
        request.addField(Field("n", "393332222222"));
        request.addField(Field("t", text));
        request.addField(Field("u", "anna"));
        request.addField(Field("q", "1"));
        request.addField(Field("w", "320"));
        // Posts directly to the service and gets the reply as the return value, so no waiting is
        // needed and the client's request queue is not involved.
        const LocalService::Reply reply = service.post("/b.php", request.postString().toUtf8());
        // 22 is the code for a message that was sent; with any other code the calling test stops.
        return reply.body.startsWith("r=22");
    }

    LocalPushService push;
    QStringList sounds;
};
}  // namespace

TEST_F(MainScreenInboxTest, AnotherUsersMessagesArriveByPushAndDownload) {
    SignedInStartup services("bruno");
    iMirvoAppDelegate delegate(&services);
    // Set before the launch, so that the token produced by the registration finds the delegate.
    push.setHandler(&delegate);
    ASSERT_TRUE(delegate.didFinishLaunchingWithOptions({}));
    // The first controller is the main screen only for a configured client; with any other screen
    // the cast gives null and the test stops.
    auto* main = dynamic_cast<UserConversationListContainer*>(
        delegate.navigationController()->firstViewController());
    ASSERT_NE(main, nullptr);
    // The client registers its device and the service learns the token.
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=aa"); }));
    // The start-up download has to be over before anna sends; otherwise it could bring the
    // messages itself and the push would prove nothing.
    ASSERT_TRUE(waitFor([&] { return !main->isLoading(); }));

    ASSERT_TRUE(annaSends("Ciao Bruno, ci sei?"));
    ASSERT_TRUE(annaSends("Stasera alle otto"));
    // The notifications make the main screen download; both messages come, once each.
    ASSERT_TRUE(waitFor([&] { return MessageManager::allUnreadMessages() == 2; }));
    ASSERT_TRUE(waitFor([&] { return !main->isLoading(); }));
    // Two notifications can lead to two downloads. The extra 300 ms give a late one time to
    // finish, and the count is then checked again: it must still be 2, not 3 or 4.
    QTest::qWait(300);
    EXPECT_EQ(MessageManager::allUnreadMessages(), 2);
    EXPECT_FALSE(sounds.isEmpty());
    EXPECT_EQ(Badge::number(), 2);
    const QList<ContactPtr> shown = main->mList()->userList();
    // Both messages come from one number, so the list shows one row for two messages.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->formattedPhoneNumber(), "393331111111");
    EXPECT_EQ(MessageManager::messageCountForUser("393331111111"), 2);
    EXPECT_FALSE(
        TestSupport::saveScreenshot(delegate.window(), "end_to_end_main_screen").isEmpty());
}

TEST_F(MainScreenInboxTest, TheCaptchaScreenShowsTheServicesPicture) {
    // No client is launched in this test, so the user, the hosts and the prefixes are set by hand
    // before the message is made.
    User::getInstance()->setUsername("bruno");
    User::getInstance()->setPassword("pw-bruno");
    RequestManager::initHosts();
    MirvoContact::initPrefixList();
    // Armed before the send, so that this send is answered with a captcha instead of 22.
    ASSERT_TRUE(service.armCaptcha());

    PhoneWindow window;
    auto* opener = new Opener;
    auto* navigation = new NavigationController(opener);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();

    // The account exists only in memory. Its service id 4 is the one anna's hand-made request
    // names in the field s.
    auto serviceModel = std::make_shared<Service>();
    serviceModel->setSId(4);
    serviceModel->setName("Standard");
    serviceModel->setMaxLength(160);
    serviceModel->setOptionals("u");
    auto account = std::make_shared<Account>();
    account->setService(serviceModel);
    auto message = Message::create();
    message->setAccount(account);
    message->setReceivers({MirvoContact::create("+393331111111")});
    message->setContent("behind a captcha");
    MessageManager::sendMessage(message, opener);
    // A session that is no longer empty is the sign that showCaptcha was called; the screen below
    // needs both stored values.
    ASSERT_TRUE(waitFor([&] { return !opener->captchaSession.isEmpty(); }));

    // The pointer turns null by itself if the view is destroyed by its screen stack.
    QPointer<CaptchaView> captcha = new CaptchaView;
    captcha->showForOpener(opener, navigation, opener->captchaImage, opener->captchaSession);
    // Ends the opening animation, so that the checks and the screenshot see the screen in its
    // final place.
    Animator::finishAll();
    TestSupport::settle();
    EXPECT_TRUE(captcha->showsPicture());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "end_to_end_captcha").isEmpty());
    // Deleted by hand while the window, a local, still exists.
    delete navigation;
}
