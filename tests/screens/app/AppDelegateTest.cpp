/*
 * Drives iMirvoAppDelegate through start-up, opened URLs, notifications and termination, and tests
 * the URL parser it is used with on its own. The delegate gets a RecordingServices and meets fake
 * screens, which write their steps into one journal, so that the tests can compare the order of
 * calls across objects. The journal, the last composer, the screen registry and the animator's
 * instant mode are shared by the whole process. For that reason the fixture resets them or a test
 * puts them back, and the journal is cleared before a stretch that is to be compared.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "app/MirvoUrlQuery.h"
#include "app/StartupServices.h"
#include "app/iMirvoAppDelegate.h"
#include "model/MessageType.h"
#include "platform/AdEnvironment.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/composer/MessageComposerInput.h"
#include "screens/conversation/ConversationRefreshing.h"
#include "screens/main/InboxRefreshing.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
QStringList g_journal;

// The steps are Q_INVOKABLE so that they can be called by name through Qt's meta-object, without
// the caller knowing this class. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class FakeWizard : public ViewController {
    Q_OBJECT
public:
    Q_INVOKABLE void goToStep3() { g_journal << "goToStep3"; }
    Q_INVOKABLE void loginSuccess() { g_journal << "loginSuccess"; }
    Q_INVOKABLE void goToActivationStep() { g_journal << "goToActivationStep"; }
    Q_INVOKABLE void goToConfirmationStep() { g_journal << "goToConfirmationStep"; }
};

class FakeMain : public ViewController, public InboxRefreshing {
public:
    void refreshMirvoIn() override { g_journal << "main.refreshMirvoIn"; }
};

class FakeConversation : public ViewController, public ConversationRefreshing {
public:
    void refreshMessages() override { g_journal << "conversation.refreshMessages"; }
};

// Stands in for the composer and keeps what it was handed. The constructor publishes the newest
// instance in last, a QPointer, which turns null by itself when the composer is destroyed, so a
// test cannot read a deleted screen through it.
class FakeComposer : public ViewController, public MessageComposerInput {
public:
    explicit FakeComposer(const QString& nib) : ViewController(nib) { last = this; }
    void setMsg(const MessagePtr& message) override { msg = message; }
    void setAutosend(bool value) override { autosend = value; }
    MessagePtr msg;
    bool autosend = false;
    static inline QPointer<FakeComposer> last;
};

// Writes into the journal when it is told to keep its text.
class TypingScreen : public ViewController {
public:
    explicit TypingScreen(const QString& name) : m_name(name) {}
    void applicationWillTerminate() override { g_journal << m_name + " keeps its text"; }

private:
    QString m_name;
};

// Does the real work where the test needs it and writes each step into the journal.
class RecordingServices : public StartupServices {
public:
    // Statuses 0 to 5 lead to the wizard and 6 to the main screen. The field is public because
    // tests change it even after start-up.
    int status = 6;
    bool configured = false;

    // The base version runs too, because tests look for the database file and write accounts into
    // it.
    bool initDatabase(QString* message) override {
        g_journal << "initDatabase";
        return StartupServices::initDatabase(message);
    }
    void initHosts() override { g_journal << "initHosts"; }
    void initPrefixList() override { g_journal << "initPrefixList"; }
    void importPreferences() override { g_journal << "importPreferences"; }
    void setAppLang(const QString& code) override { g_journal << "setAppLang " + code; }
    // Always true, so "migrate" belongs to the expected journal of every start.
    bool migrationNeeded() override { return true; }
    void migrateFromPreviousVersion() override { g_journal << "migrate"; }
    void addContactDates() override { g_journal << "addContactDates"; }
    int wizardStatus() override { return status; }
    void loadSavedUser() override { g_journal << "loadSavedUser"; }
    ViewController* makeWizard() override {
        g_journal << "makeWizard";
        return new FakeWizard;
    }
    // The base version runs as well, since the start-up test reads the resulting state from
    // AdEnvironment.
    void startAdvertising() override {
        g_journal << "startAdvertising";
        StartupServices::startAdvertising();
    }
    void updateAppBadge() override { g_journal << "updateAppBadge"; }
    void registerForPushNotifications() override { g_journal << "registerForPush"; }
    bool appConfigured() override { return configured; }
    void saveDraft() override { g_journal << "saveDraft"; }
    void clearContactCache() override { g_journal << "clearContactCache"; }
    // Leaves no journal entry, so a start with status 6 shows "startAdvertising" where the others
    // show "makeWizard".
    ViewController* makeMainScreen() override { return new FakeMain; }
};

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        FakeComposer::last = nullptr;
        TestSupport::noDatabase();
        Animator::setInstant(true);
        // The first language is the one that counts: this list must lead to "setAppLang it".
        UserDefaults::setValue("AppleLanguages", QStringList({"it", "en"}));
    }
    void TearDown() override { Animator::setInstant(false); }

    // Brings the delegate up, lets pending animations end and empties the journal, so a test sees
    // just the steps it causes itself. The function must return void, as ASSERT_TRUE leaves it
    // with a plain return.
    void started() {
        ASSERT_TRUE(delegate.didFinishLaunchingWithOptions({}));
        Animator::finishAll();
        g_journal.clear();
    }

    // Declared before the delegate, which holds its address: members are destroyed in reverse
    // order, so the services outlive it.
    RecordingServices services;
    iMirvoAppDelegate delegate{&services};
};
}  // namespace

TEST_F(AppDelegateTest, StartUpOrderForEveryStoredStatus) {
    const QStringList common = {"initDatabase",      "initHosts",     "initPrefixList",
                                "importPreferences", "setAppLang it", "migrate",
                                "addContactDates",   "loadSavedUser"};
    // Indexed by status. An empty entry, for 0 and 5, means that the wizard is made but no step is
    // called on it. Status 6 has no entry and must not be looked up.
    const QStringList resumes = {
        "", "goToStep3", "loginSuccess", "goToActivationStep", "goToConfirmationStep", ""};
    for (int status = 0; status <= 6; ++status) {
        g_journal.clear();
        // Each status gets its own services and delegate, so nothing carries over from the start
        // before. The journal is shared and is therefore cleared by hand.
        RecordingServices recording;
        recording.status = status;
        iMirvoAppDelegate fresh(&recording);
        ASSERT_TRUE(fresh.applicationDidFinishLaunching());
        QStringList expected = common;
        if (status <= 5) {
            expected << "makeWizard";
            if (!resumes.at(status).isEmpty()) {
                expected << resumes.at(status);
            }
        } else {
            expected << "startAdvertising";
        }
        expected << "updateAppBadge"
                 << "registerForPush";
        EXPECT_EQ(g_journal.join(", ").toStdString(), expected.join(", ").toStdString())
            << "status " << status;
        NavigationController* nav = fresh.navigationController();
        // The wizard lies on top of the root screen, giving two controllers and a hidden bar. With
        // status 6 the root stands alone.
        EXPECT_EQ(nav->viewControllers().size(), status <= 5 ? 2 : 1) << status;
        EXPECT_EQ(nav->isNavigationBarHidden(), status <= 5) << status;
        EXPECT_TRUE(fresh.window()->isVisible());
    }
    EXPECT_FALSE(AdEnvironment::locationUse());
    EXPECT_TRUE(AdEnvironment::isStarted());
}

TEST_F(AppDelegateTest, FirstLaunchByUrlCopiesTheDatabaseFirstAndOpensNothing) {
    services.status = 0;
    LaunchOptions options;
    options.url = "mirvo://send?text=hi";
    ASSERT_TRUE(delegate.didFinishLaunchingWithOptions(options));
    // Stops the test on a short journal, because first() must not be called on an empty list.
    ASSERT_GE(g_journal.size(), 2);
    EXPECT_EQ(g_journal.first(), "initDatabase");
    EXPECT_TRUE(QFile::exists(SQLite::databasePath()));
    EXPECT_EQ(FakeComposer::last, nullptr);
    // Either test is enough: inherits() compares class names from the meta-object, dynamic_cast
    // the C++ type.
    EXPECT_TRUE(delegate.navigationController()->topViewController()->inherits("FakeWizard") ||
                dynamic_cast<FakeWizard*>(delegate.navigationController()->topViewController()));
}

// The order matters for "a%26b": split first, it is one value, "a&b". Unescaped first, it would
// fall apart into "text=a" and a "b" without an equals sign, which is refused. A plus sign stays a
// plus sign.
TEST(MirvoUrlQuery, SplitsBeforeUnescapingAndRefusesBrokenParts) {
    struct Case {
        const char* url;
        bool accepted;
        // Null stands for an accepted URL whose query must be empty. In refused rows the text is
        // not read.
        const char* text;  // the value of "text", when accepted
    };
    // One bad part refuses the whole URL: a part without "=", an empty part after a trailing "&",
    // a second "=", a broken escape, or bytes such as %FF that are not UTF-8. Of two equal keys
    // the later wins, and the fragment is cut off.
    const Case cases[] = {
        {"mirvo://send?text=hi&x", false, ""},
        {"mirvo://send?text=hi&", false, ""},
        {"mirvo://send?a=b=c", false, ""},
        {"mirvo://send?text=a%20b", true, "a b"},
        {"mirvo://send?text=a+b", true, "a+b"},
        {"mirvo://send?text=a%26b", true, "a&b"},
        {"mirvo://send?text=%C3%BC%E6%9D%8E", true, "ü李"},
        {"mirvo://compose?text=\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
        {"mirvo://compose?text=ciao%20\xF0\x9F\x98\x80%F0%9F%98%80", true,
         "ciao \xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"mirvo://send?text=%FF", false, ""},
        {"mirvo://send?text=%zz", false, ""},
        {"mirvo://send?text=50%", false, ""},
        {"mirvo://send?text=one&text=two", true, "two"},
        {"mirvo://send?text=hi#part", true, "hi"},
        {"mirvo://send", true, nullptr},
    };
    for (const Case& c : cases) {
        const auto query = MirvoUrlQuery::parse(QString::fromUtf8(c.url));
        ASSERT_EQ(query.has_value(), c.accepted) << c.url;
        if (query && c.text != nullptr) {
            EXPECT_EQ(query->value("text").toStdString(), c.text) << c.url;
        }
        if (query && c.text == nullptr) {
            EXPECT_TRUE(query->isEmpty());
        }
    }
    // The text is well formed, so its length of 1,048,576 characters is what gets it refused.
    EXPECT_FALSE(MirvoUrlQuery::parse("mirvo://send?text=" + QString(1024 * 1024, 'a')));
}

TEST_F(AppDelegateTest, UrlOpensTheComposerWithThePreparedMessage) {
    // The real composer comes back for the tests that follow in the same process.
    struct Restore {
        // Read before the fake is registered below. The destructor does the restoring because a
        // failed ASSERT leaves the test early and would skip a last statement.
        ScreenFactory::Maker real = ScreenFactory::maker("MessageComposer");
        ~Restore() { ScreenFactory::registerScreen("MessageComposer", real); }
    } restore;
    ScreenFactory::registerScreen("MessageComposer",
                                  [](const QString& nib) { return new FakeComposer(nib); });
    services.status = 6;
    // Has to come before the insert, since start-up is what sets up the database.
    started();
    // The default account is the one with service 2, so a result of 2 below means that the default
    // was taken.
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, service_id, \"default\") VALUES "
        "(1, 'Mirvo Classic', 3, 0), (2, 'Mirvo Standard', 4, 0), (3, 'Mine', 2, 1)");
    struct Case {
        const char* query;
        bool opened;
        const char* text;
        // A negative value skips the account check.
        int serviceId;  // of the message's account
        int status;     // least-cost routing
        int receivers;
        bool autosend;
    };
    // A URL without text opens nothing. An unknown or non-numeric service falls back to the
    // default account, while a known one fixes the routing. Of the three recipients in the first
    // list one remains: the repeated number counts once and "12" is dropped. Two recipients
    // without a service select service 4, but an explicit service=3 still wins.
    const Case cases[] = {
        {"text=hi&x", false, "", 0, 0, 0, false},
        {"service=3", false, "", 0, 0, 0, false},
        {"text=a%20b", true, "a b", 2, LCRStatusAutomatic, 0, false},
        {"text=hi&service=3", true, "hi", 3, LCRStatusFixed, 0, false},
        {"text=hi&service=12", true, "hi", 2, LCRStatusAutomatic, 0, false},
        {"text=hi&service=abc", true, "hi", 2, LCRStatusAutomatic, 0, false},
        {"text=hi&recipients=%2B393331234567;%2B393331234567;12", true, "hi", -1,
         LCRStatusAutomatic, 1, false},
        {"text=hi&recipients=%2B393331234567;%2B393471234567", true, "hi", 4, LCRStatusAutomatic, 2,
         false},
        {"text=hi&service=3&recipients=%2B393331234567;%2B393471234567", true, "hi", 3,
         LCRStatusFixed, 2, false},
        {"text=hi&autosend=1", true, "hi", 2, LCRStatusAutomatic, 0, true},
        {"text=hi&autosend=01", true, "hi", 2, LCRStatusAutomatic, 0, true},
        {"text=hi&autosend=yes", true, "hi", 2, LCRStatusAutomatic, 0, false},
    };
    for (const Case& c : cases) {
        // Cleared so that a refused URL cannot pass or fail on the composer of the case before.
        FakeComposer::last = nullptr;
        const QString url = QString("mirvo://send?") + c.query;
        EXPECT_EQ(delegate.handleOpenURL(url), c.opened) << c.query;
        Animator::finishAll();
        if (!c.opened) {
            EXPECT_EQ(FakeComposer::last, nullptr) << c.query;
            continue;
        }
        ASSERT_NE(FakeComposer::last, nullptr) << c.query;
        EXPECT_EQ(delegate.navigationController()->topViewController(), FakeComposer::last);
        const MessagePtr message = FakeComposer::last->msg;
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->content().toStdString(), c.text) << c.query;
        if (c.serviceId >= 0) {
            ASSERT_NE(message->account(), nullptr) << c.query;
            EXPECT_EQ(message->account()->service()->sId(), c.serviceId) << c.query;
        }
        EXPECT_EQ(message->leastCostRoutingStatus(), c.status) << c.query;
        EXPECT_EQ(message->receivers().size(), c.receivers) << c.query;
        EXPECT_EQ(FakeComposer::last->autosend, c.autosend) << c.query;
        // Takes the composer off again, so the next case starts from the same stack.
        delegate.navigationController()->popToRootViewControllerAnimated(false);
    }

    // The delegate was started with status 6, so this refusal shows that the status is asked again
    // for each URL.
    services.status = 5;
    EXPECT_FALSE(delegate.handleOpenURL("mirvo://send?text=hi")) << "not configured yet";
}

TEST_F(AppDelegateTest, NotificationRefreshesTheConversationOrGoesToTheMainScreen) {
    services.status = 6;
    started();
    NavigationController* nav = delegate.navigationController();
    // A conversation on top is refreshed in place, so the stack keeps its two screens and the main
    // screen is not called.
    nav->pushViewController(new FakeConversation, false);
    delegate.didReceiveRemoteNotification(nullptr, {});
    EXPECT_EQ(g_journal, QStringList({"conversation.refreshMessages"}));
    EXPECT_EQ(nav->viewControllers().size(), 2);

    g_journal.clear();
    // This screen cannot refresh messages. The stack of three is therefore cut back to the root,
    // which is refreshed instead.
    nav->pushViewController(new ViewController("CaptchaView"), false);
    delegate.didReceiveRemoteNotification(nullptr, {});
    Animator::finishAll();
    EXPECT_EQ(g_journal, QStringList({"main.refreshMirvoIn"}));
    EXPECT_EQ(nav->viewControllers().size(), 1);

    g_journal.clear();
    // With an unfinished wizard the same notification changes neither the stack nor the journal.
    services.status = 4;
    nav->pushViewController(new FakeWizard, false);
    delegate.didReceiveRemoteNotification(nullptr, {});
    EXPECT_TRUE(g_journal.isEmpty()) << "the wizard stays";
    EXPECT_EQ(nav->viewControllers().size(), 2);
    TestSupport::saveScreenshot(delegate.window(), "app-started");
}

TEST_F(AppDelegateTest, TerminationSavesOnlyAConfiguredApplicationAndOnlyOnce) {
    for (bool configured : {false, true}) {
        g_journal.clear();
        RecordingServices recording;
        recording.configured = configured;
        iMirvoAppDelegate ending(&recording);
        ending.applicationWillTerminate();
        // The second call must add nothing: a configured application ends with two entries, not
        // four.
        ending.applicationWillTerminate();
        EXPECT_EQ(g_journal,
                  configured ? QStringList({"saveDraft", "clearContactCache"}) : QStringList())
            << configured;
    }
}

TEST_F(AppDelegateTest, TheScreenOnTopKeepsItsTextBeforeTheDraftsAreSaved) {
    // However the program ends: the window closed, or a signal (which calls the delegate).
    for (bool closedWindow : {true, false}) {
        g_journal.clear();
        RecordingServices recording;
        recording.configured = true;
        iMirvoAppDelegate ending(&recording);
        // Also able to write into the journal, so its missing entry proves that only the top
        // screen is told.
        auto* below = new TypingScreen("below");
        auto* navigation = new NavigationController(below);
        navigation->pushViewController(new TypingScreen("top"), false);
        // No start-up runs here, so the test supplies the navigation and the window itself.
        ending.setNavigationController(navigation);
        ending.setWindow(new PhoneWindow);
        if (closedWindow) {
            ending.window()->close();
        } else {
            ending.applicationWillTerminate();
        }
        // The screen must come first, or saveDraft would run before the typed text was handed
        // over.
        EXPECT_EQ(g_journal, QStringList({"top keeps its text", "saveDraft", "clearContactCache"}))
            << closedWindow;
    }
}

#include "AppDelegateTest.moc"
