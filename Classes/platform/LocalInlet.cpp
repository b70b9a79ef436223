/*
 * Gathers one message per connection and emits it once the peer has finished sending. accept turns
 * away other users and wires up each socket, read adds arriving bytes to a buffer held as a
 * property of that socket, and finish emits the whole. With the buffer on the socket, simultaneous
 * connections do not mix. Nothing arrives until open has succeeded, and open checks the folder
 * before it listens.
 */
#include "platform/LocalInlet.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace {
const char* kBufferProperty = "mirvoInletBuffer";

bool fromOurUser(QLocalSocket* socket) {
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    const int fd = static_cast<int>(socket->socketDescriptor());
    // The kernel supplies the uid of the process that connected, not the peer's own word; a failed
    // query counts as another user.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
}  // namespace

LocalInlet::LocalInlet(const QString& what, int maxBytes, QObject* parent)
    : QObject(parent), m_what(what), m_maxBytes(maxBytes) {}

LocalInlet::~LocalInlet() {
    if (m_server) {
        m_server->close();  // also removes the socket file
    }
}

// mkdir makes only the last part of the path, so the parent must exist. A folder that is already
// there goes on to the checks below. error must not be null.
bool LocalInlet::privateFolder(const QString& folder, QString* error) {
    const QByteArray name = QFile::encodeName(folder);
    if (folder.isEmpty() || (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)) {
        *error = QString("Cannot make %1").arg(folder);
        return false;
    }
    struct stat status {};
    // lstat does not follow links, so a link to a folder fails the directory test. The order
    // matters: rights are changed only after the owner has been checked. A folder of this user
    // with mode 0755 becomes 0700 and passes, while another user's is refused untouched.
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid() || ::chmod(name.constData(), 0700) != 0) {
        *error = QString("%1 is not a private folder").arg(folder);
        return false;
    }
    return true;
}

bool LocalInlet::open(const QString& path, QString* error) {
    if (!privateFolder(QFileInfo(path).path(), error)) {
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a run that did not end cleanly blocks the first try.
    if (!m_server->listen(path) && !(QLocalServer::removeServer(path) && m_server->listen(path))) {
        // A socket's name may be a secret (the push inlet's is the device token): only its
        // folder reaches the log.
        QString reason = m_server->errorString();
        reason.replace(QFileInfo(path).fileName(), "…");
        *error = QString("Cannot open the inlet in %1: %2").arg(QFileInfo(path).path(), reason);
        delete m_server;
        m_server = nullptr;
        return false;
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    // Set only after listening has worked, so a failed first open leaves path() empty.
    m_path = path;
    connect(m_server, &QLocalServer::newConnection, this, &LocalInlet::accept);
    return true;
}

void LocalInlet::accept() {
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The server owns the socket; it goes when the peer leaves, or with the inlet.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromOurUser(socket)) {
            Log::line(QString("%1 from another user, dropped").arg(m_what));
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::readChannelFinished, this,
                [this, socket] { finish(socket); });
        // Bytes that came in before readyRead was connected may raise no further signal, so they
        // are fetched here.
        read(socket);
    }
}

bool LocalInlet::read(QLocalSocket* socket) {
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    buffer += socket->readAll();
    // A message of exactly the cap passes: with a cap of 10, pieces of 6 and 4 bytes are kept and
    // one more byte drops the connection.
    if (buffer.size() > m_maxBytes) {
        Log::line(QString("%1 over %2 bytes, dropped").arg(m_what, QString::number(m_maxBytes)));
        // Detached before the abort, so no signal raised by it can lead to finish for a dropped
        // message.
        socket->disconnect(this);
        socket->abort();
        return false;
    }
    socket->setProperty(kBufferProperty, buffer);
    return true;
}

void LocalInlet::finish(QLocalSocket* socket) {
    // Picks up bytes still unread when the peer closed and applies the cap to them; on false the
    // socket has already been dropped.
    if (!read(socket)) {
        return;
    }
    const QByteArray message = socket->property(kBufferProperty).toByteArray();
    // Detaching keeps a later signal from delivering the message twice. Deletion is deferred
    // because this runs inside one of the socket's own signals.
    socket->disconnect(this);
    socket->deleteLater();
    if (!message.isEmpty()) {
        emit received(message);
    }
}
