#include "service/RequestManager.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include "MirvoBuildConfig.h"
#include "platform/Log.h"
#include "service/NetworkTransport.h"
#include "service/Request.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
const char kEndpointPath[] = "/b.php";
const char kTestPath[] = "/nj/device_token.php";

struct State {
    int counter = 1;
    QString mainEndpoint = RequestManager::endpointUrl(MIRVO_MAIN_HOST, kEndpointPath);
    QString optionalEndpoint = RequestManager::endpointUrl(MIRVO_OPTIONS_HOST, kEndpointPath);
    std::shared_ptr<Transport> transport;
};

State& state() {
    static State current;
    return current;
}

Transport& transport() {
    State& current = state();
    if (!current.transport) {
        current.transport = std::make_shared<NetworkTransport>();
    }
    return *current.transport;
}

// The host part of "host", "host:port" or "[v6]:port".
QString hostPart(const QString& hostAndPort) {
    if (hostAndPort.startsWith('[')) {
        return hostAndPort.mid(1, hostAndPort.indexOf(']') - 1);
    }
    if (hostAndPort.count(':') == 1) {
        return hostAndPort.section(':', 0, 0);
    }
    return hostAndPort;
}

bool isLoopback(const QString& host) {
    if (host.compare("localhost", Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void replaceEndpoint(const char* key, QString& endpoint) {
    const QString host = SettingsManager::readValueForKey(key);
    if (host.isNull()) {
        return;
    }
    if (!RequestManager::isAcceptableHost(host)) {
        Log::line(QString("Refused the host of %1: not a host name or address").arg(key));
        return;
    }
    endpoint = RequestManager::endpointUrl(host, kEndpointPath);
}
}  // namespace

void RequestManager::initHosts() {
    replaceEndpoint(SettingsKeys::MirvoDefaultHost, state().mainEndpoint);
    replaceEndpoint(SettingsKeys::MirvoOptionsHost, state().optionalEndpoint);
}

bool RequestManager::isAcceptableHost(const QString& host) {
    static const QRegularExpression pattern("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$");
    return pattern.match(host).hasMatch();
}

QString RequestManager::endpointUrl(const QString& host, const QString& path) {
    const QString scheme = isLoopback(hostPart(host)) ? "http" : "https";
    return QString("%1://%2%3").arg(scheme, host, path);
}

QString RequestManager::mainEndpoint() {
    return state().mainEndpoint;
}

QString RequestManager::optionalEndpoint() {
    return state().optionalEndpoint;
}

QString RequestManager::testEndpoint() {
    return endpointUrl(MIRVO_TEST_HOST, kTestPath);
}

QUrl RequestManager::pageUrl(const QString& path) {
    // Only a path: a scheme, a host ("//host") or a query would point the page elsewhere.
    static const QRegularExpression plainPath("^/[A-Za-z0-9._~/-]*$");
    if (!plainPath.match(path).hasMatch() || path.startsWith("//") || path.contains("..")) {
        return QUrl();
    }
    QUrl url(state().mainEndpoint);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void RequestManager::sendRequest(const std::shared_ptr<Request>& request) {
    send(request, state().mainEndpoint, "Request to server (%1): %2");
}

void RequestManager::sendOptionalRequest(const std::shared_ptr<Request>& request) {
    send(request, state().optionalEndpoint, "Optional request to server (%1): %2");
}

void RequestManager::sendTestRequest(const std::shared_ptr<Request>& request) {
    send(request, testEndpoint(), QString());
}

void RequestManager::send(const std::shared_ptr<Request>& request, const QString& endpoint,
                          const QString& logFormat) {
    if (!request) {
        return;
    }
    State& current = state();
    Field reqID = request->reqID();
    reqID.setValue(QString::number(current.counter));
    request->setReqID(reqID);
    current.counter = (current.counter + 1) % 256;

    if (!logFormat.isEmpty()) {
        Log::line(logFormat.arg(endpoint, request->loggedPostString()));
    }
    transport().post(QUrl(endpoint), request->postString().toUtf8(), request);
}

void RequestManager::setTransport(std::shared_ptr<Transport> transport) {
    state().transport = std::move(transport);
}

void RequestManager::reset() {
    State& current = state();
    current.counter = 1;
    current.mainEndpoint = endpointUrl(MIRVO_MAIN_HOST, kEndpointPath);
    current.optionalEndpoint = endpointUrl(MIRVO_OPTIONS_HOST, kEndpointPath);
}
