#pragma once

#include <QString>

#include <optional>

// How a text with a broken escape ("%4", "%zz") or bytes that are not UTF-8 is read.
enum class PercentDecoding {
    Strict,   // no text at all
    Lenient,  // a broken escape stays as it stands, bad bytes become U+FFFD
};

// The text with its percent escapes replaced, the bytes read as UTF-8. A "+" stays a "+".
std::optional<QString> percentDecoded(const QString& text,
                                      PercentDecoding mode = PercentDecoding::Strict);
