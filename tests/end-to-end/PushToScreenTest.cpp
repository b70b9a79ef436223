#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include "app/StartupServices.h"
#include "app/iMirvoAppDelegate.h"
#include "platform/LocalPushService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "screens/conversation/ConversationRefreshing.h"
#include "screens/main/InboxRefreshing.h"
#include "support/TestSupport.h"

namespace {
QStringList g_heard;

class MainScreen : public ViewController, public InboxRefreshing {
public:
    void refreshMirvoIn() override { g_heard << "main downloads"; }
};

class Conversation : public ViewController, public ConversationRefreshing {
public:
    void refreshMessages() override { g_heard << "conversation downloads"; }
};

// A configured client with the screens of this test and no registration of its own.
class Configured : public StartupServices {
public:
    // With 6 the client counts as configured, so the launch goes to makeMainScreen and not to the
    // wizard.
    int wizardStatus() override { return 6; }
    ViewController* makeMainScreen() override { return new MainScreen; }
    void updateAppBadge() override {}
    void registerForPushNotifications() override {}
    void didRegisterForRemoteNotificationsWithDeviceToken(const DeviceToken&) override {}
};

// Returns nothing because ASSERT needs a void function. A failed connection ends only this helper;
// the caller then fails on its own wait.
void deliver(const QString& path, const QByteArray& payload) {
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(payload);
    // The bytes have to be written out before the socket is closed.
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
}
}  // namespace

TEST(PushToScreen, ANotificationOnTheInletReachesTheScreenOnShow) {
    TestSupport::freshDatabase();
    Animator::setInstant(true);
    Configured services;
    iMirvoAppDelegate delegate(&services);
    ASSERT_TRUE(delegate.didFinishLaunchingWithOptions({}));
    LocalPushService push;
    push.setHandler(&delegate);
    push.registerForRemoteNotificationTypes(7);
    // The answer comes on a later turn of the loop, however busy the machine is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !push.inletPath().isEmpty(); }, 3000));
    const QString inlet = push.inletPath();
    ASSERT_FALSE(inlet.isEmpty());

    NavigationController* nav = delegate.navigationController();
    nav->pushViewController(new Conversation, false);
    deliver(inlet, R"({"aps":{"alert":"New message","badge":1}})");
    EXPECT_TRUE(QTest::qWaitFor([] { return !g_heard.isEmpty(); }, 3000));
    EXPECT_EQ(g_heard, QStringList({"conversation downloads"}));

    g_heard.clear();
    // This screen has no refresh interface, so the next notification has to go to the main screen.
    nav->pushViewController(new ViewController("PictureViewer"), false);
    deliver(inlet, "not a notification");
    deliver(inlet, R"({"aps":{"badge":2}})");
    EXPECT_TRUE(QTest::qWaitFor([] { return !g_heard.isEmpty(); }, 3000));
    Animator::finishAll();
    // One entry for two deliveries: the malformed text caused no download.
    EXPECT_EQ(g_heard, QStringList({"main downloads"}));
    EXPECT_EQ(nav->viewControllers().size(), 1);
    push.setHandler(nullptr);
    // The setting is shared by the whole process, so it is put back for later tests.
    Animator::setInstant(false);
}
