/*
 * Checks the scheme of an address against a fixed list before it reaches the sink or the desktop;
 * what is refused is logged and gives false.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>

#include "platform/Log.h"

namespace {
UrlOpener::Sink& sink() {
    static UrlOpener::Sink current;
    return current;
}
}  // namespace

bool UrlOpener::canOpenURL(const QUrl& url) {
    static const QStringList schemes = {"http", "https", "mailto", "tel", "sms"};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

bool UrlOpener::openURL(const QUrl& url) {
    if (!canOpenURL(url)) {
        Log::line(QString("Not opened: the address %1 is not a web, mail or telephone address")
                      .arg(url.toDisplayString()));
        return false;
    }
    // Comes after the scheme check, so a sink sees the same addresses the desktop would.
    if (sink()) {
        sink()(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setSink(Sink newSink) {
    sink() = std::move(newSink);
}
