/*
 * Turns the bytes of a value into text, giving some reading in every case and describing in
 * problem what did not fit. decode() picks the decoder by the charset's name, and sends an empty,
 * UTF-8 or unknown name to lenientUtf8(), which makes do with damaged or older text.
 */
#include "platform/VCardCharset.h"

#include <QStringDecoder>

namespace {
// What the decoder puts in place of bytes it cannot decode.
constexpr char16_t kReplacement = 0xFFFD;

// Whether the decoded text holds a character that only a valid multi-byte sequence gives.
bool hasDecodedMultiByte(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() != kReplacement) {
            return true;
        }
    }
    return false;
}
}  // namespace

QString VCardCharset::lenientUtf8(const QByteArray& bytes, QString& problem) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    // "Ren" followed by the single byte E9 decodes to "Ren" and U+FFFD, so nothing multi-byte is
    // found and the code below reads it as "René".
    if (hasDecodedMultiByte(text)) {
        // A stray byte inside UTF-8 text, as some phones write after a soft line break.
        problem = "bytes that are not UTF-8, left out";
        return text.remove(QChar(kReplacement));
    }
    problem = "not UTF-8, read as Windows-1252";
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? QString(windows(bytes)) : QString::fromLatin1(bytes);
}

QString VCardCharset::decode(const QByteArray& bytes, const QString& charset, QString& problem) {
    problem.clear();
    const QString name = charset.trimmed().toUpper();
    if (name.isEmpty() || name == "UTF-8" || name == "UTF8") {
        return lenientUtf8(bytes, problem);
    }
    if (name == "ISO-8859-1" || name == "LATIN1") {
        return QString::fromLatin1(bytes);
    }
    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid()) {
        const QString text = lenientUtf8(bytes, problem);
        // Wraps the finding of lenientUtf8(), which may itself have fallen back to Windows-1252,
        // so that call has to come first.
        problem = QString("the charset %1 is unknown, read as UTF-8%2")
                      .arg(charset, problem.isEmpty() ? QString() : " (" + problem + ")");
        return text;
    }
    const QString text = decoder(bytes);
    // Here the replacement characters stay in the text.
    if (decoder.hasError()) {
        problem = QString("bytes that are not %1").arg(charset);
    }
    return text;
}
