/*
 * Shortens form text for the log in two passes: first each long Base64 value, then the joined text
 * as a whole. The order matters, since a picture cut to its first characters leaves room for the
 * fields after it.
 */
#include "service/LoggedText.h"

#include <QStringList>

namespace {
bool isBase64Character(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'/' || c == u'=';
}

// Base64 characters as they travel in a form: "+", "/" and "=" may come escaped.
bool isBase64(QStringView value) {
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (isBase64Character(value[i])) {
            continue;
        }
        // Near the end mid() returns fewer than three characters, so a cut-off escape such as "%2"
        // matches none of the three.
        const QStringView escape = value.mid(i, 3);
        if (escape.compare(u"%2B", Qt::CaseInsensitive) != 0 &&
            escape.compare(u"%2F", Qt::CaseInsensitive) != 0 &&
            escape.compare(u"%3D", Qt::CaseInsensitive) != 0) {
            return false;
        }
        // The loop's own increment steps over the third character.
        i += 2;
    }
    return true;
}
}  // namespace

QString LoggedText::shortened(const QString& formText) {
    QStringList parts = formText.split('&');
    for (QString& part : parts) {
        const qsizetype equals = part.indexOf('=');
        if (equals < 0) {
            continue;
        }
        const QString value = part.mid(equals + 1);
        if (value.size() >= kLongValue && isBase64(value)) {
            // One arg call with three arguments fills the places in a single pass; chained calls
            // would take the "%2" of a "%2F" in the value for a placeholder.
            part =
                QString("%1=%2... (%3 characters)")
                    .arg(part.left(equals), value.left(kValueHead), QString::number(value.size()));
        }
    }
    QString text = parts.join('&');
    // The note is added after the cut, so the result can run past kMaxLength by the note's length.
    if (text.size() > kMaxLength) {
        const qsizetype whole = text.size();
        qsizetype cut = kMaxLength;
        // Never half a surrogate pair.
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text = QString("%1... (%2 characters in all)").arg(text.left(cut), QString::number(whole));
    }
    return text;
}
