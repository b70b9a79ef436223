/*
 * Draws small PNG images in memory, turns them into Base64 text and gives that text to
 * CaptchaPicture::imageFromField in the forms a reply may carry it. The first test expects the
 * picture back from four spellings of the same text; the second expects a null image for input
 * that holds no readable PNG.
 */
#include <QBuffer>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include "model/NSDataAdditions.h"
#include "screens/sending/CaptchaPicture.h"

namespace {
QByteArray pngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Base64 text that holds at least one "+" and ends in padding, as the parser's changes need.
QString base64WithPlus() {
    // The compressed bytes change with the width, so trying widths finds a text that has both
    // marks. The height stays at 9, which the reading test checks.
    for (int width = 10; width < 400; ++width) {
        const QString text = NSDataAdditions::base64Encoding(pngBytes(QSize(width, 9)));
        if (text.contains('+') && text.endsWith('=')) {
            return text;
        }
    }
    return QString();
}
}  // namespace

TEST(CaptchaPicture, ReadsTheFieldInEveryFormItArrivesIn) {
    const QString text = base64WithPlus();
    ASSERT_FALSE(text.isEmpty());
    const QString percentEncoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    ASSERT_TRUE(percentEncoded.contains("%2B"));
    QString blanks = text;
    blanks.replace('+', ' ');
    // Built from the blanks form, so this text has lost both its plus signs and its padding.
    QString unpadded = blanks;
    while (unpadded.endsWith('=')) {
        unpadded.chop(1);
    }

    for (const QString& field : {text, percentEncoded, blanks, unpadded}) {
        const QImage image = CaptchaPicture::imageFromField(field);
        EXPECT_FALSE(image.isNull()) << field.left(40).toStdString();
        EXPECT_EQ(image.height(), 9);
    }
}

TEST(CaptchaPicture, RefusesWhatIsNoPng) {
    QImage gif(8, 8, QImage::Format_RGB32);
    gif.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    gif.save(&buffer, "JPEG");

    // The last case is a real PNG cut to 30 Base64 characters, which is 22 bytes: the 8-byte
    // signature is whole, but the header chunk after it is not.
    const QString cases[] = {
        "",
        "not a picture",
        "\"/><script>alert(1)</script><img src=\"",
        NSDataAdditions::base64Encoding("\x89PNG\r\n\x1a\n then garbage"),
        NSDataAdditions::base64Encoding(jpeg),
        NSDataAdditions::base64Encoding(pngBytes(QSize(20, 20))).left(30),
    };
    for (const QString& field : cases) {
        EXPECT_TRUE(CaptchaPicture::imageFromField(field).isNull()) << field.toStdString();
    }
}
