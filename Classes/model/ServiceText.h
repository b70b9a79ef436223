#pragma once

#include <QString>

// Values from the service made fit to store: a text or a name loses its control characters
// (NUL among them) but keeps line breaks and tabs; a number keeps its place for each one, as
// a character no phone number holds, so that it can never pass for a valid number.
namespace ServiceText {
QString plain(const QString& text);
QString number(const QString& number);
}  // namespace ServiceText
