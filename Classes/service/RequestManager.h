#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class Request;
class Transport;

// Numbers and posts requests to the service's endpoints: the main one, the second ("options")
// one and a test endpoint.
class RequestManager {
public:
    // Each of the settings "mirvo_default_host" and "mirvo_options_host" that is present and a
    // plain host (name or IPv4 address, optional ":port") replaces its endpoint; any other value
    // leaves the endpoint as it was.
    static void initHosts();

    static void sendRequest(const std::shared_ptr<Request>& request);
    static void sendOptionalRequest(const std::shared_ptr<Request>& request);
    static void sendTestRequest(const std::shared_ptr<Request>& request);

    static QString mainEndpoint();
    static QString optionalEndpoint();
    static QString testEndpoint();
    // A page of the service's site (the terms, the privacy terms): the path on the main
    // endpoint's origin. Null for anything but a plain absolute path ("/terms.html").
    static QUrl pageUrl(const QString& path);

    // A host name or IPv4 address of letters, digits, "-" and ".", with an optional ":port".
    static bool isAcceptableHost(const QString& host);
    // "https://HOST/path", or plain http for a loopback host.
    static QString endpointUrl(const QString& host, const QString& path);

    // Replaces the transport (tests put a fake in); an empty one restores the network.
    static void setTransport(std::shared_ptr<Transport> transport);
    // For tests: the counter back at 1 and the endpoints back at the built-in hosts.
    static void reset();

private:
    static void send(const std::shared_ptr<Request>& request, const QString& endpoint,
                     const QString& logFormat);
};
