/*
 * Checks how pictures are turned into Base64 text and back, how they are fitted into a box and how
 * a picked file is read. The images are made in memory with one flat colour and encoded as PNG or
 * JPEG, so no picture fixtures are needed. Text from outside has a size limit that a file picked
 * by the user does not have, and the tests keep these two paths apart.
 */
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "managers/MirvoPictureManager.h"
#include "model/NSDataAdditions.h"
#include "support/TestSupport.h"

namespace {
QImage filled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    return image;
}

// The buffer writes straight into bytes. The result of save is not checked, so a format that Qt
// cannot write shows up as an empty or partial array.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
}  // namespace

TEST(MirvoPictureManagerTest, PicturesRoundTripThroughBase64) {
    const QImage image = filled(12, 7);
    const QString text = MirvoPictureManager::imageToBase64(image);
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(
        NSDataAdditions::hasPrefix(NSDataAdditions::dataWithBase64EncodedString(text), "\x89PNG"));
    const QImage back = MirvoPictureManager::base64ToImage(text);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(12, 7));
    // An exact colour can be expected because PNG is lossless; for the JPEG below only the size is
    // compared.
    EXPECT_EQ(back.pixelColor(3, 3), QColor(200, 30, 40));
    // JPEG from the service decodes too.
    const QString jpeg = NSDataAdditions::base64Encoding(encoded(image, "JPEG"));
    EXPECT_EQ(MirvoPictureManager::base64ToImage(jpeg).size(), QSize(12, 7));
}

TEST(MirvoPictureManagerTest, NothingAndBrokenDataGiveNoPicture) {
    EXPECT_EQ(MirvoPictureManager::imageToBase64(QImage()), "");
    EXPECT_TRUE(MirvoPictureManager::base64ToImage("").isNull());
    // Valid Base64 for "abc": the text decodes, but the bytes are no image.
    EXPECT_TRUE(MirvoPictureManager::base64ToImage("YWJj").isNull());
    QByteArray png = encoded(filled(40, 40), "PNG");
    // A third of the file keeps the header with its size but not all the pixels, so a half-read
    // picture must be refused as well.
    png.truncate(png.size() / 3);
    EXPECT_TRUE(MirvoPictureManager::base64ToImage(NSDataAdditions::base64Encoding(png)).isNull());
}

TEST(MirvoPictureManagerTest, PicturesFromOutsideBeyondTheLimitsDecodeToNone) {
    // Small files that claim huge pixel sizes: refused before the pixels are allocated.
    const QImage wide = filled(4097, 1);
    EXPECT_TRUE(
        MirvoPictureManager::base64ToImage(NSDataAdditions::base64Encoding(encoded(wide, "PNG")))
            .isNull());
    // The longest side still accepted, one pixel less than the refused 4097.
    const QImage edge = filled(4096, 2);
    EXPECT_FALSE(
        MirvoPictureManager::base64ToImage(NSDataAdditions::base64Encoding(encoded(edge, "PNG")))
            .isNull());
}

// The smaller of the two ratios sets the scale when proportions are kept. 333x1000 in 100x100
// scales by 0.1 to 33x100; 1000x3 in 320x320 scales by 0.32, and 0.96 rounds to 1. Without
// proportions the box itself is the result, even for a smaller image. An empty expected value is
// QSize(), which is -1 by -1 and not 0x0.
TEST(MirvoPictureManagerTest, ScalesIntoTheBox) {
    struct Case {
        QSize image;
        QSize box;
        bool proportions;
        QSize expected;
    } cases[] = {
        {{640, 480}, {320, 320}, true, {320, 240}},
        {{100, 50}, {320, 320}, true, {100, 50}},  // never enlarged
        {{480, 640}, {320, 320}, true, {240, 320}},
        {{640, 480}, {320, 320}, false, {320, 320}},
        {{100, 50}, {320, 320}, false, {320, 320}},
        {{1000, 3}, {320, 320}, true, {320, 1}},  // rounds, at least one pixel
        {{333, 1000}, {100, 100}, true, {33, 100}},
        {{0, 480}, {320, 320}, true, {}},  // no pixels: no picture, no division
        {{640, 0}, {320, 320}, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MirvoPictureManager::scaledSize(c.image, c.box, c.proportions), c.expected)
            << c.image.width() << "x" << c.image.height();
        // An image without pixels cannot be filled, so these cases test the size calculation only.
        if (!c.image.isEmpty()) {
            const QImage scaled = MirvoPictureManager::resizeImage(
                filled(c.image.width(), c.image.height()), c.box, c.proportions);
            EXPECT_EQ(scaled.size(), c.expected);
        }
    }
    EXPECT_TRUE(MirvoPictureManager::resizeImage(QImage(), {320, 320}, true).isNull());
}

TEST(MirvoPictureManagerTest, APickedLargePhotoIsReadScaledNotRefused) {
    QTemporaryDir folder;
    const QString path = folder.path() + "/photo.jpg";
    // Both sides are over the 4096 that base64ToImage accepts. The picked file must still load,
    // scaled by 320/6000 to 320x240.
    ASSERT_TRUE(filled(6000, 4500).save(path, "JPEG"));
    const QImage picked = MirvoPictureManager::readPickedImage(path, {320, 320});
    EXPECT_EQ(picked.size(), QSize(320, 240));
    EXPECT_TRUE(
        MirvoPictureManager::readPickedImage(folder.path() + "/none.jpg", {320, 320}).isNull());
}
