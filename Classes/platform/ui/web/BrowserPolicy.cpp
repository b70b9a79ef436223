/*
 * Sorts an address into opening here, opening outside or refusal, by its scheme and by whether its
 * host and port match the home page's.
 */
#include "platform/ui/web/BrowserPolicy.h"

#include <QHostAddress>

namespace {
bool isLoopback(const QString& host) {
    if (host.compare("localhost", Qt::CaseInsensitive) == 0) {
        return true;
    }
    // A name that is not a numeric address leaves this null; no lookup is made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
}  // namespace

bool BrowserPolicy::isAllowedAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) {
        return false;
    }
    if (url.scheme() == "https") {
        return true;
    }
    return url.scheme() == "http" && isLoopback(url.host());
}

BrowserPolicy::Decision BrowserPolicy::decide(const QUrl& home, const QUrl& url) {
    // A missing port reads as -1, so the same host with 443 written out counts as another site.
    const bool sameSite =
        url.host().compare(home.host(), Qt::CaseInsensitive) == 0 && url.port(-1) == home.port(-1);
    if (sameSite && isAllowedAddress(url)) {
        return OpenHere;
    }
    if (url.scheme() == "https" || url.scheme() == "http") {
        return OpenOutside;
    }
    return Refuse;
}
