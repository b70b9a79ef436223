// The in-app browser page on the real web engine, against pages served on this machine.
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "platform/UrlOpener.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewTag.h"
#include "platform/ui/web/BrowserPolicy.h"
#include "platform/ui/web/WebEngineView.h"
#include "screens/setup/WizardController.h"
#include "screens/setup/WizardNavigationController.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/ManualStepScheduler.h"
#include "support/Screenshot.h"
#include "support/StubHttpServer.h"
#include "support/TestSupport.h"

namespace {
// An upper limit only: the waits return as soon as their condition holds.
constexpr int kLoadWaitMs = 30000;

// Keeps the callbacks in order. Comparing the whole list with one entry therefore also fails when
// a second callback arrives.
class RecordingWebDelegate : public QObject, public WebViewDelegate {
public:
    void webViewDidFinishLoad(WebView*) override { events << "finished"; }
    void didFailLoad(WebView*) override { events << "failed"; }
    QStringList events;
};

class BrowserPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebEngineView::install();
        // Collects the addresses passed to the opener so that tests can compare them. The sink
        // captures this fixture, so TearDown must clear it before the fixture goes.
        UrlOpener::setSink([this](const QUrl& url) { opened << url; });
        view = std::make_unique<WebEngineView>();
        view->resize(320, 416);
        view->setDelegate(&delegate);
        view->show();
    }
    void TearDown() override {
        // The view goes first, while its delegate and the sink still exist. The hooks cleared
        // after it are static and would otherwise reach the next test.
        view.reset();
        UrlOpener::setSink({});
        WebView::setMaker({});
        PhoneWindow::setPreparation({});
    }
    // Runs the event loop until the delegate has heard something. It returns at once if events is
    // not empty, so a test that loads twice must clear the list in between.
    bool waitForEvent() {
        return QTest::qWaitFor([&] { return !delegate.events.isEmpty(); }, kLoadWaitMs);
    }

    RecordingWebDelegate delegate;
    std::unique_ptr<WebEngineView> view;
    QList<QUrl> opened;
};

// Each row is judged from the same home page. The scheme, the host and the port all count: port
// 444 differs from the default 443 of https, so that address opens outside though its host is the
// same.
TEST(BrowserPolicyTest, OnlySecureOrLocalAddressesOfTheSameSiteOpenInside) {
    const QUrl home("https://www.mirvo.example/terms.html");
    struct Case {
        const char* url;
        BrowserPolicy::Decision decision;
    } cases[] = {
        {"https://www.mirvo.example/privacy.html", BrowserPolicy::OpenHere},
        {"http://www.mirvo.example/privacy.html", BrowserPolicy::OpenOutside},
        {"https://other.example/", BrowserPolicy::OpenOutside},
        {"https://www.mirvo.example:444/", BrowserPolicy::OpenOutside},
        {"file:///etc/passwd", BrowserPolicy::Refuse},
        {"javascript:alert(1)", BrowserPolicy::Refuse},
        {"mirvo://send?text=x", BrowserPolicy::Refuse},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BrowserPolicy::decide(home, QUrl(c.url)), c.decision) << c.url;
    }
    // Plain http is accepted for the loopback addresses, IPv4 and IPv6, but not for a private
    // network address such as 192.168.1.1. An address with a user name and password is refused
    // even over https.
    EXPECT_TRUE(BrowserPolicy::isAllowedAddress(QUrl("http://127.0.0.1:8421/terms.html")));
    EXPECT_TRUE(BrowserPolicy::isAllowedAddress(QUrl("http://[::1]:8421/terms.html")));
    EXPECT_FALSE(BrowserPolicy::isAllowedAddress(QUrl("http://192.168.1.1/terms.html")));
    EXPECT_FALSE(BrowserPolicy::isAllowedAddress(QUrl("https://user:pw@mirvo.example/")));
    EXPECT_FALSE(BrowserPolicy::isAllowedAddress(QUrl()));
}

TEST(BrowserPageAddressTest, PathsJoinTheMainEndpointsOrigin) {
    // Starts from reset hosts, so the endpoint compared below does not depend on a test that ran
    // before.
    RequestManager::reset();
    const QUrl origin(RequestManager::mainEndpoint());
    const QUrl terms = RequestManager::pageUrl("/terms.html");
    EXPECT_EQ(terms.scheme(), origin.scheme());
    EXPECT_EQ(terms.host(), origin.host());
    EXPECT_EQ(terms.port(), origin.port());
    EXPECT_EQ(terms.path(), "/terms.html");
    // Each of these must give an empty address: a full address, one starting with two slashes that
    // would resolve to another host, a path without its leading slash, one with a query, one that
    // climbs upwards, and an empty one.
    for (const char* bad :
         {"https://evil.example/", "//evil.example/x", "terms.html", "/a?b=c", "/../etc", ""}) {
        EXPECT_TRUE(RequestManager::pageUrl(bad).isEmpty()) << bad;
    }
}

TEST_F(BrowserPageTest, ALocalPageLoadsAndAMissingOneFails) {
    LocalService service;
    ASSERT_TRUE(service.start()) << service.errorString().toStdString();
    // Set up before the load, so the lines logged during it are captured.
    LogCapture log;
    const QUrl terms(QString("http://%1/terms.html").arg(service.host()));
    view->loadRequest(terms);
    ASSERT_TRUE(waitForEvent());
    EXPECT_EQ(delegate.events, QStringList{"finished"});
    EXPECT_EQ(view->engineView()->title(), "General conditions");
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains("terms.html")) << "the address is never logged";
    }

    // Nothing listens there any more.
    service.stop();
    // Without this the wait below would return at once on the "finished" of the first load.
    delegate.events.clear();
    view->loadRequest(terms);
    ASSERT_TRUE(waitForEvent());
    EXPECT_EQ(delegate.events, QStringList{"failed"});
}

TEST_F(BrowserPageTest, AddressesThatAreNeitherSecureNorLocalAreRefused) {
    for (const char* url : {"http://www.mirvo.example/terms.html", "file:///etc/passwd"}) {
        delegate.events.clear();
        view->loadRequest(QUrl(url));
        ASSERT_TRUE(waitForEvent()) << url;
        EXPECT_EQ(delegate.events, QStringList{"failed"}) << url;
        // The engine still has no address, which tells a refusal before loading from a load that
        // was tried and failed.
        EXPECT_TRUE(view->engineView()->url().isEmpty()) << url;
    }
}

TEST_F(BrowserPageTest, ALinkToAnotherHostOpensInTheDesktopsBrowser) {
    StubHttpServer server;
    ASSERT_TRUE(server.listen());
    // The page has two ways out: a plain link and one that asks for a new window. Their hosts
    // differ from the loopback host that serves the page.
    server.setReply(
        "<!DOCTYPE html><html><head><title>Home</title></head><body>"
        "<a id=\"out\" href=\"https://other.example/page\">out</a>"
        "<a id=\"blank\" target=\"_blank\" href=\"https://third.example/\">new</a>"
        "</body></html>");
    const QUrl home(QString("http://%1/terms.html").arg(server.host()));
    view->loadRequest(home);
    ASSERT_TRUE(waitForEvent());
    ASSERT_EQ(delegate.events, QStringList{"finished"});
    // runJavaScript returns before the script has run, so the result is awaited through the
    // opener's list.
    view->engineView()->page()->runJavaScript("document.getElementById('out').click();");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, kLoadWaitMs));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://other.example/page")});
    view->engineView()->page()->runJavaScript("document.getElementById('blank').click();");
    // Whether or not the link opens outside, the page has had its time to move.
    static_cast<void>(QTest::qWaitFor([&] { return opened.size() > 1; }, 3000));
    EXPECT_EQ(view->engineView()->url(), home) << "the page stays where it was";
    EXPECT_EQ(delegate.events, QStringList{"finished"});
}

// What Qt itself warns about while it lives.
class QtWarnings {
public:
    // A message handler is a plain function pointer, so the lambda cannot capture the object and
    // writes to a static list instead. The list is emptied here so that an earlier instance's
    // lines do not count. Messages of every type are kept, not only warnings.
    QtWarnings() {
        lines().clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    // Puts the earlier handler back, so an instance covers just its own scope.
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList& lines() {
        static QStringList seen;
        return seen;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

TEST_F(BrowserPageTest, TheFirstPageKeepsTheWindowAndThePageGoesBeforeItsProfile) {
    StubHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setReply(
        "<!DOCTYPE html><html><head><title>Credit</title></head><body>2,15 euro"
        "</body></html>");
    PhoneWindow window;
    window.makeKeyAndVisible();
    // Lets the window's pending events run before its handle and id are noted for the comparison.
    TestSupport::settle();
    const QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    // The id is compared as well as the handle, because the native window can be made again under
    // the same QWindow.
    const WId before = window.winId();
    // Declared outside the inner block, so it is still listening when the page is destroyed.
    QtWarnings warnings;
    {
        // Not the fixture's view but one inside the phone window, since adding a web view to a
        // window already shown is what could make Qt create that window again.
        WebEngineView page(window.contentArea());
        page.setGeometry(window.contentArea()->rect());
        page.setDelegate(&delegate);
        page.show();
        page.loadRequest(QUrl(QString("http://%1/buy-credit.html").arg(server.host())));
        ASSERT_TRUE(waitForEvent());
        EXPECT_EQ(delegate.events, QStringList{"finished"});
        EXPECT_EQ(window.windowHandle(), handle) << "the window was made again";
        EXPECT_EQ(window.winId(), before);
    }
    // Deferred deletions run here, while the messages are still recorded. Qt WebEngine complains
    // with this text when a profile is released before its page.
    TestSupport::settle();
    for (const QString& line : QtWarnings::lines()) {
        EXPECT_FALSE(line.contains("still not deleted")) << line.toStdString();
    }
}

TEST_F(BrowserPageTest, TheWizardsTermsPageStopsItsSpinnerWhenLoaded) {
    LocalService service;
    ASSERT_TRUE(service.start()) << service.errorString().toStdString();
    TestSupport::freshDatabase();
    // The host must be in the settings before initHosts() is called, so that the terms page comes
    // from the local service.
    SettingsManager::writeValue(service.host(), SettingsKeys::MirvoDefaultHost);
    RequestManager::initHosts();
    auto* root = new ViewController;
    NavigationController navigation(root);
    PhoneWindow window;
    window.setRootViewController(&navigation);
    window.makeKeyAndVisible();
    auto* wizard = new WizardController;
    // Given to the wizard before it is pushed, so it is in place when the wizard appears.
    wizard->setScheduler(std::make_unique<ManualStepScheduler>());
    navigation.pushViewController(wizard, false);
    wizard->showWebBrowserWithLink(RequestManager::pageUrl(qtTrId("TermsURL")), qtTrId("Terms"));
    auto* page = qobject_cast<WizardNavigationController*>(navigation.topViewController());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->loading(), nullptr);
    // Checked without waiting for events since the page was opened, so the load has had no chance
    // to finish.
    EXPECT_TRUE(page->loading()->isAnimating());
    auto* web = ViewTag::find<WebEngineView>(page->view(), 118);
    ASSERT_NE(web, nullptr);
    // The title shows that the right page arrived. The spinner is awaited separately, because the
    // title can change before the load is reported as finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web->engineView()->title() == "General conditions"; },
                                kLoadWaitMs));
    // The spinner's end is seen in the navigation item, which no longer holds a title view.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->navigationItem()->titleView() == nullptr; },
                                kLoadWaitMs));
    // Leaves time for the page to be painted before the picture is taken.
    QTest::qWait(300);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "wizard_browser").isEmpty());
    // The navigation controller lives on the stack, so the window lets go of it before either is
    // destroyed.
    window.setRootViewController(nullptr);
    // Drops the local service's host, which would be of no use to later tests once the service is
    // gone.
    RequestManager::reset();
}
}  // namespace
