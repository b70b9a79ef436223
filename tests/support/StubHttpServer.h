#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP server on 127.0.0.1 for transport tests: it answers each POST as told, or
// misbehaves on purpose (stalls, cuts the reply, redirects), and keeps what it was sent.
class StubHttpServer : public QObject {
public:
    enum class Mode {
        Answer,         // the reply, then the connection closes
        Stall,          // reads the request and never answers
        CutMidReply,    // promises more than it sends, then drops the connection
        HoldAfterPart,  // sends the head and a part of the body, then waits for finishHeld()
        Redirect,       // answers one request with a redirect, the next ones with the reply
    };

    struct Received {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };

    StubHttpServer();
    // Listens on a free loopback port; false when none is free.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // "127.0.0.1:port", as a host setting names it.
    QString host() const;

    void setMode(Mode mode) { m_mode = mode; }
    void setReply(const QByteArray& body, int status = 200);
    void setRedirect(const QByteArray& location, int status = 307);
    // Sends the rest of a held reply and closes.
    void finishHeld();

    const QList<Received>& received() const { return m_received; }

private:
    void accept();
    void read(QTcpSocket* socket);
    void respond(QTcpSocket* socket);

    Mode m_mode = Mode::Answer;
    QByteArray m_body = "r=20";
    int m_status = 200;
    QByteArray m_location;
    int m_redirectStatus = 307;
    QList<Received> m_received;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QPointer<QTcpSocket> m_held;
    // Last, so that its sockets go before the buffers they use.
    QTcpServer m_server;
};
