#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

// The local service for a benchmark: started on a free loopback port with a state folder of
// its own and one-round password digests (the service's digest would hide the client's own
// cost), stopped when this goes.
class BenchLocalService {
public:
    ~BenchLocalService() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    bool start() {
        m_process.setProgram(QCoreApplication::applicationDirPath() + "/mirvo-local-service");
        m_process.setArguments(
            {"--port", "0", "--state", m_state.path(), "--exit-with-parent", "--cheap-digest"});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
            return false;
        }
        m_host = "127.0.0.1:" + QString::fromUtf8(m_process.readLine()).trimmed();
        return true;
    }

    QString host() const { return m_host; }

    // A call on the control endpoint ("op=add-user&..."); true when the service took it.
    bool control(const QByteArray& body) {
        QNetworkRequest request(QUrl(QString("http://%1/control").arg(m_host)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = m_network.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const bool ok = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
        reply->deleteLater();
        return ok;
    }

    // Both endpoints of the client point at this service.
    void pointClientAtIt() const {
        SettingsManager::writeValue(m_host, SettingsKeys::MirvoDefaultHost);
        SettingsManager::writeValue(m_host, SettingsKeys::MirvoOptionsHost);
        RequestManager::initHosts();
    }

private:
    QTemporaryDir m_state;
    QProcess m_process;
    QNetworkAccessManager m_network;
    QString m_host;
};
