#pragma once

#include <QObject>

#include "platform/DelegateRef.h"
#include "platform/PushService.h"
#include "platform/RemoteNotificationHandler.h"

class PushInlet;

// Push notifications on this machine: the kept device token, and an inlet named after it on
// which the service (on the same machine, as the same user) delivers notifications while the
// program runs. A registration that cannot open the inlet fails.
class LocalPushService : public QObject, public PushService {
    Q_OBJECT

public:
    explicit LocalPushService(QObject* parent = nullptr);
    ~LocalPushService() override;

    void registerForRemoteNotificationTypes(int types) override;
    int enabledRemoteNotificationTypes() const override;
    void setHandler(RemoteNotificationHandler* handler) override { m_handler = handler; }

    // The inlet's socket path while it is open, else empty.
    QString inletPath() const;

private:
    void reportFailure(const QString& error);
    void deliver(const QByteArray& payload);

    DelegateRef<RemoteNotificationHandler> m_handler;
    PushInlet* m_inlet = nullptr;
    int m_types = RemoteNotificationTypeNone;
};
