#pragma once

#include <QImage>
#include <QString>

// The captcha picture of a reply: its field i is the Base64 text of a PNG, which reaches us
// either percent-encoded or with its "+" turned into blanks and its "=" padding cut by the reply
// parser.
class CaptchaPicture {
public:
    // The picture, or a null image when the field is no PNG (or too large to decode safely).
    static QImage imageFromField(const QString& field);
    // The field's Base64 text: percent escapes decoded, blanks read as "+", padding restored.
    static QString base64Text(const QString& field);
};
