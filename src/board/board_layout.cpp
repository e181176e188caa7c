/*
 * Converts between cell indices and world positions, and works out how many rows and what scale
 * the board uses. Positions are measured from the anchor at the middle of the grid, so a change in
 * the column or row count shifts every cell.
 */
#include "board/board_layout.h"

#include <algorithm>
#include <cmath>

namespace convoy {
namespace {

constexpr int kMinRows = 2;

// A cast alone truncates toward zero and would turn −0.4 into index 0, so negatives are caught
// first.
int TruncatedIndex(float value) { return value < 0.0f ? -1 : static_cast<int>(value); }

}  // namespace

// With four columns half the span is 1.5, so column 0 lies 1.5 steps left of the anchor and column
// 3 as far right.
platform::Vector3 BoardLayout::CellCentre(int xColumn, int yRow) const {
    const float halfColumns = static_cast<float>(columns - 1) / 2.0f;
    const float halfRows = static_cast<float>(rows - 1) / 2.0f;
    return {anchor.x + (width + distance) * (static_cast<float>(xColumn) - halfColumns),
            anchor.y - (height + distance) * (static_cast<float>(yRow) - halfRows), 0.0f};
}

int BoardLayout::ColumnAt(float x) const {
    const float halfColumns = static_cast<float>(columns - 1) / 2.0f;
    return TruncatedIndex((width / 2.0f + x - anchor.x) / (width + distance) + halfColumns);
}

int BoardLayout::RowAt(float y) const {
    // A full cell height here, where columns take half a width: the row under a point sits a little low.
    const float halfRows = static_cast<float>(rows - 1) / 2.0f;
    return TruncatedIndex((anchor.y - y + height) / (height + distance) + halfRows);
}

bool BoardLayout::IsInside(int xColumn, int yRow) const {
    return xColumn >= 0 && yRow >= 0 && xColumn < columns && yRow < rows;
}

// With 4 columns and 10 usable cells, column 1 of row 2 has number 9 and is usable; column 2 has
// number 10 and is not.
bool BoardLayout::IsUsable(int xColumn, int yRow) const {
    return IsInside(xColumn, yRow) && xColumn + yRow * columns <= usable - 1;
}

CellBox BoardLayout::CellBoxAt(int xColumn, int yRow) const {
    return {CellCentre(xColumn, yRow), width / 2.0f, height / 2.0f};
}

BoardLayout BoardLayout::Scaled(float scale) const {
    BoardLayout scaled = *this;
    scaled.width *= scale;
    scaled.height *= scale;
    scaled.distance *= scale;
    return scaled;
}

float FitScale(const BoardLayout& full, const std::function<bool(const CellBox&)>& isClear) {
    // Rounded, as the float quotient may fall just short of 40. The loop tries 1.00 down to 0.61;
    // 0.6 is returned untested.
    const auto steps = static_cast<int>(std::lround((1.0f - kSmallestBoardScale) / kBoardScaleStep));
    for (int step = 0; step < steps; ++step) {
        const float scale = 1.0f - static_cast<float>(step) * kBoardScaleStep;
        const BoardLayout layout = full.Scaled(scale);
        bool clear = true;
        for (int x = 0; x < layout.columns && clear; ++x) {
            for (int y = 0; y < layout.rows && clear; ++y) clear = isClear(layout.CellBoxAt(x, y));
        }
        if (clear) return scale;
    }
    return kSmallestBoardScale;
}

int RowsForCells(int usable, int columns, int maxRow) {
    if (columns <= 0) return 0;
    int rows = std::min(std::max(usable / columns, kMinRows), maxRow);
    // A remainder needs one more row: 10 cells over 4 columns give 2 full rows and 2 cells over,
    // so 3 rows.
    if (usable - rows * columns > 0) rows = std::min(rows + 1, maxRow);
    return rows;
}

}  // namespace convoy
