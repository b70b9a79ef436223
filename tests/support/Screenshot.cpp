#include "support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include "platform/ui/Animator.h"

namespace {
// Pictures show the English texts, not their keys.
void loadEnglishTexts() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    const QStringList tables = QDir(":/translations").entryList({"*_en.qm"});
    for (const QString& table : tables) {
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
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
}  // namespace TestSupport
