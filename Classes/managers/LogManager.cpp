/*
 * Redirects the process's standard error into a log file and posts that file's text to an
 * endpoint. initLog uploads first and redirects afterwards, so an upload it starts carries only
 * what was there before. Uploads go through a replaceable sender shared by the whole process, or
 * to the network when none is set.
 */
#include "managers/LogManager.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "MirvoBuildConfig.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "service/NetworkTransport.h"
#include "service/RequestManager.h"

namespace {
void postToNetwork(const QUrl& url, const QByteArray& body) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout(NetworkTransport::transferTimeout());
    // Redirects are followed only within the same origin, so the log text is not carried on to
    // another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply* reply = NetworkTransport::networkAccessManager()->post(request, body);
    // Qt leaves deleting the reply to the caller; nothing else here keeps the pointer, so it would
    // leak without this.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

LogManager::Sender& currentSender() {
    static LogManager::Sender sender;
    return sender;
}
}  // namespace

QString LogManager::logPath() {
    return Folders::documentsPath() + "/imirvo.log";
}

QUrl LogManager::logEndpoint() {
    // The same scheme rule as the service's endpoints: https unless the host is loopback.
    return QUrl(RequestManager::endpointUrl(MIRVO_LOG_HOST, "/log.php"));
}

void LogManager::initLog() {
    sendLog();
    const QString path = logPath();
    // Asked before the open below, which creates the file and would make the answer true every
    // time.
    const bool existed = QFile::exists(path);
    // The log holds message texts and numbers: only its owner reads it.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::line(QString("Cannot open the log file %1").arg(path));
        return;
    }
    // Text still buffered goes to the old target before the descriptor is switched. Afterwards
    // descriptor 2 keeps the file open by itself, so fd can be closed.
    std::fflush(stderr);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    if (!existed) {
        // The file made just above is already there, so a shipped one is never copied over it.
        QFile::copy(Folders::pathForResource("imirvo", "log"), path);
    }
}

void LogManager::sendLog() {
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (text.isEmpty()) {
        return;
    }
    // Escapes the characters that mean something in a form body: "a=b&c" becomes "a%3Db%26c".
    const QByteArray body = QUrl::toPercentEncoding(text);
    if (const Sender& sender = currentSender()) {
        sender(logEndpoint(), body);
    } else {
        postToNetwork(logEndpoint(), body);
    }
}

void LogManager::log(const QString& text) {}

// Hands back the sender it replaces, so a caller can put it back later.
LogManager::Sender LogManager::setSender(Sender sender) {
    Sender previous = std::move(currentSender());
    currentSender() = std::move(sender);
    return previous;
}
