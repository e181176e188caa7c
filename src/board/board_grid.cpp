/*
 * Holds the nodes in one array sized for the full grid and keeps the free cells in a separate
 * list, so taking a free cell needs no scan of the board. Reads and writes of a cell are bounded
 * by the rows in use, while a cell's slot depends only on the full row count, so a change of rows
 * moves no node.
 */
#include "board/board_grid.h"

#include <algorithm>

namespace convoy {

BoardGrid::BoardGrid(int maxColumns, int maxRows, BoardLayout geometry)
    : maxColumns_(std::max(maxColumns, 0)), maxRows_(std::max(maxRows, 0)), full_(geometry) {
    full_.columns = 0;
    full_.rows = 0;
    full_.usable = 0;
    nodes_.assign(static_cast<std::size_t>(maxColumns_) * static_cast<std::size_t>(maxRows_), nullptr);
}

// Touches neither the nodes nor the free list, so RebuildFreeList has to follow before the list
// matches the new usable cells.
void BoardGrid::Fit(int usable) {
    full_.usable = usable;
    full_.columns = maxColumns_;
    full_.rows = RowsForCells(usable, maxColumns_, maxRows_);
}

NodeComponent* BoardGrid::At(CellIndex cell) const { return IsInside(cell) ? nodes_[Slot(cell)] : nullptr; }

void BoardGrid::Put(CellIndex cell, NodeComponent* node) {
    if (IsInside(cell)) nodes_[Slot(cell)] = node;
}

void BoardGrid::ForEachNode(const std::function<void(CellIndex, NodeComponent&)>& visit) const {
    for (int x = 0; x < Columns(); ++x) {
        for (int y = 0; y < Rows(); ++y) {
            if (NodeComponent* node = nodes_[Slot({x, y})]) visit({x, y}, *node);
        }
    }
}

CellIndex BoardGrid::FindNode(const std::function<bool(const NodeComponent&)>& test) const {
    for (int x = 0; x < Columns(); ++x) {
        for (int y = 0; y < Rows(); ++y) {
            const NodeComponent* node = nodes_[Slot({x, y})];
            if (node != nullptr && test(*node)) return {x, y};
        }
    }
    return {};
}

// The cell must hold a node: Free appends without looking, so a cell already listed would be
// listed twice.
NodeComponent* BoardGrid::Vacate(CellIndex cell) {
    NodeComponent* node = At(cell);
    Put(cell, nullptr);
    Free(cell);
    return node;
}

void BoardGrid::Occupy(CellIndex cell, NodeComponent* node) {
    Put(cell, node);
    Unfree(cell);
}

// The argument is evaluated first, so `from` is emptied and listed before `to` is filled.
void BoardGrid::Move(CellIndex from, CellIndex to) { Occupy(to, Vacate(from)); }

void BoardGrid::Swap(CellIndex a, CellIndex b) {
    NodeComponent* first = At(a);
    Put(a, At(b));
    Put(b, first);
}

void BoardGrid::Unfree(CellIndex cell) {
    const auto found = std::find(free_.begin(), free_.end(), cell);
    if (found != free_.end()) free_.erase(found);
}

// Erasing keeps the order of the rest, so every later entry moves down by one.
CellIndex BoardGrid::TakeFree(int k) {
    if (k < 0 || k >= FreeCount()) return {};
    const CellIndex cell = free_[static_cast<std::size_t>(k)];
    Unfree(cell);
    return cell;
}

void BoardGrid::RebuildFreeList() {
    free_.clear();
    for (int x = 0; x < Columns(); ++x) {
        for (int y = 0; y < Rows(); ++y) {
            if (IsUsable({x, y}) && At({x, y}) == nullptr) Free({x, y});
        }
    }
}

}  // namespace convoy
