#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Web and mail addresses in a message's plain text, found by our own pass: http, https and
// mailto only. Everything else of the text stays plain text.
class MessageLinks {
public:
    struct Link {
        int start = 0;
        int length = 0;
        QUrl url;
        bool operator==(const Link& other) const = default;
    };

    static QList<Link> find(const QString& text);
    // The text as rich text in which only the addresses are links; every other character is
    // escaped, line breaks and blanks are kept.
    static QString html(const QString& text);
};
