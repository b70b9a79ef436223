/*
 * Replaces percent escapes by gathering raw bytes first and reading them as UTF-8 at the end,
 * since one character can span several escapes: "%C3%A9" is a single letter. Literal text joins
 * the same buffer in its UTF-8 form.
 */
#include "model/PercentDecoding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {
int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - '0';
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - 'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - 'A' + 10;
    }
    return -1;
}
}  // namespace

std::optional<QString> percentDecoded(const QString& text, PercentDecoding mode) {
    const bool strict = mode == PercentDecoding::Strict;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%') {
            // A whole run at once: a character outside the BMP is two UTF-16 units, and
            // either half alone has no UTF-8 form.
            qsizetype end = text.indexOf(u'%', i);
            if (end < 0) {
                end = text.size();
            }
            bytes.append(QStringView(text).mid(i, end - i).toUtf8());
            // The loop's own increment then lands on the "%" or on the end.
            i = end - 1;
            continue;
        }
        // A digit past the end counts as invalid, so "%4" is handled like "%zz".
        const int high = i + 1 < text.size() ? hexDigit(text.at(i + 1)) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text.at(i + 2)) : -1;
        if (high < 0 || low < 0) {
            if (strict) {
                return std::nullopt;
            }
            bytes.append('%');
            // Only the "%" is consumed, so what follows is read afresh: "%%41" becomes "%A".
            continue;
        }
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (strict && decoder.hasError()) {
        return std::nullopt;
    }
    return decoded;
}
