#pragma once

#include <QString>

// The integer value of a text, read the classic way: leading blanks are skipped, an optional
// sign is taken, then digits up to the first non-digit. No digits give 0; values beyond the
// range of int are clamped to it. Every place that reads a number from text uses this.
int intValue(const QString& text);
// The same reading with the range of a 64-bit integer: for times, which pass the 32-bit range
// in 2038.
qint64 longLongValue(const QString& text);
