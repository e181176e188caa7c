#pragma once

#include <functional>

#include "platform/vector3.h"

namespace convoy {

// Where one cell lies in the world: its centre and half its size.
struct CellBox {
    platform::Vector3 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
};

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
    CellBox CellBoxAt(int xColumn, int yRow) const;
    // The same board with cells and gaps shrunk or grown by `scale`, around the same anchor.
    BoardLayout Scaled(float scale) const;
};

// How far the board may shrink to keep clear of the interface.
inline constexpr float kSmallestBoardScale = 0.6f;
inline constexpr float kBoardScaleStep = 0.01f;

// The largest scale, from 1 down to kSmallestBoardScale, at which every cell of the rows in use is clear
// (as `isClear` judges a cell); kSmallestBoardScale when none is.
float FitScale(const BoardLayout& full, const std::function<bool(const CellBox&)>& isClear);

// The rows in use for `usable` cells over `columns` columns: enough for every cell, at least 2, at most
// maxRow.
int RowsForCells(int usable, int columns, int maxRow);

}  // namespace convoy
