#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The query of a URL of the "mirvo" scheme, as names and values. Only the query is looked at;
// it is split at "&" and "=" before any unescaping, so an escaped "&" stays in its value.
class MirvoUrlQuery {
public:
    // URLs longer than this are refused whole.
    static constexpr int kMaxLength = 64 * 1024;

    // Null when a part is not exactly "name=value", a piece is not valid percent-encoded UTF-8,
    // or the URL is too long; why goes into *reason. No query gives an empty table. A later
    // name replaces an earlier one. "+" stays "+".
    static std::optional<QHash<QString, QString>> parse(const QString& url,
                                                        QString* reason = nullptr);

    // Percent-unescapes a piece as UTF-8; null when an escape is broken or the bytes are not
    // UTF-8.
    static std::optional<QString> unescape(const QString& piece);
};
