#pragma once

#include <QPointer>
#include <QUrl>

#include "platform/ui/ViewController.h"
#include "platform/ui/WebViewDelegate.h"

#include "platform/ui/ActivityIndicator.h"
class WebView;

// The in-app browser page of the settings tab (the buy-credit page): a web view (tag 118) under
// a large white spinner that starts 0.4 s after the page is asked for and goes when it has
// loaded. The address is never logged nor shown.
class SettingsWebPage : public ViewController, public WebViewDelegate {
    Q_OBJECT
public:
    static constexpr int kWebViewTag = 118;
    static constexpr int kSpinnerDelayMs = 400;

    explicit SettingsWebPage(const QString& nibName = QStringLiteral("WizardBrowser"),
                             QObject* parent = nullptr);

    WebView* webView();
    ActivityIndicator* loading() const { return m_loading; }
    void loadAddress(const QUrl& address);

    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoad(WebView* webView) override;

protected:
    void loadView() override;

private:
    void stopLoading();

    QPointer<WebView> m_webView;
    QPointer<ActivityIndicator> m_loading;
    bool m_finished = false;
};
