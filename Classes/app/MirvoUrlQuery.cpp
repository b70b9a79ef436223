/*
 * Reads the names and values out of a URL's query. parse takes the text between the first "?" and
 * the "#" after it, splits it into parts, and runs both halves of a part through unescape; the
 * first bad part ends the work with a reason.
 */
#include "app/MirvoUrlQuery.h"

#include "model/PercentDecoding.h"

namespace {
void setReason(QString* reason, const QString& text) {
    if (reason != nullptr) {
        *reason = text;
    }
}
}  // namespace

std::optional<QString> MirvoUrlQuery::unescape(const QString& piece) {
    return percentDecoded(piece);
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
    // An empty string still splits into one empty part, which the size check would refuse, so
    // "mirvo:x?" has to return here.
    if (query.isEmpty()) {
        return values;
    }
    const QStringList parts = query.split('&');
    for (const QString& part : parts) {
        const QStringList pieces = part.split('=');
        // "text=" passes with an empty value; "text" gives one piece and "a=b=c" three, so both
        // are refused.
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
