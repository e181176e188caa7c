#pragma once

#include "platform/vector3.h"

namespace convoy {

// The board's geometry: cells of one size with a gap between them, laid out around an anchor, with row 0
// on top. Usable cells fill row by row from the top-left up to the number the player's level allows.
struct BoardLayout {
    float width = 1.0f;     // a cell's width
    float height = 1.0f;    // a cell's height
    float distance = 0.0f;  // the gap between cells
    platform::Vector3 anchor;
    int columns = 0;
    int rows = 0;
    int usable = 0;

    platform::Vector3 CellCentre(int xColumn, int yRow) const;
    // The column or row under a point; −1 left of or above the board.
    int ColumnAt(float x) const;
    int RowAt(float y) const;
    bool IsUsable(int xColumn, int yRow) const;
    bool IsInside(int xColumn, int yRow) const;
};

// The rows in use for `usable` cells over `columns` columns: enough for every cell, at least 2, at most
// maxRow.
int RowsForCells(int usable, int columns, int maxRow);

}  // namespace convoy
