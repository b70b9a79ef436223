/*
 * Turns a percent-encoded Base64 field into an image, giving a null image unless the decoded bytes
 * begin with the PNG signature.
 */
#include "screens/messaging/CaptchaPicture.h"

#include <QByteArray>
#include <QUrl>

#include "managers/MirvoPictureManager.h"
#include "model/NSDataAdditions.h"

namespace {
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
}

QString CaptchaPicture::base64Text(const QString& field) {
    QString text = QUrl::fromPercentEncoding(field.toUtf8());
    // Base64 has no spaces, so one here was a plus sign: "ab cd" becomes "ab+cd".
    text.replace(QLatin1Char(' '), QLatin1Char('+'));
    return text;
}

QImage CaptchaPicture::imageFromField(const QString& field) {
    const QString text = base64Text(field);
    const QByteArray data = NSDataAdditions::dataWithBase64EncodedString(text);
    if (!NSDataAdditions::hasPrefix(data, kPngSignature)) {
        return QImage();
    }
    return MirvoPictureManager::base64ToImage(text);
}
