#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// A local socket that takes short messages from programs of the same user: each connection
// carries one message, the bytes sent before the peer closes it. The socket sits in a folder
// only its owner may enter and is readable by its owner only; connections from another user,
// and messages over the size cap, are dropped. What a connection has sent so far is kept by
// its socket, so a peer that never closes costs nothing once the inlet goes.
class LocalInlet : public QObject {
    Q_OBJECT

public:
    // what: names a message in the log ("Push payload"); maxBytes: the cap on one message.
    LocalInlet(const QString& what, int maxBytes, QObject* parent = nullptr);
    ~LocalInlet() override;

    // True when folder is a real folder (not a link) of this user that nobody else may enter;
    // makes it (0700) when missing and takes others' rights off one of ours.
    static bool privateFolder(const QString& folder, QString* error);

    // Listens on path, in a private folder; a socket that nobody answers on is replaced.
    bool open(const QString& path, QString* error);
    const QString& path() const { return m_path; }

signals:
    void received(const QByteArray& message);

private:
    void accept();
    // False when the message grew too large and the connection was dropped.
    bool read(QLocalSocket* socket);
    void finish(QLocalSocket* socket);

    QString m_what;
    int m_maxBytes;
    QLocalServer* m_server = nullptr;
    QString m_path;
};
