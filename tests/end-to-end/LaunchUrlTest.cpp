// A start by a "mirvo" URL on an installation that is already set up: the composer it opens
// sees the same client the user would after a normal start.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/StartupServices.h"
#include "app/UrlHandover.h"
#include "app/iMirvoAppDelegate.h"
#include "model/Message.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/composer/MessageComposerInput.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/TestSupport.h"

namespace {
class Composer : public ViewController, public MessageComposerInput {
public:
    explicit Composer(const QString& nib) : ViewController(nib) { last = this; }
    void setMsg(const MessagePtr& message) override { msg = message; }
    void setAutosend(bool) override {}
    MessagePtr msg;
    static inline QPointer<Composer> last;
};

// The real start-up, with a bare main screen and no registration with the service.
class Installed : public StartupServices {
public:
    ViewController* makeMainScreen() override { return new ViewController("Main"); }
    void updateAppBadge() override {}
    void registerForPushNotifications() override {}
};
}  // namespace

TEST(LaunchUrl, TheComposerOfALaunchUrlSeesTheUsersCountryCode) {
    // The country code chosen in the preferences reaches the client during the start-up; a
    // recipient without one is completed with it.
    struct Case {
        const char* countryCode;
        const char* recipients;
        int kept;
    };
    const Case cases[] = {
        {"0039", "%2B393331234567", 1},
        {"0041", "3001234567", 1},
        {"0039", "3001234567", 0},  // not a mobile prefix here
        {"0039", "%2B393001234567;12", 0},
    };
    // The real composer comes back after each case, for the tests that follow.
    const ScreenFactory::Maker real = ScreenFactory::maker("MessageComposer");
    for (const Case& c : cases) {
        TestSupport::freshDatabase();
        SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
        SettingsManager::writeValue("0039", SettingsKeys::DefaultCountryCode);
        UserDefaults::setCountryCode(c.countryCode);
        ScreenFactory::registerScreen("MessageComposer",
                                      [](const QString& nib) { return new Composer(nib); });
        Animator::setInstant(true);
        Composer::last = nullptr;
        Installed services;
        iMirvoAppDelegate delegate(&services);
        LaunchOptions options;
        options.url = QString("mirvo://send?text=hi&recipients=") + c.recipients;
        ASSERT_TRUE(delegate.didFinishLaunchingWithOptions(options));
        Animator::finishAll();

        ASSERT_NE(Composer::last, nullptr) << c.recipients;
        EXPECT_EQ(delegate.navigationController()->topViewController(), Composer::last);
        EXPECT_EQ(Composer::last->msg->receivers().size(), c.kept)
            << c.countryCode << " " << c.recipients;
        Animator::setInstant(false);
        ScreenFactory::registerScreen("MessageComposer", real);
    }
}

TEST(LaunchUrl, NoHandOverThroughARuntimeFolderThatIsALink) {
    // Someone else's folder behind a link in our runtime folder: neither listen nor send there.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(runtime.isEmpty());
    QDir(runtime + "/mirvo").removeRecursively();
    QFile::remove(runtime + "/mirvo");
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime + "/mirvo"));

    UrlHandover running;
    EXPECT_FALSE(running.listen());
    EXPECT_FALSE(UrlHandover::handToRunningClient("mirvo://send?text=hi"));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    QFile::remove(runtime + "/mirvo");
}
