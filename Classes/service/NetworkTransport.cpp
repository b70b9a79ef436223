#include "service/NetworkTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "service/Request.h"

namespace {
int& timeoutSetting() {
    static int milliseconds = NetworkTransport::kDefaultTransferTimeout;
    return milliseconds;
}

// An HTTP answer (whatever its status) is a reply to parse; anything below HTTP (refused,
// cut, timed out, a redirect refused) is a failed connection.
bool isAnsweredByServer(QNetworkReply* reply) {
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        return true;
    }
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        return false;
    }
    const bool content =
        error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError;
    const bool server =
        error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
    return content || server;
}
}  // namespace

QNetworkAccessManager* NetworkTransport::networkAccessManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return manager;
}

void NetworkTransport::setTransferTimeout(int milliseconds) {
    timeoutSetting() = milliseconds > 0 ? milliseconds : kDefaultTransferTimeout;
}

int NetworkTransport::transferTimeout() {
    return timeoutSetting();
}

void NetworkTransport::post(const QUrl& url, const QByteArray& body,
                            std::shared_ptr<Request> request) {
    QNetworkRequest networkRequest(url);
    networkRequest.setRawHeader("Keep-Alive", "close");
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                             "application/x-www-form-urlencoded");
    // A redirect to another host must never carry the body, with its password, along.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::SameOriginRedirectPolicy);
    networkRequest.setTransferTimeout(transferTimeout());

    QNetworkReply* reply = networkAccessManager()->post(networkRequest, body);
    // The lambdas hold the request until the reply is done with.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [request] { request->didReceiveResponse(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [request, reply] {
        request->didReceiveData(reply->readAll());
        if (request->replyTooLarge()) {
            // Not worth reading on: the abort ends it as a failed connection.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [request, reply] {
        reply->deleteLater();
        if (request->replyTooLarge()) {
            // Refused there, as a failed connection.
            request->connectionDidFinishLoading();
        } else if (isAnsweredByServer(reply)) {
            request->didReceiveData(reply->readAll());
            request->connectionDidFinishLoading();
        } else {
            request->didFailWithError(reply->errorString());
        }
    });
}
