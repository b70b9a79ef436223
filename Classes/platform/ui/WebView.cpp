/*
 * Makes web views through an installed factory, or a StandInWebView when there is none, and passes
 * load results to the delegate. Without a delegate, a report does nothing.
 */
#include "platform/ui/WebView.h"

#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/Label.h"

namespace {
WebView::Maker& maker() {
    // Built on first use, so setMaker() works even while other statics are being initialised.
    static WebView::Maker installed;
    return installed;
}

// Without an engine: the host the page would come from, and a failed load.
class StandInWebView : public WebView {
public:
    explicit StandInWebView(QWidget* parent) : WebView(parent) {
        auto* layout = new QVBoxLayout(this);
        m_label = new Label(this);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        layout->addWidget(m_label);
    }
    void loadRequest(const QUrl& url) override {
        setRequestedUrl(url);
        m_label->setText(url.host());
        // Waits a turn so that loadRequest() has returned before the delegate hears; if the view
        // is deleted first, no report comes.
        QTimer::singleShot(0, this, [this] { reportFailed(); });
    }

private:
    Label* m_label = nullptr;
};
}  // namespace

WebView::WebView(QWidget* parent) : QWidget(parent) {}

WebView* WebView::create(QWidget* parent) {
    // An empty std::function tests false, and calling it would throw.
    if (maker()) {
        return maker()(parent);
    }
    return new StandInWebView(parent);
}

void WebView::setMaker(Maker made) {
    maker() = std::move(made);
}

void WebView::reportFinished() {
    if (WebViewDelegate* delegate = m_delegate.get()) {
        delegate->webViewDidFinishLoad(this);
    }
}

void WebView::reportFailed() {
    if (WebViewDelegate* delegate = m_delegate.get()) {
        delegate->didFailLoad(this);
    }
}
