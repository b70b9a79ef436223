/*
 * Brings the user interface to rest for tests and takes pictures of widgets. Both saveScreenshot
 * and settleUntilNoRequestIsOpen rely on settle to deliver queued events and pending deletions.
 */
#include "support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include "platform/ui/Animator.h"
#include "service/NetworkTransport.h"

namespace {
// Pictures show the English texts, not their keys.
void loadEnglishTexts() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Set before the loading, so the tables are tried once per process even if one fails to load.
    loaded = true;
    const QStringList tables = QDir(":/translations").entryList({"*_en.qm"});
    for (const QString& table : tables) {
        // Installing a translator does not hand over ownership; the application as parent keeps it
        // alive.
        auto* translator = new QTranslator(qApp);
        if (translator->load(":/translations/" + table)) {
            QApplication::installTranslator(translator);
        }
    }
}
}  // namespace

namespace TestSupport {
QString saveScreenshot(QWidget* widget, const QString& name) {
    if (widget == nullptr) {
        return QString();
    }
    loadEnglishTexts();
    Animator::finishAll();
    settle();
    const QString folder = QString(MIRVO_BINARY_DIR) + "/screenshots";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    if (!widget->grab().save(path, "PNG")) {
        return QString();
    }
    return path;
}

void settle() {
    // Handling one event may post others, so several rounds let such short chains run out.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        // Objects given to deleteLater are destroyed here, as processEvents alone may leave them
        // waiting.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool settleUntilNoRequestIsOpen(int timeoutMs) {
    // A reply is the network manager's child until it has been delivered and deleted.
    QNetworkAccessManager* network = NetworkTransport::networkAccessManager();
    return QTest::qWaitFor(
        [network] {
            settle();
            return network->findChildren<QNetworkReply*>().isEmpty();
        },
        timeoutMs);
}
}  // namespace TestSupport
