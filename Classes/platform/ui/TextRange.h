#pragma once

#include <QString>

// A stretch of text in UTF-16 units, as the handset's ranges count.
struct TextRange {
    int location = 0;
    int length = 0;
    bool operator==(const TextRange& other) const {
        return location == other.location && length == other.length;
    }

    // The edit that turns `before` into `after`: the range of `before` that was replaced, and
    // what replaced it. A cut never splits a surrogate pair.
    static TextRange changed(const QString& before, const QString& after, QString* replacement);
};
