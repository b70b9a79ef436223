#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class LocalInlet;

// A local socket on which remote notifications arrive: each connection carries one payload,
// the bytes sent before the peer closes it. The socket is readable by its owner only, in a
// folder only its owner may enter; connections from another user, and payloads over
// kMaxPayload bytes, are dropped.
class PushInlet : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxPayload = 4096;

    explicit PushInlet(QObject* parent = nullptr);
    ~PushInlet() override;

    // $XDG_RUNTIME_DIR/mirvo/<token hex>: where the service delivers to this installation.
    static QString pathForToken(const QString& tokenHex);

    bool open(const QString& path, QString* error);
    const QString& path() const;

signals:
    void payloadReceived(const QByteArray& payload);

private:
    LocalInlet* m_inlet;
};
