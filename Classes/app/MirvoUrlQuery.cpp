#include "app/MirvoUrlQuery.h"

#include <QStringDecoder>

namespace {
int hexValue(QChar c) {
    if (c >= '0' && c <= '9') {
        return c.unicode() - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c.unicode() - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c.unicode() - 'A' + 10;
    }
    return -1;
}

void setReason(QString* reason, const QString& text) {
    if (reason != nullptr) {
        *reason = text;
    }
}
}  // namespace

std::optional<QString> MirvoUrlQuery::unescape(const QString& piece) {
    QByteArray bytes;
    bytes.reserve(piece.size());
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c == '%') {
            const int high = i + 1 < piece.size() ? hexValue(piece.at(i + 1)) : -1;
            const int low = i + 2 < piece.size() ? hexValue(piece.at(i + 2)) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            bytes.append(char(high * 16 + low));
            i += 2;
        } else {
            bytes.append(QString(c).toUtf8());
        }
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

std::optional<QHash<QString, QString>> MirvoUrlQuery::parse(const QString& url, QString* reason) {
    if (url.size() > kMaxLength) {
        setReason(reason,
                  QString("the URL is longer than %1 characters").arg(QString::number(kMaxLength)));
        return std::nullopt;
    }
    QHash<QString, QString> values;
    const qsizetype mark = url.indexOf('?');
    if (mark < 0) {
        return values;
    }
    QString query = url.mid(mark + 1);
    const qsizetype fragment = query.indexOf('#');
    if (fragment >= 0) {
        query.truncate(fragment);
    }
    if (query.isEmpty()) {
        return values;
    }
    const QStringList parts = query.split('&');
    for (const QString& part : parts) {
        const QStringList pieces = part.split('=');
        if (pieces.size() != 2) {
            setReason(reason, QString("the part \"%1\" is not name=value").arg(part));
            return std::nullopt;
        }
        const std::optional<QString> name = unescape(pieces.at(0));
        const std::optional<QString> value = unescape(pieces.at(1));
        if (!name || !value) {
            setReason(reason,
                      QString("the part \"%1\" is not valid percent-encoded UTF-8").arg(part));
            return std::nullopt;
        }
        values.insert(*name, *value);
    }
    return values;
}
