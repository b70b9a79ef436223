#include "support/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace TestSupport {
QString saveScreenshot(QWidget* widget, const QString& name) {
    if (widget == nullptr) {
        return QString();
    }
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
