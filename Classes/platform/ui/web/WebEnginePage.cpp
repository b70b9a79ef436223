/*
 * Settles where a page's navigations go by asking BrowserPolicy about the target and the stored
 * home address: it loads here, goes to the desktop's browser, or is refused with a log line that
 * leaves the address out. A new window gets a throwaway page instead, which hands its first web
 * address outside and then goes away.
 */
#include "platform/ui/web/WebEnginePage.h"

#include "platform/Log.h"
#include "platform/UrlOpener.h"
#include "platform/ui/web/BrowserPolicy.h"

namespace {
// Stands for a new window only long enough to learn its address, which goes outside.
class OutsidePage : public QWebEnginePage {
public:
    OutsidePage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (url.scheme() == "https" || url.scheme() == "http") {
            UrlOpener::openURL(url);
        }
        // Deferred, because the engine is still inside a call on this object.
        deleteLater();
        return false;
    }
};
}  // namespace

WebEnginePage::WebEnginePage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool WebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    switch (BrowserPolicy::decide(m_home, url)) {
        case BrowserPolicy::OpenHere:
            return true;
        case BrowserPolicy::OpenOutside:
            // A frame embedded in the page is only blocked, so that content cannot start the
            // desktop's browser by itself.
            if (isMainFrame) {
                UrlOpener::openURL(url);
            }
            return false;
        case BrowserPolicy::Refuse:
            break;
    }
    Log::line("The browser page refused a link");
    return false;
}

QWebEnginePage* WebEnginePage::createWindow(WebWindowType) {
    return new OutsidePage(profile(), this);
}
