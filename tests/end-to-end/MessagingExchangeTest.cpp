// One user sends to another through the local service: the sender hears 22, the receiver's
// push inlet is told, and the receiver's download brings the message. A send held back
// behind a captcha goes out once the captcha is answered.
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/MirvoPictureManager.h"
#include "managers/PushManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/DeviceToken.h"
#include "platform/LocalPushService.h"
#include "platform/PushService.h"
#include "platform/RemoteNotificationHandler.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/LocalService.h"
#include "support/ServiceExchangeTest.h"
#include "support/TestSupport.h"

namespace {
// An upper limit only: a wait ends as soon as its condition holds, so the large value costs time
// only when a test fails.
constexpr int WaitMs = 15000;

// Plays the sender's screen, the inbox screen and the push handler at once. Each send, download
// and registration callback adds a short text to one list, so a test can check both what was
// called and in which order.
class Recorder : public QObject,
                 public MessageSendingDelegate,
                 public InboxDownloadDelegate,
                 public RemoteNotificationHandler {
public:
    // Code 22 with the text Standard becomes "sent 22 Standard". A null text is written as
    // "(nil)", which keeps it apart from an empty one.
    void messageSent(const Response& response, const QString& mirvoText) override {
        calls << QString("sent %1 %2")
                     .arg(response.intCode())
                     .arg(mirvoText.isNull() ? "(nil)" : mirvoText);
    }
    // A later captcha overwrites both values, so a test that needs the first session has to copy
    // it.
    void showCaptcha(const QString& image, const QString& session) override {
        calls << "captcha";
        captchaImage = image;
        captchaSession = session;
    }
    void specialMessageError(const Response& response) override {
        calls << "special " + response.fieldValueForKey("t");
    }
    // Keeps the whole response, so that the test can parse it as the inbox code does; the optional
    // stays empty until a download has succeeded.
    void requestSuccess(const Response& response) override {
        calls << "downloaded";
        inbox = response;
    }
    void messageError(int code) override { calls << QString("error %1").arg(code); }
    // Notes the call first and then passes the token on to PushManager, since without that step
    // the service would not learn where to announce messages.
    void didRegisterForRemoteNotificationsWithDeviceToken(PushService*,
                                                          const DeviceToken& token) override {
        calls << "registered";
        PushManager::didRegisterForRemoteNotificationsWithDeviceToken(token);
    }
    void didFailToRegisterForRemoteNotificationsWithError(PushService*,
                                                          const QString& error) override {
        calls << "registration failed " + error;
    }
    // Kept apart from the calls, so that a notification cannot upset a test that compares the
    // exact list of calls.
    void didReceiveRemoteNotification(PushService*, const QVariantMap& userInfo) override {
        notifications << userInfo;
    }

    QStringList calls;
    QString captchaImage;
    QString captchaSession;
    std::optional<Response> inbox;
    QList<QVariantMap> notifications;
};

// Builds a message to one receiver without touching the database. The service name Standard
// matters: it is the text the tests expect back in messageSent.
MessagePtr messageTo(const QString& number, const QString& text) {
    auto service = std::make_shared<Service>();
    service->setSId(4);
    service->setName("Standard");
    service->setCost(5);
    service->setMaxLength(160);
    service->setOptionals("u");
    auto account = std::make_shared<Account>();
    account->setService(service);
    auto message = Message::create();
    message->setAccount(account);
    message->setReceivers({MirvoContact::create(number)});
    message->setContent(text);
    return message;
}

class MessagingExchangeTest : public ServiceExchangeTest {
protected:
    void SetUp() override {
        ServiceExchangeTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from there, so without this check the
        // set-up would go on with no working service.
        if (HasFatalFailure()) {
            return;
        }
        // The passwords follow the pattern that signIn builds, "pw-" and the name; the two have to
        // stay in step.
        ASSERT_TRUE(m_service.addUser("anna", "pw-anna", "393331111111", "1.00"));
        ASSERT_TRUE(m_service.addUser("bruno", "pw-bruno", "393332222222", "1.00"));
        SettingsManager::writeValue(m_service.host(), SettingsKeys::MirvoOptionsHost);
        RequestManager::initHosts();
        // The mobile prefixes a service list would have brought.
        SettingsManager::writeValue("333", SettingsKeys::PrefixList);
        // Runs after the prefix is stored. The numbers of both users fit it: 393332222222 is 39,
        // then 333, then the rest.
        MirvoContact::initPrefixList();
    }
    void TearDown() override {
        // The current push service can be a local of a test that has ended, so it is cleared
        // before the base class tears down.
        PushService::setCurrent(nullptr);
        ServiceExchangeTest::TearDown();
    }

    // Changes the one user of the process in memory, without a login request. That lets one
    // process play sender and receiver in turn, provided the requests of the first are finished
    // before the switch.
    static void signIn(const QString& name) {
        User::getInstance()->setUsername(name);
        User::getInstance()->setPassword("pw-" + name);
    }
    // On a timeout the service's log is added to the failure, and the result is returned so that
    // the caller's ASSERT can stop the test.
    bool waitFor(const std::function<bool()>& done) {
        const bool ok = QTest::qWaitFor(done, WaitMs);
        EXPECT_TRUE(ok) << m_service.log().toStdString();
        return ok;
    }

    Recorder m_recorder;
};

TEST_F(MessagingExchangeTest, AMessageReachesAnotherUserByPushAndDownload) {
    // The receiver's device registers and hands its token to the service.
    signIn("bruno");
    LocalPushService push;
    // The service and its handler are both set before the registration starts, or the token would
    // have nobody to go to.
    PushService::setCurrent(&push);
    push.setHandler(&m_recorder);
    PushManager::registerForPushNotifications();
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("registered"); }));
    ASSERT_TRUE(waitFor([&] { return m_service.log().contains("a=aa"); }));
    // The log entry for a=aa shows only that the request arrived. Waiting for a reply as well
    // makes sure the registration is done as bruno before anna signs in.
    ASSERT_TRUE(waitFor([&] { return m_service.log().count("reply: r=") >= 1; }));

    signIn("anna");
    MessageManager::sendMessage(messageTo("+393332222222", "Ciao Bruno, è pronto?"), &m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("sent 22 Standard"); }));
    // The notification travels over the push inlet and not in the reply to the sender, so it needs
    // a wait of its own.
    ASSERT_TRUE(waitFor([&] { return !m_recorder.notifications.isEmpty(); }));
    EXPECT_EQ(m_recorder.notifications.first().value("aps").toMap().value("alert").toString(),
              "New message from anna");

    signIn("bruno");
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.inbox.has_value(); }));
    const MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(*m_recorder.inbox);
    ASSERT_EQ(inbox.messages.size(), 1);
    // The accented letter shows that the text keeps its encoding through the sending, the service
    // and the download.
    EXPECT_EQ(inbox.messages.first()->content(), QString::fromUtf8("Ciao Bruno, è pronto?"));
    EXPECT_EQ(inbox.messages.first()->sender()->formattedPhoneNumber(), "393331111111");
    EXPECT_TRUE(inbox.lastDownload.has_value());
}

// A photo-like picture, saved as a JPEG file and read back as the composer reads a picked one:
// its Base64 PNG text is far larger than a small form body.
QImage pickedPhoto(const QString& folder) {
    // A pattern that changes from pixel to pixel compresses badly, which keeps the PNG text large.
    QImage photo(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            // At x 100 and y 50 the red is 750 % 256 = 238, the green 250 and the blue 5000 % 256
            // = 136.
            photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5) % 256, (x * y) % 256));
        }
    }
    // The painter is a temporary and ends with this statement, so the drawing is complete before
    // the picture is saved.
    QPainter(&photo).drawEllipse(100, 80, 300, 200);
    const QString path = folder + "/photo.jpg";
    // A null image tells the caller that the file could not be written; the test checks for it
    // before sending.
    if (!photo.save(path, "JPEG", 90)) {
        return QImage();
    }
    return MirvoPictureManager::readPickedImage(path, QSize(320, 320));
}

TEST_F(MessagingExchangeTest, AMessageWithAPictureArrivesWithThePicture) {
    QTemporaryDir folder;
    const QImage picture = pickedPhoto(folder.path());
    ASSERT_FALSE(picture.isNull());
    // Makes sure the picture is still large enough for the case under test: more than 65536
    // characters of Base64.
    ASSERT_GT(MirvoPictureManager::imageToBase64(picture).size(), 64 * 1024);

    signIn("anna");
    MessagePtr message = messageTo("+393332222222", "guarda");
    message->setPicture(picture);
    MessageManager::sendMessage(message, &m_recorder);
    // Waits for any callback and not for the expected one, so that an error shows up in the
    // comparison below instead of as a timeout.
    ASSERT_TRUE(waitFor([&] { return !m_recorder.calls.isEmpty(); }));
    ASSERT_EQ(m_recorder.calls, QStringList({"sent 22 Standard"}));

    signIn("bruno");
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.inbox.has_value(); }));
    const auto inbox = MirvoInManager::messageListFromResponse(*m_recorder.inbox);
    ASSERT_EQ(inbox.messages.size(), 1);
    MessagePtr received = inbox.messages.first();
    EXPECT_EQ(received->content(), "guarda");
    // The picture has to be decoded explicitly before picture() is read.
    received->decodePicture();
    ASSERT_FALSE(received->picture().isNull());
    EXPECT_EQ(received->picture().size(), picture.size());
    // Both sides are brought to the same pixel format, so only the colours count. Exact equality
    // is possible because the JPEG loss happened before sending and PNG loses nothing.
    EXPECT_EQ(received->picture().convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
}

TEST_F(MessagingExchangeTest, ASendHeldByACaptchaGoesOutOnceItIsAnswered) {
    signIn("anna");
    ASSERT_TRUE(m_service.armCaptcha());
    MessageManager::sendMessage(messageTo("+393332222222", "behind a captcha"), &m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("captcha"); }));
    // Copied, because the refresh below overwrites the recorder's value with which it is compared.
    const QString session = m_recorder.captchaSession;
    ASSERT_FALSE(session.isEmpty());
    EXPECT_FALSE(m_recorder.captchaImage.isEmpty());

    // A new picture for the same session, then a wrong answer, then the right one.
    m_recorder.calls.clear();
    MessageManager::refreshCaptchaForSession(session, &m_recorder);
    // The list was emptied before the refresh; the first captcha's entry would otherwise end this
    // wait at once.
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("captcha"); }));
    EXPECT_EQ(m_recorder.captchaSession, session);
    // Read after the refresh, so that it belongs to the picture that now counts.
    const QString answer = m_service.captchaAnswer(session);
    ASSERT_EQ(answer.size(), 5);
    // Sends five zeros unless they happen to be the right answer, in which case five ones go out;
    // the guess is therefore wrong every time.
    MessageManager::sendCaptcha(answer == "00000" ? "11111" : "00000", session, &m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("error 48"); }));
    // The same session is used again: a wrong answer reports 48 but does not end the held send.
    MessageManager::sendCaptcha(answer, session, &m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.contains("sent 22 (nil)"); }));

    signIn("bruno");
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.inbox.has_value(); }));
    const auto inbox = MirvoInManager::messageListFromResponse(*m_recorder.inbox);
    ASSERT_EQ(inbox.messages.size(), 1);
    EXPECT_EQ(inbox.messages.first()->content(), "behind a captcha");
}
// The two replies scripted for g are used in order, 98 for the first send and 120 for the second,
// and l answers the download with 25. Code 98 reaches the special callback with its text decoded,
// "Not+now" becoming "Not now"; the other two arrive as plain errors.
TEST_F(MessagingExchangeTest, CodesScriptedOnTheServiceReachTheirCallbacks) {
    signIn("anna");
    ASSERT_TRUE(m_service.scriptReply("g", 98, "t=Not+now"));
    ASSERT_TRUE(m_service.scriptReply("g", 120));
    ASSERT_TRUE(m_service.scriptReply("l", 25, "i=x&z=y"));
    MessageManager::sendMessage(messageTo("+393332222222", "one"), &m_recorder);
    // Each request is answered before the next one starts, which fixes the order of the three
    // entries compared at the end.
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.size() == 1; }));
    MessageManager::sendMessage(messageTo("+393332222222", "two"), &m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.size() == 2; }));
    MessageManager::downloadInboxMessagesWithDelegate(&m_recorder);
    ASSERT_TRUE(waitFor([&] { return m_recorder.calls.size() == 3; }));
    EXPECT_EQ(m_recorder.calls, QStringList({"special Not now", "error 120", "error 25"}));
}
}  // namespace
