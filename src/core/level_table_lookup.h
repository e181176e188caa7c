#pragma once

#include <span>

namespace convoy {

// The one lookup every level table shares: the first row of that level; past the last row's level, the
// last row; any other level the table lacks, the first row. None only for an empty table.
template <class Row>
const Row* LevelTableLookup(std::span<const Row> rows, int level, int Row::*levelOf = &Row::Level) {
    if (rows.empty()) return nullptr;
    for (const Row& row : rows) {
        if (row.*levelOf == level) return &row;
    }
    return level > rows.back().*levelOf ? &rows.back() : &rows.front();
}

}  // namespace convoy
