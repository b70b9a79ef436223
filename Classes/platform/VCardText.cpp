/*
 * Takes vCard lines and values apart and puts escaped text back together, with static functions
 * that share no state. A content line is cut at valueColon(), and what precedes it goes to
 * splitHead(). For values the order matters: splitUnescaped() leaves the escapes in place, so it
 * has to run before unescape(), which would make an escaped separator look like a real one.
 */
#include "platform/VCardText.h"

QByteArray VCardText::withoutEol(const QByteArray& line) {
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    return text;
}

qsizetype VCardText::valueColon(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // With TEL;X="a:b":123 the colon at 8 is inside quotes, so the result is 11.
        if (line.at(i) == '"') {
            quoted = !quoted;
        } else if (line.at(i) == ':' && !quoted) {
            return i;
        }
    }
    // An unbalanced quote: the first colon, as a reader that knows no quotes takes it.
    return line.indexOf(':');
}

QList<QByteArray> VCardText::splitHead(const QByteArray& head) {
    QList<QByteArray> parts;
    QByteArray current;
    bool quoted = false;
    for (const char c : head) {
        if (c == '"') {
            quoted = !quoted;
        }
        // The quotes stay in the parts, and an empty head still gives one empty part.
        if (c == ';' && !quoted) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    return parts;
}

bool VCardText::isCardBoundary(const QByteArray& line) {
    const QByteArray text = line.trimmed().toUpper();
    return text == "BEGIN:VCARD" || text == "END:VCARD";
}

QString VCardText::telNumber(const QString& value) {
    if (!value.startsWith("tel:", Qt::CaseInsensitive)) {
        return value;
    }
    const QString uri = value.mid(4);
    // Without a semicolon indexOf() gives -1, and left(-1) keeps the whole string.
    return uri.left(uri.indexOf(u';')).trimmed();
}

QByteArray VCardText::decodeQuotedPrintable(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '=' && i + 2 < text.size()) {
            bool ok = false;
            const int value = text.mid(i + 1, 2).toInt(&ok, 16);
            // Two hex digits become one byte, so "=41" gives "A"; an "=" that starts no such pair
            // is copied as it is, including one at the very end.
            if (ok) {
                out.append(char(value));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

QStringList VCardText::splitUnescaped(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            // The pair is copied whole, so a\;b;c splits into a\;b and c, while an escaped
            // backslash does not protect the separator after it.
            current.append(text.at(i)).append(text.at(i + 1));
            ++i;
        } else if (text.at(i) == separator) {
            parts.append(current);
            current.clear();
        } else {
            current.append(text.at(i));
        }
    }
    parts.append(current);
    return parts;
}

QString VCardText::labelForTypes(const QStringList& types) {
    static const QList<QPair<QString, QString>> known = {
        {"CELL", "mobile"}, {"IPHONE", "iPhone"}, {"MAIN", "main"},  {"HOME", "home"},
        {"WORK", "work"},   {"FAX", "fax"},       {"PAGER", "pager"}};
    // The order of the table decides, not the order of the types: FAX with HOME gives "home". The
    // match is case-sensitive, so types must be in upper case.
    for (const auto& [type, label] : known) {
        if (types.contains(type)) {
            return label;
        }
    }
    return "other";
}

QString VCardText::typeForLabel(const QString& label) {
    static const QList<QPair<QString, QString>> known = {
        {"mobile", "CELL"}, {"iPhone", "IPHONE"}, {"main", "MAIN"},  {"home", "HOME"},
        {"work", "WORK"},   {"fax", "FAX"},       {"pager", "PAGER"}};
    for (const auto& [name, type] : known) {
        if (label.compare(name, Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    // VOICE is not in the table of labelForTypes(), so a label without a type of its own reads
    // back as "other".
    return "VOICE";
}

QString VCardText::unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out.append(next == u'n' || next == u'N' ? QChar(u'\n') : next);
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

QString VCardText::escape(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',') {
            out.append(u'\\').append(c);
        } else if (c == u'\n') {
            // Carriage returns are dropped, so CR LF becomes a single \n; apart from them,
            // unescape() restores the text exactly.
            out.append("\\n");
        } else if (c != u'\r') {
            out.append(c);
        }
    }
    return out;
}
