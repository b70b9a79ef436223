#pragma once

#include <QPointer>

#include "platform/ui/WebView.h"

class QWebEngineProfile;
class QWebEngineView;

// The in-app browser page on Qt WebEngine: an off-the-record profile (no history, no disk
// cache, no persistent cookies), no script bridge, and only the site it was opened on; links to
// other hosts open in the desktop's browser. Page addresses are never logged.
class WebEngineView : public WebView {
    Q_OBJECT
public:
    explicit WebEngineView(QWidget* parent = nullptr);
    ~WebEngineView() override;

    // Makes this the engine behind WebView::create.
    static void install();
    // Before the application object: as root the engine's sandbox cannot run, so it is turned
    // off then (and only then). Returns whether it was; the caller logs it.
    static bool prepareEnvironment();

    void loadRequest(const QUrl& url) override;
    QWebEngineView* engineView() const { return m_view; }

private:
    void loadEnded(bool ok);

    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
    QUrl m_home;
    bool m_loading = false;
};
