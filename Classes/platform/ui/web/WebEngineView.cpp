#include "platform/ui/web/WebEngineView.h"

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

#include "platform/Log.h"
#include "platform/ui/PhoneWindow.h"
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
    // The page must go before its profile: it is this view's child as the profile is, and
    // children would go in the order they were made, the profile first.
    QWebEnginePage* page = m_view->page();
    delete m_view;
    m_view = nullptr;
    delete page;
    delete m_profile;
    m_profile = nullptr;
}

void WebEngineView::install() {
    WebView::setMaker([](QWidget* parent) -> WebView* { return new WebEngineView(parent); });
    // The engine draws through a texture, for which the window needs a surface of another
    // kind: a window made without one is made again when the first page opens, and jumps. A
    // hidden texture-drawn part, there before the window is first shown, gives it that surface
    // from the start.
    PhoneWindow::setPreparation([](PhoneWindow* window) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            return;  // drawn without a GPU surface: nothing to make ready, nothing made again
        }
        auto* primer = new QOpenGLWidget(window);
        primer->setObjectName("webSurfacePrimer");
        primer->setAttribute(Qt::WA_TransparentForMouseEvents);
        primer->setFocusPolicy(Qt::NoFocus);
        primer->hide();
    });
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
