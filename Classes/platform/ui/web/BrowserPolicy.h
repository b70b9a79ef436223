#pragma once

#include <QUrl>

// Which addresses the in-app browser page opens itself: https, or plain http on a loopback
// host, and only on the host of the page it was asked for. Anything else that is a web address
// goes to the desktop's browser; the rest is refused.
class BrowserPolicy {
public:
    enum Decision { OpenHere, OpenOutside, Refuse };

    static bool isAllowedAddress(const QUrl& url);
    // A navigation from a page of home (the address first asked for) to url.
    static Decision decide(const QUrl& home, const QUrl& url);
};
