#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text rules of vCard values: escapes, quoted-printable, and phone labels to and from TEL
// types.
class VCardText {
public:
    static QByteArray withoutEol(const QByteArray& line);
    static QByteArray decodeQuotedPrintable(const QByteArray& text);
    // Splits at separators that no backslash escapes (the escapes stay for unescape()).
    static QStringList splitUnescaped(const QString& text, QChar separator);
    static QString unescape(const QString& text);
    static QString escape(const QString& text);
    // "mobile" for CELL, "home" for HOME, ... "other" for anything else.
    static QString labelForTypes(const QStringList& types);
    static QString typeForLabel(const QString& label);
};
