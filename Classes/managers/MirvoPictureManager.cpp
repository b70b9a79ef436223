/*
 * Turns pictures into Base64 PNG text and back, and shrinks them into a box. Text is decoded
 * through readLimited, which bounds the size, while a picked file is scaled down as it is read.
 * scaledSize does the geometry for both resizeImage and readPickedImage. A null image reports
 * failure throughout.
 */
#include "managers/MirvoPictureManager.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/NSDataAdditions.h"

namespace {
QImage readLimited(QImageReader& reader) {
    reader.setAllocationLimit(MirvoPictureManager::kAllocationLimitMB);
    const QSize size = reader.size();
    // Refuses by the announced size before any pixels are decoded. Some formats announce none,
    // hence the second check after reading. At four bytes a pixel, 4096 x 4096 takes exactly the
    // 64 MB limit.
    if (size.isValid() && (size.width() > MirvoPictureManager::kMaxDecodedSide ||
                           size.height() > MirvoPictureManager::kMaxDecodedSide)) {
        return QImage();
    }
    QImage image = reader.read();
    if (image.width() > MirvoPictureManager::kMaxDecodedSide ||
        image.height() > MirvoPictureManager::kMaxDecodedSide) {
        return QImage();
    }
    return image;
}

int wholePixels(double value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}
}  // namespace

QString MirvoPictureManager::imageToBase64(const QImage& image) {
    if (image.isNull()) {
        return QString("");
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return NSDataAdditions::base64Encoding(png);
}

QImage MirvoPictureManager::base64ToImage(const QString& text) {
    QByteArray data = NSDataAdditions::dataWithBase64EncodedString(text);
    if (data.isEmpty()) {
        return QImage();
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readLimited(reader);
}

QSize MirvoPictureManager::scaledSize(const QSize& image, const QSize& box, bool keepProportions) {
    if (image.width() <= 0 || image.height() <= 0 || box.width() <= 0 || box.height() <= 0) {
        return QSize();
    }
    if (!keepProportions) {
        return box;
    }
    // The side that hits the box first decides, and std::min prevents enlarging. In a 320 x 320
    // box, 4000 x 3000 becomes 320 x 240, while 100 x 50 keeps its size.
    const double aspect = double(image.width()) / image.height();
    if (aspect > double(box.width()) / box.height()) {
        const double width = std::min(box.width(), image.width());
        return QSize(wholePixels(width), wholePixels(width / aspect));
    }
    const double height = std::min(box.height(), image.height());
    return QSize(wholePixels(height * aspect), wholePixels(height));
}

QImage MirvoPictureManager::resizeImage(const QImage& image, const QSize& box,
                                        bool keepProportions) {
    const QSize size = scaledSize(image.size(), box, keepProportions);
    if (size.isEmpty()) {
        return QImage();
    }
    // JPEG has no transparency, so clear areas are drawn over white.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), image);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    canvas.save(&buffer, "JPEG", 80);
    return QImage::fromData(jpeg, "JPEG");
}

QImage MirvoPictureManager::readPickedImage(const QString& path, const QSize& box) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // This size is the one before rotation, so a turned photo can still exceed the box: 4000 x
    // 3000 in 320 x 200 is read as 267 x 200, turns into 200 x 267, and resizeImage brings it to
    // 150 x 200.
    const QSize original = reader.size();
    const QSize target = scaledSize(original, box, true);
    if (target.isEmpty()) {
        return QImage();
    }
    reader.setScaledSize(target);
    const QImage image = reader.read();
    return image.isNull() ? QImage() : resizeImage(image, box, true);
}
