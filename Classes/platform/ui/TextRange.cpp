/*
 * Finds the one edit between two strings by trimming their common start and then their common end;
 * what is left in the middle is the edit.
 */
#include "platform/ui/TextRange.h"

TextRange TextRange::changed(const QString& before, const QString& after, QString* replacement) {
    const int shorter = int(qMin(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix)) {
        ++prefix;
    }
    if (prefix > 0 && before.at(prefix - 1).isHighSurrogate()) {
        --prefix;
    }
    int suffix = 0;
    // The suffix stops where the prefix begins: from "aa" to "aaa" the prefix takes 2, so the
    // range is 2, 0 and the replacement "a".
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix)) {
        ++suffix;
    }
    if (suffix > 0 && before.at(before.size() - suffix).isLowSurrogate()) {
        --suffix;
    }
    TextRange range;
    range.location = prefix;
    range.length = int(before.size()) - prefix - suffix;
    if (replacement != nullptr) {
        *replacement = after.mid(prefix, after.size() - prefix - suffix);
    }
    return range;
}
