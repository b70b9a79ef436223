#pragma once

#include <QByteArray>
#include <QString>

// The text of a vCard value from its bytes. Real exports name many charsets, and some write
// bytes that their own charset does not allow; a value is always read as well as it can be,
// never refused.
class VCardCharset {
public:
    // The bytes in the named charset (the CHARSET parameter; empty when the property has none).
    // A charset that cannot be decoded here, or bytes that do not fit it, give the best
    // reading and a problem to log; problem stays empty otherwise.
    static QString decode(const QByteArray& bytes, const QString& charset, QString& problem);

private:
    // UTF-8, the default; bytes that are not UTF-8 are dropped when the rest is UTF-8, and the
    // whole value is read as Windows-1252 (the older desktop exports) when nothing is.
    static QString lenientUtf8(const QByteArray& bytes, QString& problem);
};
