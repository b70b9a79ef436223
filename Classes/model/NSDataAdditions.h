#pragma once

#include <QByteArray>
#include <QString>

// Base64 of bytes (standard alphabet, "=" padding) with the lenient decoder the stored and
// received pictures rely on, and byte prefix and suffix tests.
class NSDataAdditions {
public:
    // lineLength 0 gives one line; otherwise a line break follows each group that brings the
    // line to lineLength characters or more.
    static QString base64EncodingWithLineLength(const QByteArray& data, unsigned lineLength);
    static QString base64Encoding(const QByteArray& data);

    // Skips characters outside the alphabet and stops at the first "="; an unfinished group
    // without "=" is dropped. A text with a character outside ASCII gives no data.
    static QByteArray dataWithBase64EncodedString(const QString& text);

    static bool hasPrefixBytes(const QByteArray& data, const char* bytes, qsizetype length);
    static bool hasSuffixBytes(const QByteArray& data, const char* bytes, qsizetype length);
    static bool hasPrefix(const QByteArray& data, const QByteArray& prefix);
    static bool hasSuffix(const QByteArray& data, const QByteArray& suffix);
};
