#include "platform/PushInlet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace {
const char* kBufferProperty = "mirvoPayload";

// The folder must be ours alone: made 0700, or already a real folder (not a link) of ours.
bool ownFolder(const QString& folder, QString* error) {
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QString("Cannot make %1").arg(folder);
        return false;
    }
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid() || ::chmod(name.constData(), 0700) != 0) {
        *error = QString("%1 is not a private folder").arg(folder);
        return false;
    }
    return true;
}

bool fromOurUser(QLocalSocket* socket) {
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    const int fd = static_cast<int>(socket->socketDescriptor());
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
}  // namespace

PushInlet::PushInlet(QObject* parent) : QObject(parent) {}

PushInlet::~PushInlet() {
    if (m_server) {
        m_server->close();  // also removes the socket file
    }
}

QString PushInlet::pathForToken(const QString& tokenHex) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mirvo/" + tokenHex;
}

bool PushInlet::open(const QString& path, QString* error) {
    const QString folder = QFileInfo(path).path();
    if (!ownFolder(folder, error)) {
        return false;
    }
    // A socket left by a run that did not end cleanly.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        // The socket's name is the device token: only its folder reaches the log.
        QString reason = m_server->errorString();
        reason.replace(QFileInfo(path).fileName(), "…");
        *error = QString("Cannot open the push inlet in %1: %2").arg(folder, reason);
        delete m_server;
        m_server = nullptr;
        return false;
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    m_path = path;
    connect(m_server, &QLocalServer::newConnection, this, &PushInlet::accept);
    return true;
}

void PushInlet::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromOurUser(socket)) {
            Log::line("Push connection from another user, dropped");
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::readChannelFinished, this,
                [this, socket] { finish(socket); });
        read(socket);
    }
}

bool PushInlet::read(QLocalSocket* socket) {
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    buffer += socket->readAll();
    if (buffer.size() > kMaxPayload) {
        Log::line(QString("Push payload over %1 bytes, dropped").arg(kMaxPayload));
        socket->disconnect(this);
        socket->abort();
        return false;
    }
    socket->setProperty(kBufferProperty, buffer);
    return true;
}

void PushInlet::finish(QLocalSocket* socket) {
    if (!read(socket)) {
        return;
    }
    const QByteArray payload = socket->property(kBufferProperty).toByteArray();
    socket->disconnect(this);
    socket->deleteLater();
    if (!payload.isEmpty()) {
        emit payloadReceived(payload);
    }
}
