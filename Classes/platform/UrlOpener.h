#pragma once

#include <QUrl>

#include <functional>

// Opens web, mail and telephone addresses with the desktop's handlers. Other schemes (files,
// scripts, the program's own) are refused: the addresses come from message texts.
class UrlOpener {
public:
    using Sink = std::function<void(const QUrl& url)>;

    static bool canOpenURL(const QUrl& url);
    static bool openURL(const QUrl& url);
    // For tests: opened addresses go to the sink; empty restores the desktop.
    static void setSink(Sink sink);
};
