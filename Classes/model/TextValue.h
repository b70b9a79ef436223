#pragma once

#include <QString>

// The integer value of a text, read the classic way: leading blanks are skipped, an optional
// sign is taken, then digits up to the first non-digit. No digits give 0; values beyond the
// range of int are clamped to it. Every place that reads a number from text uses this.
int intValue(const QString& text);
