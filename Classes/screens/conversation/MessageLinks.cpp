/*
 * Finds web and mail addresses in plain text and turns that text into rich text around them. A
 * regular expression proposes candidates, which lose trailing punctuation and must then parse
 * strictly as an http, https or mailto address. html() walks the resulting list, which is in text
 * order and free of overlaps, and escapes the stretches in between.
 */
#include "screens/conversation/MessageLinks.h"

#include <QRegularExpression>

namespace {
// Closing punctuation at the end of an address belongs to the sentence around it.
constexpr char kTrailing[] = ".,;:!?)]}'\"";

QString escaped(const QString& text) {
    return text.toHtmlEscaped().replace('\n', "<br>");
}
}  // namespace

QList<MessageLinks::Link> MessageLinks::find(const QString& text) {
    static const QRegularExpression address(
        "(?<![\\w@.])(?:https?://|mailto:)[^\\s<>\"]+",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<Link> links;
    auto matches = address.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString candidate = match.captured();
        // Only the end is cut, so the match's start stays valid. A candidate ending in "x)." loses
        // the dot, then the bracket.
        while (!candidate.isEmpty() && QString(kTrailing).contains(candidate.back())) {
            candidate.chop(1);
        }
        const QUrl url(candidate, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        const bool web = (scheme == "http" || scheme == "https") && !url.host().isEmpty();
        const bool mail = scheme == "mailto" && url.path().contains('@');
        if (url.isValid() && (web || mail)) {
            // Both numbers count QString units, as mid() in html() expects.
            links.append({int(match.capturedStart()), int(candidate.size()), url});
        }
    }
    return links;
}

QString MessageLinks::html(const QString& text) {
    QString out = "<span style=\"white-space: pre-wrap\">";
    int at = 0;
    for (const Link& link : find(text)) {
        out += escaped(text.mid(at, link.start - at));
        out += QString("<a href=\"%1\">%2</a>")
                   .arg(link.url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                        escaped(text.mid(link.start, link.length)));
        at = link.start + link.length;
    }
    out += escaped(text.mid(at));
    out += "</span>";
    return out;
}
