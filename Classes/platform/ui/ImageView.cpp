/*
 * Paints a pixmap over the widget's whole area and loads named pixmaps through a cache that lasts
 * as long as the program.
 */
#include "platform/ui/ImageView.h"

#include <QHash>
#include <QPainter>

#include "platform/Folders.h"
#include "platform/Log.h"

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to whatever lies beneath the image.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ImageView::ImageView(const QPixmap& image, QWidget* parent) : ImageView(parent) {
    setImage(image);
    resize(image.size());
}

QPixmap ImageView::imageNamed(const QString& name) {
    static QHash<QString, QPixmap> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd()) {
        return found.value();
    }
    QPixmap image;
    // Names are the program's own; anything with a path in it is not one of them.
    if (!name.contains('/') && !name.contains("..")) {
        image.load(Folders::bundleResourcesPath() + "/" + name);
    }
    if (image.isNull()) {
        Log::line(QString("No image \"%1\" in the bundle").arg(name));
    }
    // Failures are kept too: a missing name is logged once and later calls return the null pixmap
    // without trying the disk again.
    loaded.insert(name, image);
    return image;
}

void ImageView::setImage(const QPixmap& image) {
    m_image = image;
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Both sides are scaled to fit, so a frame of other proportions distorts the image.
    painter.drawPixmap(rect(), m_image);
}
