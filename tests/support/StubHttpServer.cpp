/*
 * Serves scripted HTTP replies on the loopback interface, so client code can be tested against
 * normal, stalled, broken and redirected answers. Each connection's bytes gather in a buffer of
 * its own until a whole request is there; read then parses and records it, and respond acts
 * according to the current mode. The reply body and status are shared by all connections and are
 * taken at the moment of responding.
 */
#include "support/StubHttpServer.h"

#include <QHostAddress>

namespace {
QByteArray statusLine(int status) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\n";
}
}  // namespace

// Names are compared without regard to case, and the first match wins. An absent header gives an
// empty value, just like one sent empty.
QByteArray StubHttpServer::Received::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return QByteArray();
}

StubHttpServer::StubHttpServer() {
    connect(&m_server, &QTcpServer::newConnection, this, &StubHttpServer::accept);
}

bool StubHttpServer::listen() {
    // Port 0 lets the system pick a free port, so host is meaningful only after this has
    // succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString StubHttpServer::host() const {
    return QString("127.0.0.1:%1").arg(port());
}

void StubHttpServer::setReply(const QByteArray& body, int status) {
    m_body = body;
    m_status = status;
}

void StubHttpServer::setRedirect(const QByteArray& location, int status) {
    m_mode = Mode::Redirect;
    m_location = location;
    m_redirectStatus = status;
}

void StubHttpServer::accept() {
    // One signal may stand for several waiting connections, so all are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Drops the buffer with its socket, so a later socket at the same address does not inherit
        // old bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void StubHttpServer::read(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    // TCP may deliver a request in pieces; without the blank line the head is incomplete, and the
    // bytes stay buffered for the next call.
    if (headEnd < 0) {
        return;
    }
    Received request;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    // The trim removes the carriage return left by splitting at the line feed. "GET /a HTTP/1.1"
    // gives the method "GET" and the path "/a"; missing parts come out empty.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    // Without a Content-Length header the body counts as empty.
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                length = value.toLongLong();
            }
        }
    }
    // The 4 is the blank line's separator: with headEnd at 50 and a length of 10, 64 bytes are
    // needed before the request counts as complete.
    if (buffer.size() < headEnd + 4 + length) {
        return;
    }
    request.body = buffer.mid(headEnd + 4, length);
    buffer.clear();
    m_received.append(request);
    respond(socket);
}

void StubHttpServer::respond(QTcpSocket* socket) {
    switch (m_mode) {
        case Mode::Answer:
            socket->write(statusLine(m_status) +
                          "Content-Length: " + QByteArray::number(m_body.size()) +
                          "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
            break;
        // Nothing is written and the connection stays open, so the client is left waiting.
        case Mode::Stall:
            break;
        case Mode::CutMidReply:
            // Promises 100 bytes more than follow: a body of 20 is announced as 120, so the client
            // sees the reply break off.
            socket->write(statusLine(200) + "Content-Length: " +
                          QByteArray::number(m_body.size() + 100) + "\r\n\r\n" + m_body);
            // Flushing comes first because abort discards whatever is still in the write buffer.
            socket->flush();
            socket->abort();
            break;
        case Mode::HoldAfterPart:
            // Announces the full length but sends half, rounded down: of 5 bytes, 2 go now and 3
            // in finishHeld. The body must stay unchanged in between for the halves to fit.
            socket->write(statusLine(200) + "Content-Length: " + QByteArray::number(m_body.size()) +
                          "\r\n\r\n" + m_body.left(m_body.size() / 2));
            socket->flush();
            m_held = socket;
            break;
        case Mode::Redirect:
            socket->write(statusLine(m_redirectStatus) + "Location: " + m_location +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            m_mode = Mode::Answer;  // the redirected request gets the reply
            break;
    }
}

// Does nothing when no reply is being held.
void StubHttpServer::finishHeld() {
    if (m_held) {
        m_held->write(m_body.mid(m_body.size() / 2));
        m_held->disconnectFromHost();
    }
}
