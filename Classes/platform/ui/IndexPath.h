#pragma once

#include <QHashFunctions>

// A row of a table: its section and its row in the section.
struct IndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const IndexPath& other) const {
        return section == other.section && row == other.row;
    }
    bool operator!=(const IndexPath& other) const { return !(*this == other); }
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) {
    return qHashMulti(seed, path.section, path.row);
}
