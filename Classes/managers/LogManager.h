#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

// The diagnostic log file: standard error can be sent to documents/imirvo.log, and the file's
// earlier content uploaded to the log endpoint. Nothing in the program uses it; the program
// logs to standard error.
class LogManager {
public:
    static QString logPath();
    // Uploads what the file holds, then appends standard error to it.
    static void initLog();
    // Posts the file's text, percent-escaped, as the whole body; the outcome is not looked at.
    // A missing or empty file sends nothing.
    static void sendLog();
    static void log(const QString& text);

    // "https://<host of the build>/log.php".
    static QUrl logEndpoint();

    // Where an upload goes; tests put a fake in. An empty sender restores the network.
    using Sender = std::function<void(const QUrl& url, const QByteArray& body)>;
    static Sender setSender(Sender sender);
};
