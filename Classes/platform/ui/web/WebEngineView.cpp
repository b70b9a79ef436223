#include "platform/ui/web/WebEngineView.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/ui/web/BrowserPolicy.h"
#include "platform/ui/web/WebEnginePage.h"

WebEngineView::WebEngineView(QWidget* parent) : WebView(parent) {
    // A profile without a storage name is off the record: history, cache and cookies stay in
    // memory and go with it.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* page = new WebEnginePage(m_profile, this);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    m_view = new QWebEngineView(this);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(page, &QWebEnginePage::loadFinished, this, &WebEngineView::loadEnded);
}

WebEngineView::~WebEngineView() {
    // The page must go before its profile.
    delete m_view;
    m_view = nullptr;
}

void WebEngineView::install() {
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
}

bool WebEngineView::prepareEnvironment() {
    if (geteuid() != 0) {
        return false;
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}

void WebEngineView::loadRequest(const QUrl& url) {
    setRequestedUrl(url);
    if (!BrowserPolicy::isAllowedAddress(url)) {
        Log::line("The browser page refused an address that is neither https nor on this machine");
        QMetaObject::invokeMethod(
            this, [this]() { reportFailed(); }, Qt::QueuedConnection);
        return;
    }
    m_home = url;
    static_cast<WebEnginePage*>(m_view->page())->setHome(url);
    m_loading = true;
    m_view->load(url);
}

void WebEngineView::loadEnded(bool ok) {
    if (!m_loading) {
        return;
    }
    m_loading = false;
    if (ok) {
        reportFinished();
    } else {
        reportFailed();
    }
}
