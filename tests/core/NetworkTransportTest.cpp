/*
 * Sends requests through RequestManager over real local connections and checks what reaches the
 * response delegate. A stub server plays the service and can answer, stall, cut the reply, hold it
 * or redirect. Replies arrive on the Qt event loop, so a test has to wait for a report before it
 * reads the delegate. Each request may report once at most, as a success or as an error, and not
 * at all after it was cancelled.
 */
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "service/NetworkTransport.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "storage/SettingsManager.h"
#include "support/RecordingResponseDelegate.h"
#include "support/StubHttpServer.h"
#include "support/TestSupport.h"

namespace {
// Points the client at a local stub server. GoogleTest builds a new fixture for every test, so the
// server's list of received requests starts empty.
class NetworkTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        RequestManager::reset();
        // Takes away a transport set by an earlier test, so that requests really go over the
        // network.
        RequestManager::setTransport({});
        ASSERT_TRUE(m_server.listen());
        // Needs the listening server, since the host includes the port it was given.
        pointAt(m_server.host());
    }
    // The timeout is static and would otherwise carry over into the next test.
    void TearDown() override { NetworkTransport::setTransferTimeout(0); }

    // Writing the setting is not enough: initHosts has to run afterwards for requests to go to the
    // new host.
    static void pointAt(const QString& host) {
        SettingsManager::writeValue(host, "mirvo_default_host");
        RequestManager::initHosts();
    }

    // Sends a request answered by a fresh delegate that only the request keeps.
    std::shared_ptr<RecordingResponseDelegate> send(std::shared_ptr<Request> request = {}) {
        if (!request) {
            request = std::make_shared<Request>();
            request->setAction(RequestAction::ConnectionTest);
        }
        auto delegate = std::make_shared<RecordingResponseDelegate>();
        request->setResponseDelegate(delegate);
        RequestManager::sendRequest(request);
        return delegate;
    }

    // Runs the event loop while it waits, which is what lets the reply come in. An error ends the
    // wait as well, so callers still have to check which of the two was reported.
    static bool waitForReport(const RecordingResponseDelegate& delegate, int ms = 10000) {
        return QTest::qWaitFor([&] { return delegate.reports() > 0; }, ms);
    }

    StubHttpServer m_server;
};

TEST_F(NetworkTransportTest, PostsTheBodyWithItsHeadersAndDeliversOnTheEventLoop) {
    m_server.setReply("r=21&t=Hello+world");
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::Login);
    request->addField(Field("d", Request::mirvoEncrypt("pw"), true));
    request->addField(Field("e", "mario rossi"));
    auto delegate = send(request);
    EXPECT_EQ(delegate->reports(), 0);  // nothing before the event loop runs

    ASSERT_TRUE(waitForReport(*delegate));
    EXPECT_EQ(delegate->successes, 1);
    EXPECT_EQ(delegate->last.intCode(), 21);
    EXPECT_EQ(delegate->last.fieldValueForKey("t"), "Hello world");

    ASSERT_EQ(m_server.received().size(), 1);
    const StubHttpServer::Received& received = m_server.received().first();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/b.php");
    EXPECT_EQ(received.header("Keep-Alive"), "close");
    EXPECT_EQ(received.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(QString::fromUtf8(received.body), request->postString());
    // A space goes out as %20, whereas the plus sign in the reply above is read as a space.
    EXPECT_TRUE(received.body.endsWith("&e=mario%20rossi"));
}

TEST_F(NetworkTransportTest, AnHttpErrorWithABodyIsStillAReply) {
    // The status 500 does not matter as long as there is a body: its code 75 reaches the delegate
    // as a normal reply.
    m_server.setReply("r=75", 500);
    auto delegate = send();
    ASSERT_TRUE(waitForReport(*delegate));
    EXPECT_EQ(delegate->successes, 1);
    EXPECT_EQ(delegate->last.intCode(), 75);
}

TEST_F(NetworkTransportTest, AReplyOverTheCapIsAFailedConnectionAndStaysOutOfTheLog) {
    struct Case {
        qsizetype size;
        bool taken;
    } cases[] = {{Request::kMaxReplyBytes, true},
                 {Request::kMaxReplyBytes + 1, false},
                 {10 * 1024 * 1024, false}};
    for (const Case& c : cases) {
        QByteArray body = "r=20&m_b0=";
        // The filler is shortened by the length of the prefix, so the whole body has exactly
        // c.size bytes and the first two cases lie on either side of the cap.
        body.append(QByteArray(c.size - body.size(), 'a'));
        m_server.setReply(body);
        LogCapture log;
        auto delegate = send();
        ASSERT_TRUE(waitForReport(*delegate, 30000)) << c.size;
        EXPECT_EQ(delegate->successes, c.taken ? 1 : 0) << c.size;
        EXPECT_EQ(delegate->errors, c.taken ? 0 : 1) << c.size;
        if (c.taken) {
            EXPECT_EQ(delegate->last.intCode(), 20);
        }
        // Applies to accepted and refused replies alike: a long body must not be written to the
        // log in full.
        EXPECT_LT(log.lines().join("\n").size(), 16 * 1024) << c.size;
    }
}

TEST_F(NetworkTransportTest, BrokenConnectionsReportOneErrorEach) {
    struct Case {
        const char* name;
        StubHttpServer::Mode mode;
    } cases[] = {{"stall past the timeout", StubHttpServer::Mode::Stall},
                 {"cut mid-reply", StubHttpServer::Mode::CutMidReply}};
    NetworkTransport::setTransferTimeout(300);
    for (const Case& c : cases) {
        m_server.setMode(c.mode);
        m_server.setReply("r=20&m_b0=some+text");
        auto delegate = send();
        ASSERT_TRUE(waitForReport(*delegate)) << c.name;
        // Longer than the 300 ms timeout, so a second report from the same connection would have
        // come by now.
        QTest::qWait(400);
        EXPECT_EQ(delegate->errors, 1) << c.name;
        EXPECT_EQ(delegate->successes, 0) << c.name;
    }
}

TEST_F(NetworkTransportTest, AnUnreachableHostReportsOneError) {
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Once the server is closed nobody listens there,
    // and the connection is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    pointAt(QString("127.0.0.1:%1").arg(port));
    auto delegate = send();
    ASSERT_TRUE(waitForReport(*delegate));
    QTest::qWait(100);
    EXPECT_EQ(delegate->errors, 1);
    EXPECT_EQ(delegate->successes, 0);
}

TEST_F(NetworkTransportTest, ACancelledRequestReportsNothingOnceDataHasArrived) {
    for (const bool failing : {false, true}) {
        m_server.setMode(StubHttpServer::Mode::HoldAfterPart);
        m_server.setReply("r=20&t=" + QByteArray(4000, 'x'));
        // Held without further data, the failing one runs into its timeout.
        NetworkTransport::setTransferTimeout(failing ? 300 : 0);
        auto request = std::make_shared<Request>();
        auto delegate = send(request);
        // Cancelling only after part of the reply is in tests a running connection, not one that
        // has yet to start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !request->responseData().isEmpty(); }, 10000));
        request->cancelRequest();
        // The test gives up its own reference, so the weak pointer expires once the connection has
        // dropped the last one.
        std::weak_ptr<Request> watch = request;
        request.reset();
        if (!failing) {
            m_server.finishHeld();
        }
        // The connection goes on to its end, then lets the request go.
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.expired(); }, 10000));
        // Checked only after the request is gone, when no late report can follow.
        EXPECT_EQ(delegate->reports(), 0);
    }
}

TEST_F(NetworkTransportTest, RedirectsAreFollowedOnlyWithinTheSameOrigin) {
    StubHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen());
    // The second server differs only in its port, which already makes it another origin.
    m_server.setRedirect("http://" + elsewhere.host().toUtf8() + "/b.php");
    auto refused = send();
    ASSERT_TRUE(waitForReport(*refused));
    EXPECT_EQ(refused->errors, 1);
    EXPECT_TRUE(elsewhere.received().isEmpty());

    // 307 asks for the same method and body at the new address, hence the check below that the
    // body arrived there too.
    m_server.setRedirect("/moved.php", 307);
    m_server.setReply("r=21");
    auto followed = send();
    ASSERT_TRUE(waitForReport(*followed));
    EXPECT_EQ(followed->successes, 1);
    EXPECT_EQ(followed->last.intCode(), 21);
    EXPECT_EQ(m_server.received().last().path, "/moved.php");
    EXPECT_FALSE(m_server.received().last().body.isEmpty());
}
}  // namespace
