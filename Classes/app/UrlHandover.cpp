#include "app/UrlHandover.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include "app/MirvoUrlQuery.h"
#include "platform/Folders.h"
#include "platform/Log.h"

namespace {
constexpr int kWaitMs = 2000;
}

UrlHandover::UrlHandover(QObject* parent) : QObject(parent) {}

UrlHandover::~UrlHandover() = default;

QString UrlHandover::socketName() {
    const QByteArray folder = Folders::documentsPath().toUtf8();
    const QString name =
        "url-" + QString::fromLatin1(
                     QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    // In the user's own runtime folder, where no other user can put a socket first.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir(runtime).mkpath("mirvo")) {
        return "mirvo-" + name;
    }
    const QString own = runtime + "/mirvo";
    QFile::setPermissions(own,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own + "/" + name;
}

bool UrlHandover::handToRunningClient(const QString& url) {
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(kWaitMs)) {
        return false;
    }
    // Only this short-lived second start waits here; the running client never blocks.
    socket.write(url.left(MirvoUrlQuery::kMaxLength + 1).toUtf8());
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(kWaitMs);
    }
    return true;
}

bool UrlHandover::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketName())) {
        // A socket left by a client that crashed: nobody answers on it.
        QLocalServer::removeServer(socketName());
        if (!m_server->listen(socketName())) {
            Log::line(QString("URL hand-over not available: %1").arg(m_server->errorString()));
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &UrlHandover::accept);
    return true;
}

void UrlHandover::accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto* received = new QByteArray;
        connect(socket, &QLocalSocket::readyRead, this, [socket, received]() {
            received->append(socket->readAll());
            if (received->size() > MirvoUrlQuery::kMaxLength * 4) {
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, received]() {
            received->append(socket->readAll());
            const QString url = QString::fromUtf8(*received);
            delete received;
            socket->deleteLater();
            if (url.size() > MirvoUrlQuery::kMaxLength) {
                Log::line("URL not opened: it is too long");
                return;
            }
            if (!url.isEmpty()) {
                emit urlReceived(url);
            }
        });
    }
}
