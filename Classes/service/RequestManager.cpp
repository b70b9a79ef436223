/*
 * Numbers requests and posts them over one shared transport, to endpoint URLs built from the
 * built-in hosts or from hosts kept in the settings. The calls share a single state made at first
 * use: the counter, two endpoints and the transport. A send reads its endpoint at that moment, so
 * initHosts has to run before the first send for stored hosts to count. The three send methods
 * differ in endpoint and log text, then follow one path: number, withheld check, log, post.
 */
#include "service/RequestManager.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <algorithm>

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

// The state is built on the first call, not at program start. Its initialisers call endpointUrl,
// which must therefore not use state() itself.
State& state() {
    static State current;
    return current;
}

Transport& transport() {
    State& current = state();
    // Checked at each use, so after setTransport with an empty pointer the next post makes a new
    // NetworkTransport.
    if (!current.transport) {
        current.transport = std::make_shared<NetworkTransport>();
    }
    return *current.transport;
}

// The host part of "host", "host:port" or "[v6]:port".
QString hostPart(const QString& hostAndPort) {
    // "[::1]:8080" gives "::1". A bare "::1" has more than one colon, so it passes both tests and
    // comes back whole.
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
    // Parses address literals without any name lookup: a name other than "localhost" gives a null
    // address and counts as remote.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void replaceEndpoint(const char* key, QString& endpoint, const char* builtInHost) {
    const QString host = SettingsManager::readValueForKey(key);
    // A null value keeps the current endpoint. An empty but non-null one goes on to the check,
    // fails it and brings back the built-in host, even if an earlier call had replaced it.
    if (host.isNull()) {
        return;
    }
    if (!RequestManager::isAcceptableHost(host)) {
        // Never left cut off from the service: an unusable stored host gives way to the
        // built-in one.
        Log::line(QString("Refused the host of %1: not a host name or address; the built-in "
                          "host is used")
                      .arg(key));
        endpoint = RequestManager::endpointUrl(builtInHost, kEndpointPath);
        return;
    }
    endpoint = RequestManager::endpointUrl(host, kEndpointPath);
}

// Letters and digits, with "-" only inside a label; at most 63 characters.
bool isLabel(const QString& label) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?"));
    return pattern.match(label).hasMatch();
}

bool isHostName(const QString& host) {
    if (host.isEmpty() || host.size() > 253) {
        return false;
    }
    // split keeps empty parts, so "a..b" and a trailing dot yield an empty label, which isLabel
    // refuses.
    const QStringList labels = host.split('.');
    bool allDigits = true;
    for (const QString& label : labels) {
        if (!isLabel(label)) {
            return false;
        }
        allDigits = allDigits &&
                    std::all_of(label.begin(), label.end(), [](QChar c) { return c.isDigit(); });
    }
    // Digits only is an IPv4 address, and must be a whole one.
    if (allDigits) {
        static const QRegularExpression ipv4(
            QRegularExpression::anchoredPattern("[0-9]{1,3}(\\.[0-9]{1,3}){3}"));
        return ipv4.match(host).hasMatch() &&
               QHostAddress(host).protocol() == QAbstractSocket::IPv4Protocol;
    }
    return true;
}

bool isPort(const QString& port) {
    // Five digits at most keep the value within int; the range test then drops 0 and, for example,
    // 70000. An empty port, as in "host:", fails the pattern.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]{1,5}"));
    if (!digits.match(port).hasMatch()) {
        return false;
    }
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}
}  // namespace

void RequestManager::initHosts() {
    replaceEndpoint(SettingsKeys::MirvoDefaultHost, state().mainEndpoint, MIRVO_MAIN_HOST);
    replaceEndpoint(SettingsKeys::MirvoOptionsHost, state().optionalEndpoint, MIRVO_OPTIONS_HOST);
}

bool RequestManager::isAcceptableHost(const QString& host) {
    // The split is at the first colon, so a second one lands in the port and fails there. A
    // bracketed IPv6 address fails as a name.
    const qsizetype colon = host.indexOf(':');
    const QString name = colon < 0 ? host : host.left(colon);
    if (!isHostName(name) || (colon >= 0 && !isPort(host.mid(colon + 1)))) {
        return false;
    }
    // What every later request goes to must be a URL that names this very host.
    const QUrl url(endpointUrl(host, kEndpointPath), QUrl::StrictMode);
    return url.isValid() && url.host().compare(name, Qt::CaseInsensitive) == 0 &&
           url.path() == kEndpointPath;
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
    // Built afresh from its own host, so neither stored hosts nor initHosts affect it.
    return endpointUrl(MIRVO_TEST_HOST, kTestPath);
}

QUrl RequestManager::pageUrl(const QString& path) {
    // Only a path: a scheme, a host ("//host") or a query would point the page elsewhere.
    static const QRegularExpression plainPath("^/[A-Za-z0-9._~/-]*$");
    if (!plainPath.match(path).hasMatch() || path.startsWith("//") || path.contains("..")) {
        return QUrl();
    }
    // Starting from the current main endpoint keeps its scheme, host and port, including a host
    // taken from the settings; the path is then replaced.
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
    // The empty format makes send skip the log line.
    send(request, testEndpoint(), QString());
}

void RequestManager::send(const std::shared_ptr<Request>& request, const QString& endpoint,
                          const QString& logFormat) {
    if (!request) {
        return;
    }
    State& current = state();
    Field reqID = request->reqID();
    // The field is copied, changed and set back, so it keeps its name while its value is replaced.
    reqID.setValue(QString::number(current.counter));
    request->setReqID(reqID);
    // Numbers run 1 to 255, then 0, then 1 again. A withheld request uses one up too, since this
    // comes before that check; a null request does not.
    current.counter = (current.counter + 1) % 256;

    if (!request->withheldReason().isEmpty()) {
        // Never an empty password in place of the stored one: the caller hears that it was
        // withheld, on the event loop as from the network.
        Log::line(QString("Request not sent: %1").arg(request->withheldReason()));
        // The lambda holds the shared pointer, so the request outlives the caller's own reference
        // until the callback has run. Deferring it lets send return before the delegate hears
        // anything.
        QTimer::singleShot(0, [request] { request->didWithhold(); });
        return;
    }
    if (!logFormat.isEmpty()) {
        // Both values go into one arg call on purpose. With chained calls, an escape such as "%20"
        // in the body could be taken for a place marker.
        Log::line(logFormat.arg(endpoint, request->loggedPostString()));
    }
    transport().post(QUrl(endpoint), request->postString().toUtf8(), request);
}

void RequestManager::setTransport(std::shared_ptr<Transport> transport) {
    state().transport = std::move(transport);
}

void RequestManager::reset() {
    // The transport is left alone, so a fake put in by a test survives the reset.
    State& current = state();
    current.counter = 1;
    current.mainEndpoint = endpointUrl(MIRVO_MAIN_HOST, kEndpointPath);
    current.optionalEndpoint = endpointUrl(MIRVO_OPTIONS_HOST, kEndpointPath);
}
