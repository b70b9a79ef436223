#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text rules of vCard values: escapes, quoted-printable, and phone labels to and from TEL
// types.
class VCardText {
public:
    static QByteArray withoutEol(const QByteArray& line);
    // Where the value of a content line begins: the first colon outside double quotes, since a
    // quoted parameter value may hold colons; -1 when there is none.
    static qsizetype valueColon(const QByteArray& line);
    // The name and the parameters of a content line (what is before the value's colon), split
    // at semicolons outside double quotes.
    static QList<QByteArray> splitHead(const QByteArray& head);
    // Whether the line is BEGIN:VCARD or END:VCARD, which no value runs over.
    static bool isCardBoundary(const QByteArray& line);
    // The number of a TEL value: a "tel:" URI loses its scheme and its parameters (";ext=").
    static QString telNumber(const QString& value);
    static QByteArray decodeQuotedPrintable(const QByteArray& text);
    // Splits at separators that no backslash escapes (the escapes stay for unescape()).
    static QStringList splitUnescaped(const QString& text, QChar separator);
    static QString unescape(const QString& text);
    static QString escape(const QString& text);
    // "mobile" for CELL, "home" for HOME, ... "other" for anything else.
    static QString labelForTypes(const QStringList& types);
    static QString typeForLabel(const QString& label);
};
