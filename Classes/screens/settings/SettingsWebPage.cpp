/*
 * Loads one address in a web view and shows progress in the navigation title. loadAddress() sets
 * the spinner, arms the delay and starts the request; success and failure both end in
 * stopLoading(), whose m_finished flag keeps a delay still pending from starting the spinner.
 */
#include "screens/settings/SettingsWebPage.h"

#include <QVBoxLayout>

#include "managers/AlertManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Timers.h"
#include "platform/ui/ViewTag.h"
#include "platform/ui/WebView.h"

MIRVO_REGISTER_SCREEN("WizardBrowser", SettingsWebPage)

SettingsWebPage::SettingsWebPage(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void SettingsWebPage::loadView() {
    auto* root = new QWidget;
    root->setObjectName("webPage");
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    m_webView = WebView::create(root);
    m_webView->setObjectName("webView");
    ViewTag::set(m_webView, kWebViewTag);
    layout->addWidget(m_webView);
    setView(root);
}

// Calling view() first gets the view loaded, so that loadView() has set m_webView; loadAddress()
// relies on this before it uses the member directly.
WebView* SettingsWebPage::webView() {
    view();
    return m_webView;
}

void SettingsWebPage::loadAddress(const QUrl& address) {
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
    spinner->setObjectName("loading");
    m_loading = spinner;
    navigationItem()->setTitleView(spinner);
    m_finished = false;
    // A page that ends loading within 400 ms never sets the spinner turning.
    Timers::singleShot(kSpinnerDelayMs, this, [this]() {
        if (!m_finished && m_loading != nullptr) {
            m_loading->startAnimating();
        }
    });
    webView()->setDelegate(this);
    m_webView->loadRequest(address);
}

void SettingsWebPage::stopLoading() {
    m_finished = true;
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    navigationItem()->setTitleView(nullptr);
}

void SettingsWebPage::webViewDidFinishLoad(WebView*) {
    stopLoading();
}

void SettingsWebPage::didFailLoad(WebView*) {
    stopLoading();
    // The loading state is cleared in either case, but a user who has already left gets no alert
    // about this page.
    if (!hasLeftNavigationStack()) {
        AlertManager::showWarningAlertWithText(qtTrId("PageNotLoaded"), nullptr);
    }
}
