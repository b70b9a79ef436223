#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A page that keeps to its site: navigations elsewhere are refused here and web addresses are
// handed to the desktop's browser; new windows (target="_blank") are treated the same way.
class WebEnginePage : public QWebEnginePage {
    Q_OBJECT
public:
    WebEnginePage(QWebEngineProfile* profile, QObject* parent);

    void setHome(const QUrl& home) { m_home = home; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    // The console's lines name the page's address: they are not logged.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override {}

private:
    QUrl m_home;
};
