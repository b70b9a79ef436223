#pragma once

#include <QObject>
#include <QString>

class LocalInlet;

// One client per user's data: the running client listens on a local socket (its owner's only,
// in the user's private runtime folder), and a second start hands its URL over and ends. Each
// connection carries one URL, the bytes before the peer closes it; more than a URL may hold is
// dropped, and so is a connection from another user.
class UrlHandover : public QObject {
    Q_OBJECT
public:
    explicit UrlHandover(QObject* parent = nullptr);
    ~UrlHandover() override;

    // The socket of the documents folder in use.
    static QString socketName();
    // True when a client is running; the URL (if any) has then been given to it.
    static bool handToRunningClient(const QString& url);

    bool listen();

signals:
    void urlReceived(const QString& url);

private:
    void take(const QByteArray& bytes);

    LocalInlet* m_inlet = nullptr;
};
