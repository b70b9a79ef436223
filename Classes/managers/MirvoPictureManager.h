#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures to and from the Base64 text of their PNG data, and scaling into a box.
class MirvoPictureManager {
public:
    // The one-line Base64 text of the image's PNG data; "" for a null image.
    static QString imageToBase64(const QImage& image);
    // Pictures from the service: a null image when the text is no image, or one too large to
    // decode safely (see the limits below).
    static QImage base64ToImage(const QString& text);
    // The size the image takes in the box: with proportions it fits inside and is never
    // enlarged; whole pixels, at least 1. An empty size for an image without pixels.
    static QSize scaledSize(const QSize& image, const QSize& box, bool keepProportions);
    // Draws the image at scaledSize and passes it through JPEG at quality 0.8.
    static QImage resizeImage(const QImage& image, const QSize& box, bool keepProportions);
    // A picture the user picked, read already scaled towards the box so that a large photo
    // is never refused for its size; then resized as above.
    static QImage readPickedImage(const QString& path, const QSize& box);

    static constexpr int kMaxDecodedSide = 4096;
    static constexpr int kAllocationLimitMB = 64;
};
