/*
 * Registers by fetching the kept device token, opening an inlet at the path derived from it and
 * telling the handler the result from the event loop. After that, each payload from the inlet is
 * parsed as JSON and passed to the handler as a map. m_inlet is set only while an inlet is open,
 * and both the enabled types and the path depend on it.
 */
#include "platform/LocalPushService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "platform/DeviceToken.h"
#include "platform/Log.h"
#include "platform/PushInlet.h"

namespace {
constexpr int kAllTypes =
    RemoteNotificationTypeBadge | RemoteNotificationTypeSound | RemoteNotificationTypeAlert;
}

LocalPushService::LocalPushService(QObject* parent) : QObject(parent) {}

LocalPushService::~LocalPushService() = default;

void LocalPushService::registerForRemoteNotificationTypes(int types) {
    QString error;
    const std::optional<DeviceToken> token = DeviceToken::keptToken(&error);
    if (!token) {
        reportFailure(error);
        return;
    }
    const QString path = PushInlet::pathForToken(token->hexText());
    // Registering again with an unchanged token keeps the open inlet and only updates the types; a
    // different token means a different path, so the old inlet goes first.
    if (!m_inlet || m_inlet->path() != path) {
        delete m_inlet;
        m_inlet = new PushInlet(this);
        connect(m_inlet, &PushInlet::payloadReceived, this, &LocalPushService::deliver);
        if (!m_inlet->open(path, &error)) {
            delete m_inlet;
            m_inlet = nullptr;
            reportFailure(error);
            return;
        }
    }
    m_types = types & kAllTypes;
    const DeviceToken given = *token;
    // Deferred so the handler is not called back in the middle of registering. The handler is
    // looked up when the timer fires, so one set just after registering still hears the result,
    // and a service deleted meanwhile cancels the call.
    QTimer::singleShot(0, this, [this, given] {
        if (RemoteNotificationHandler* handler = m_handler.get()) {
            handler->didRegisterForRemoteNotificationsWithDeviceToken(this, given);
        }
    });
}

int LocalPushService::enabledRemoteNotificationTypes() const {
    return m_inlet ? m_types : RemoteNotificationTypeNone;
}

QString LocalPushService::inletPath() const {
    return m_inlet ? m_inlet->path() : QString();
}

void LocalPushService::reportFailure(const QString& error) {
    QTimer::singleShot(0, this, [this, error] {
        if (RemoteNotificationHandler* handler = m_handler.get()) {
            handler->didFailToRegisterForRemoteNotificationsWithError(this, error);
        }
    });
}

void LocalPushService::deliver(const QByteArray& payload) {
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    // Catches malformed JSON as well as a valid array such as [1]; an empty object still reaches
    // the handler, as an empty map.
    if (!document.isObject()) {
        Log::line("Push payload is not a notification, dropped");
        return;
    }
    if (RemoteNotificationHandler* handler = m_handler.get()) {
        handler->didReceiveRemoteNotification(this, document.object().toVariantMap());
    }
}
