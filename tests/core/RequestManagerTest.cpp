/*
 * Checks how request endpoints are built and chosen, and what each sender writes to the log. Host
 * settings are written to a fresh database, initHosts turns them into endpoints, and the tests
 * then read the endpoints back or send requests through a fake transport. The endpoints and the
 * request counter are shared static state, so they are reset before each test. A changed setting
 * takes effect at the next initHosts call.
 */
#include <gtest/gtest.h>

#include "MirvoBuildConfig.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

namespace {
class RequestManagerTest : public ::testing::Test {
protected:
    // The database is made new because the host settings live in it, and a value left by another
    // test would change the endpoints. The Italian language is what gives l=1 in the expected log
    // lines.
    void SetUp() override {
        TestSupport::freshDatabase();
        RequestManager::reset();
        Request::setAppLang("it");
        m_transport = FakeTransport::install();
    }
    void TearDown() override { FakeTransport::uninstall(); }

    std::shared_ptr<FakeTransport> m_transport;
};

TEST_F(RequestManagerTest, EndpointsAreHttpsExceptOnLoopbackHosts) {
    struct Case {
        QString host;
        QString url;
    } cases[] = {
        {"service.example.com", "https://service.example.com/b.php"},
        {"10.0.0.1:8080", "https://10.0.0.1:8080/b.php"},
        {"127.0.0.1:8421", "http://127.0.0.1:8421/b.php"},
        {"127.2.3.4", "http://127.2.3.4/b.php"},
        {"localhost:9000", "http://localhost:9000/b.php"},
        {"LocalHost", "http://LocalHost/b.php"},
        {"[::1]:8421", "http://[::1]:8421/b.php"},
        {"128.0.0.1", "https://128.0.0.1/b.php"},
        {"localhost.example.com", "https://localhost.example.com/b.php"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestManager::endpointUrl(c.host, "/b.php"), c.url);
    }
    // The built-in host goes through the same rule, so the expected value is computed and holds
    // for whatever host the build is configured with.
    EXPECT_EQ(RequestManager::mainEndpoint(),
              RequestManager::endpointUrl(MIRVO_MAIN_HOST, "/b.php"));
    EXPECT_TRUE(RequestManager::testEndpoint().endsWith("/nj/device_token.php"));
}

TEST_F(RequestManagerTest, HostsFromTheSettingsAreCheckedBeforeUse) {
    struct Case {
        QString value;
        bool accepted;
    } cases[] = {
        {"mirvo.example.it", true},
        {"mirvo.example.it:8080", true},
        {"192.168.1.20:81", true},
        {"my-host", true},
        {"evil/x?", false},
        {"a@b", false},
        {"user@evil.example.com", false},
        {"evil.example.com#", false},
        {"host:80:81", false},
        {"host:", false},
        {"host:port", false},
        {"http://host", false},
        {"host name", false},
        {"", false},
        {"hòst.it", false},
        // Values that pass a loose pattern but make every request fail before it leaves.
        {"..", false},
        {"-", false},
        {".", false},
        {"a..b", false},
        {".example.com", false},
        {"example.com.", false},
        {"-example.com", false},
        {"example-.com", false},
        {"ex--ample.com", true},
        {"127.0.0.1:99999", false},
        {"127.0.0.1:65536", false},
        {"127.0.0.1:65535", true},
        {"127.0.0.1:0", false},
        {"127.0.0.1:1", true},
        {"999.1.1.1", false},
        {"1.2.3", false},
        {"example.com\n", false},
        {"example.com:80\n", false},
        {"\nexample.com", false},
        {QString(64, 'a') + ".com", false},
        {QString(63, 'a') + ".com", true},
    };
    for (const Case& c : cases) {
        // Clears the endpoint the row before may have set, so that a refused row cannot pass or
        // fail on its neighbour's host.
        RequestManager::reset();
        SettingsManager::writeValue(c.value, "mirvo_default_host");
        LogCapture log;
        RequestManager::initHosts();
        const QString builtIn = RequestManager::endpointUrl(MIRVO_MAIN_HOST, "/b.php");
        if (c.accepted) {
            EXPECT_EQ(RequestManager::mainEndpoint(),
                      RequestManager::endpointUrl(c.value, "/b.php"));
            // An accepted host is taken silently, so a log line here means that a value was
            // refused.
            EXPECT_TRUE(log.lines().isEmpty());
        } else {
            EXPECT_EQ(RequestManager::mainEndpoint(), builtIn) << c.value.toStdString();
            // The message has to name the setting, so that the log tells which of the hosts was
            // refused.
            EXPECT_TRUE(log.contains("mirvo_default_host")) << c.value.toStdString();
        }
    }
}

TEST_F(RequestManagerTest, EachHostSettingReplacesOnlyItsOwnEndpoint) {
    // Read before any host is set, so it holds the built-in options endpoint to compare with
    // later.
    const QString builtInOptions = RequestManager::optionalEndpoint();
    SettingsManager::writeValue("main.example.com", "mirvo_default_host");
    RequestManager::initHosts();
    EXPECT_EQ(RequestManager::mainEndpoint(), "https://main.example.com/b.php");
    EXPECT_EQ(RequestManager::optionalEndpoint(), builtInOptions);

    SettingsManager::writeValue("127.0.0.1:9999", "mirvo_options_host");
    RequestManager::initHosts();
    EXPECT_EQ(RequestManager::optionalEndpoint(), "http://127.0.0.1:9999/b.php");

    // A refused value later puts the built-in endpoint back, so the service stays reachable.
    SettingsManager::writeValue("evil/x?", "mirvo_default_host");
    // The options host is still stored at this point; only the main host has become unusable.
    RequestManager::initHosts();
    EXPECT_EQ(RequestManager::mainEndpoint(),
              RequestManager::endpointUrl(MIRVO_MAIN_HOST, "/b.php"));
}

TEST_F(RequestManagerTest, EachSenderPostsToItsEndpointAndLogsItsOwnLine) {
    SettingsManager::writeValue("main.example.com", "mirvo_default_host");
    SettingsManager::writeValue("options.example.com", "mirvo_options_host");
    RequestManager::initHosts();
    LogCapture log;
    // The requests have neither an action nor fields, so their bodies end at an empty a=. The
    // counter is shared by the senders: the main request gets i=1 and the optional one i=2.
    RequestManager::sendRequest(std::make_shared<Request>());
    RequestManager::sendOptionalRequest(std::make_shared<Request>());
    RequestManager::sendTestRequest(std::make_shared<Request>());
    ASSERT_EQ(m_transport->posts().size(), 3);
    EXPECT_EQ(m_transport->posts().at(0).url.toString(), "https://main.example.com/b.php");
    EXPECT_EQ(m_transport->posts().at(1).url.toString(), "https://options.example.com/b.php");
    EXPECT_EQ(m_transport->posts().at(2).url.toString(), RequestManager::testEndpoint());
    // The whole list is compared, so the test request, although it was posted, must not add a line
    // of its own.
    EXPECT_EQ(log.lines(),
              (QStringList{"Request to server (https://main.example.com/b.php): "
                           "i=1&c=16&v=2421&l=1&a=",
                           "Optional request to server (https://options.example.com/b.php): "
                           "i=2&c=16&v=2421&l=1&a="}));
}
}  // namespace
