#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

#include "platform/DelegateRef.h"
#include "platform/ui/WebViewDelegate.h"

// A page of the web inside a screen. The engine behind it is installed by the program (see
// setMaker); without one, a plain stand-in shows the address's host and reports each load as
// failed at once, so a waiting spinner still stops.
class WebView : public QWidget {
    Q_OBJECT
public:
    using Maker = std::function<WebView*(QWidget* parent)>;

    explicit WebView(QWidget* parent = nullptr);

    // Made by the installed engine.
    static WebView* create(QWidget* parent);
    // Empty restores the stand-in.
    static void setMaker(Maker maker);

    void setDelegate(WebViewDelegate* delegate) { m_delegate = delegate; }
    WebViewDelegate* delegate() const { return m_delegate.get(); }

    virtual void loadRequest(const QUrl& url) = 0;
    // The address last asked for.
    QUrl requestedUrl() const { return m_requested; }

protected:
    void setRequestedUrl(const QUrl& url) { m_requested = url; }
    void reportFinished();
    void reportFailed();

private:
    DelegateRef<WebViewDelegate> m_delegate;
    QUrl m_requested;
};
