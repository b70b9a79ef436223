#include "app/UrlHandover.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include "app/MirvoUrlQuery.h"
#include "platform/Folders.h"
#include "platform/LocalInlet.h"
#include "platform/Log.h"

namespace {
constexpr int kWaitMs = 2000;
// A URL may hold kMaxLength UTF-16 units; in UTF-8 none takes more than three bytes.
constexpr int kMaxBytes = (MirvoUrlQuery::kMaxLength + 1) * 3;
}  // namespace

UrlHandover::UrlHandover(QObject* parent) : QObject(parent) {}

UrlHandover::~UrlHandover() = default;

QString UrlHandover::socketName() {
    const QByteArray folder = Folders::documentsPath().toUtf8();
    const QString name =
        "url-" + QString::fromLatin1(
                     QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    // The user's own runtime folder (Qt makes a private one when the session names none), where
    // no other user can put a socket first.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mirvo/" + name;
}

bool UrlHandover::handToRunningClient(const QString& url) {
    const QString path = socketName();
    QString error;
    if (!LocalInlet::privateFolder(QFileInfo(path).path(), &error)) {
        return false;  // whoever listens there may not be us; listen() reports the folder
    }
    QLocalSocket socket;
    socket.connectToServer(path);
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
    delete m_inlet;
    m_inlet = new LocalInlet("URL", kMaxBytes, this);
    QString error;
    if (!m_inlet->open(socketName(), &error)) {
        Log::line(QString("URL hand-over not available: %1").arg(error));
        return false;
    }
    connect(m_inlet, &LocalInlet::received, this, &UrlHandover::take);
    return true;
}

void UrlHandover::take(const QByteArray& bytes) {
    const QString url = QString::fromUtf8(bytes);
    if (url.size() > MirvoUrlQuery::kMaxLength) {
        Log::line("URL not opened: it is too long");
        return;
    }
    emit urlReceived(url);
}
