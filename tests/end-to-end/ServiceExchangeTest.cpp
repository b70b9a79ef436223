// The client's requests through the real network to the local service and back.
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/RecordingResponseDelegate.h"
#include "support/TestSupport.h"

namespace {
// Requests are built by hand and sent through RequestManager to a service started afresh for each
// test. Set-up starts the service, writes its host into both host settings and only then
// initialises the endpoints; tear-down resets the manager. exchange() carries each request: it
// sets the delegate, picks the endpoint and waits for a report, after which the test reads the
// reply's code from the delegate.
constexpr int ReplyWaitMs = 15000;

class ServiceExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        RequestManager::reset();
        ASSERT_TRUE(m_service.start()) << m_service.errorString().toStdString();
        SettingsManager::writeValue(m_service.host(), SettingsKeys::MirvoDefaultHost);
        SettingsManager::writeValue(m_service.host(), SettingsKeys::MirvoOptionsHost);
        RequestManager::initHosts();
        // Stops the test here if the endpoint is not the local one, before any request is sent.
        ASSERT_EQ(RequestManager::mainEndpoint(), QString("http://%1/b.php").arg(m_service.host()));
    }
    void TearDown() override { RequestManager::reset(); }

    // Sends the request as its builder would and waits for what it reports.
    void exchange(const std::shared_ptr<Request>& request, RecordingResponseDelegate& delegate,
                  bool optional = false) {
        // The request gets only a pointer, so the caller's delegate must live until the wait below
        // is over.
        request->setResponseDelegate(&delegate);
        if (optional) {
            RequestManager::sendOptionalRequest(request);
        } else {
            RequestManager::sendRequest(request);
        }
        // A success or an error ends the wait; a timeout is recorded and the caller's checks still
        // run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.reports() > 0; }, ReplyWaitMs))
            << m_service.log().toStdString();
    }

    static std::shared_ptr<Request> login(const QString& name, const QString& password) {
        auto request = std::make_shared<Request>();
        request->setAction(RequestAction::Login);
        request->addField(Field("d", Request::mirvoEncrypt(password), true));
        request->addField(Field("e", name));
        return request;
    }

    LocalService m_service;
};

TEST_F(ServiceExchangeTest, ConnectionTestPassesOnBothEndpoints) {
    for (const bool optional : {false, true}) {
        // A new delegate for each round starts the counts at zero.
        RecordingResponseDelegate delegate;
        auto request = std::make_shared<Request>();
        request->setAction(RequestAction::ConnectionTest);
        exchange(request, delegate, optional);
        EXPECT_EQ(delegate.successes, 1);
        EXPECT_EQ(delegate.errors, 0);
        EXPECT_EQ(delegate.last.intCode(), 21);
    }
}

TEST_F(ServiceExchangeTest, LoginIsCheckedAgainstTheServicesUsers) {
    // Accents, the euro sign and an emoji, which takes two UTF-16 units, must all survive
    // encryption and transport.
    const QString password = QString::fromUtf8("Très-sécret €5 😀");
    ASSERT_TRUE(m_service.addUser("anna", password, "393331234567", "", "3"));

    struct Case {
        QString name;
        QString password;
        int code;
    };
    // The second password differs from the right one by a single accent, so an encoding that lost
    // accents would let it in. An unknown name gets the same code, 35, as a wrong password.
    const Case cases[] = {
        {"anna", password, 20},
        {"anna", "Tres-secret €5 😀", 35},
        {"nobody", password, 35},
    };
    for (const Case& c : cases) {
        RecordingResponseDelegate delegate;
        exchange(login(c.name, c.password), delegate);
        // A refused login is still a delivered reply: it counts as a success and the refusal is in
        // its code.
        EXPECT_EQ(delegate.successes, 1) << c.name.toStdString();
        EXPECT_EQ(delegate.last.intCode(), c.code) << c.password.toStdString();
        if (c.code == 20) {
            EXPECT_EQ(delegate.last.fieldValueForKey("p"), "393331234567");
            EXPECT_EQ(delegate.last.fieldValueForKey("g"), "3");
        }
    }
    // The password must not appear in clear in the service's log.
    EXPECT_FALSE(m_service.log().contains(password));
}
}  // namespace
