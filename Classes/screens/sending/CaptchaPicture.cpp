#include "screens/sending/CaptchaPicture.h"

#include <QByteArray>
#include <QUrl>

#include "managers/MirvoPictureManager.h"
#include "model/NSDataAdditions.h"

namespace {
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
}

QString CaptchaPicture::base64Text(const QString& field) {
    QString text = QUrl::fromPercentEncoding(field.toUtf8());
    text.replace(QLatin1Char(' '), QLatin1Char('+'));
    // The reply parser drops what follows a second "=", so the padding may be gone; without it
    // the decoder would drop the last group and with it the end of the picture.
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('='))) {
        text.chop(1);
    }
    if (text.size() % 4 != 0) {
        text.append(QString(4 - text.size() % 4, QLatin1Char('=')));
    }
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
