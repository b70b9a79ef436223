/*
 * Follows a push from the kept device token to the handler. Registering answers later with the
 * token and opens a local socket named after the token's hex text; a JSON object written to that
 * socket reaches the handler as a map. The fixture removes the stored token first, so each of its
 * tests starts with a new one. XDG_RUNTIME_DIR has to be set, as the socket's folder lies beneath
 * it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "platform/DeviceToken.h"
#include "platform/Folders.h"
#include "platform/LocalPushService.h"
#include "platform/PushInlet.h"

namespace {
// Keeps tokens and errors apart, so a test can tell which of the two answers a registration got.
class RecordingHandler : public QObject, public RemoteNotificationHandler {
public:
    void didRegisterForRemoteNotificationsWithDeviceToken(PushService*,
                                                          const DeviceToken& token) override {
        tokens << token.description();
    }
    void didFailToRegisterForRemoteNotificationsWithError(PushService*,
                                                          const QString& error) override {
        errors << error;
    }
    void didReceiveRemoteNotification(PushService*, const QVariantMap& userInfo) override {
        notifications << userInfo;
    }
    QStringList tokens;
    QStringList errors;
    QList<QVariantMap> notifications;
};

// Uses one connection per payload. True means only that the connection was made: whether the
// payload was accepted shows at the handler, not here.
bool sendPayload(const QString& path, const QByteArray& payload) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(5000)) {
        return false;
    }
    socket.write(payload);
    socket.waitForBytesWritten(5000);
    socket.disconnectFromServer();
    return true;
}

// Every permission bit beyond the owner's. A file is private when its permissions ANDed with this
// mask give zero.
QFile::Permissions othersBits() {
    return QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
           QFile::WriteOther | QFile::ExeOther;
}

class PushServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(DeviceToken::storePath());
        service.setHandler(&handler);
    }

    // Registers and waits for the answer on the event loop.
    void registerAndWait(int types) {
        // Adds both lists, since either a token or an error counts as the answer.
        const qsizetype before = handler.tokens.size() + handler.errors.size();
        service.registerForRemoteNotificationTypes(types);
        EXPECT_EQ(handler.tokens.size() + handler.errors.size(), before)
            << "the answer must come later, not inside the call";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return handler.tokens.size() + handler.errors.size() > before; }));
    }

    LocalPushService service;
    RecordingHandler handler;
};
}  // namespace

TEST_F(PushServiceTest, TheTokenIsKeptAndDescribedAsTheHandsetDoes) {
    QString error;
    const std::optional<DeviceToken> token = DeviceToken::keptToken(&error);
    ASSERT_TRUE(token) << error.toStdString();
    EXPECT_EQ(token->data().size(), 32);
    // 32 bytes are 64 hex digits, or eight groups of eight: seven followed by a space and a last
    // one without.
    const QRegularExpression described("^<([0-9a-f]{8} ){7}[0-9a-f]{8}>$");
    EXPECT_TRUE(described.match(token->description()).hasMatch())
        << token->description().toStdString();
    EXPECT_EQ(token->description().remove('<').remove('>').remove(' '), token->hexText());
    EXPECT_FALSE(QFile::permissions(DeviceToken::storePath()) & othersBits());

    // A second call must read the stored bytes back, not make a new token.
    EXPECT_EQ(DeviceToken::keptToken(&error)->data(), token->data());

    // Anything but 32 bytes is no token: a new one replaces it.
    QFile file(DeviceToken::storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("short");
    file.close();
    const std::optional<DeviceToken> renewed = DeviceToken::keptToken(&error);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->data().size(), 32);
    // The replacement has to be new bytes, not the first token written again.
    EXPECT_NE(renewed->data(), token->data());

    // The grouping does not depend on the length: 8 bytes give two groups.
    EXPECT_EQ(DeviceToken(QByteArray::fromHex("0a1b2c3d4e5f6071")).description(),
              "<0a1b2c3d 4e5f6071>");
}

TEST_F(PushServiceTest, RegistrationGivesTheTokenAndOpensAPrivateInletNamedAfterIt) {
    EXPECT_EQ(service.enabledRemoteNotificationTypes(), 0);
    registerAndWait(7);
    ASSERT_EQ(handler.tokens.size(), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(service.enabledRemoteNotificationTypes(), 7);

    // Reads the same token that the service used, as it is still in the store.
    const DeviceToken token = *DeviceToken::keptToken(nullptr);
    EXPECT_EQ(handler.tokens.first(), token.description());
    const QString path = service.inletPath();
    EXPECT_EQ(path, PushInlet::pathForToken(token.hexText()));
    EXPECT_EQ(QFileInfo(path).fileName(), token.hexText());
    EXPECT_EQ(QFileInfo(path).path(), qEnvironmentVariable("XDG_RUNTIME_DIR") + "/mirvo");
    // Both the socket and the folder around it must be closed to group and others.
    EXPECT_FALSE(QFile::permissions(path) & othersBits());
    EXPECT_FALSE(QFile::permissions(QFileInfo(path).path()) & othersBits());

    // Registering again gives the token again, on the same inlet.
    registerAndWait(RemoteNotificationTypeBadge);
    EXPECT_EQ(handler.tokens.size(), 2);
    EXPECT_EQ(service.inletPath(), path);
    // The new types replace the old ones; they are not added to the 7 from before.
    EXPECT_EQ(service.enabledRemoteNotificationTypes(), RemoteNotificationTypeBadge);
}

TEST_F(PushServiceTest, PayloadsReachTheHandlerAndOversizedOrMalformedOnesAreDropped) {
    registerAndWait(7);
    const QString path = service.inletPath();
    ASSERT_FALSE(path.isEmpty());

    // Ends inside an open string, so any number of filler characters followed by the tail makes
    // valid JSON of an exact length.
    const QByteArray head = R"({"aps":{"alert":"New message","badge":1},"pad":")";
    const QByteArray tail = "\"}";
    struct Case {
        const char* name;
        QByteArray payload;
        bool delivered;
    };
    // The filler is the limit less head and tail, so those payloads are 4096 and 4097 bytes in
    // all. The limit itself is still accepted, and the list shows that valid JSON which is not an
    // object is dropped.
    const Case cases[] = {
        {"a small notification", R"({"aps":{"alert":"Hi","sound":"default"}})", true},
        {"exactly the limit", head + QByteArray(4096 - head.size() - tail.size(), 'x') + tail,
         true},
        {"one byte over", head + QByteArray(4097 - head.size() - tail.size(), 'x') + tail, false},
        {"far over", QByteArray(64 * 1024, '{'), false},
        {"not a notification", "hello", false},
        {"a list", "[1,2]", false},
    };
    const QByteArray marker = R"({"marker":true})";
    for (const Case& c : cases) {
        handler.notifications.clear();
        ASSERT_TRUE(sendPayload(path, c.payload)) << c.name;
        // A well-formed notification behind it shows when the first has been dealt with.
        ASSERT_TRUE(sendPayload(path, marker)) << c.name;
        // The payload and the marker, or the marker alone.
        const qsizetype expected = c.delivered ? 2 : 1;
        const auto sawMarker = [this] {
            for (const QVariantMap& notification : handler.notifications) {
                if (notification.contains("marker")) {
                    return true;
                }
            }
            return false;
        };
        // Waits for the marker and for the full count, since a dropped payload can be told from a
        // late one only once something sent after it has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return sawMarker() && handler.notifications.size() >= expected;
        })) << c.name;
        EXPECT_EQ(handler.notifications.size(), expected) << c.name;
        if (c.delivered) {
            // The payload was sent before the marker, so it must also arrive first.
            EXPECT_TRUE(handler.notifications.first().contains("aps")) << c.name;
        }
    }
}

TEST_F(PushServiceTest, ARegistrationThatCannotOpenItsInletFails) {
    // The environment belongs to the whole process, so the old value is kept to be put back.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // Access is narrowed to the owner, as is required of a runtime directory, so that the blocking
    // file is what makes the opening fail.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile blocker(runtime.path() + "/mirvo");  // a file where the inlet's folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    registerAndWait(7);
    // Restored before the checks: a failing ASSERT returns at once and would leave later tests
    // with a folder that has been removed.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    EXPECT_TRUE(handler.tokens.isEmpty());
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_FALSE(handler.errors.first().isEmpty());
    // A failed registration leaves no trace: no types are enabled and there is no inlet path.
    EXPECT_EQ(service.enabledRemoteNotificationTypes(), 0);
    EXPECT_TRUE(service.inletPath().isEmpty());
}

TEST_F(PushServiceTest, AHandlerGoneBeforeTheAnswerIsNotReached) {
    auto gone = std::make_unique<RecordingHandler>();
    service.setHandler(gone.get());
    service.registerForRemoteNotificationTypes(7);
    // Destroyed after the call but before the event loop has run, so the answer is still to come
    // and must not be sent to a dead object.
    gone.reset();
    QTest::qWait(0);
    // The registration itself still holds, though nobody was there to be told.
    EXPECT_EQ(service.enabledRemoteNotificationTypes(), 7);
}

// A socket name too long for the system makes listen fail: the error names the folder, never
// the token that the socket is named after.
TEST(PushInletTest, AFailureToOpenKeepsTheTokenOutOfTheError) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // With 120 characters here and 64 for the token, the path is past the limit of roughly a
    // hundred bytes that Unix systems set for a socket address.
    const QString folder = base.path() + "/" + QString(120, 'f');
    const QString token = QString(64, 'a');
    PushInlet inlet;
    QString error;
    // Asserted, because the error text means something only when the opening has failed.
    ASSERT_FALSE(inlet.open(folder + "/" + token, &error));
    EXPECT_TRUE(error.contains(folder)) << error.toStdString();
    EXPECT_FALSE(error.contains(token)) << error.toStdString();
}
