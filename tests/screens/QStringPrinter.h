#pragma once

#include <QString>

#include <ostream>

// Lets failed expectations on texts print the texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
