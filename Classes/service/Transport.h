#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>

class Request;

// Carries a request's body to an endpoint and reports the connection's events back to the
// request (didReceiveResponse, didReceiveData, connectionDidFinishLoading, didFailWithError)
// on the event loop. It keeps the request until the end or the failure has been reported.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void post(const QUrl& url, const QByteArray& body,
                      std::shared_ptr<Request> request) = 0;
};
