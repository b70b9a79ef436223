#pragma once

#include "service/Transport.h"

class QNetworkAccessManager;

// The transport over HTTP on the process's one QNetworkAccessManager. Every request carries
// "Keep-Alive: close", follows redirects only within the same origin and is given up after the
// transfer timeout, which then counts as a connection failure.
class NetworkTransport : public Transport {
public:
    static constexpr int kDefaultTransferTimeout = 60000;

    void post(const QUrl& url, const QByteArray& body, std::shared_ptr<Request> request) override;

    static QNetworkAccessManager* networkAccessManager();
    // Milliseconds without progress after which a transfer fails; 0 restores the default.
    static void setTransferTimeout(int milliseconds);
    static int transferTimeout();
};
