#pragma once

#include <functional>
#include <vector>

#include "board/board_layout.h"

namespace convoy {

class NodeComponent;

// A cell of the board by column and row; (−1, −1) names none.
struct CellIndex {
    int x = -1;
    int y = -1;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

// The board as plain data: which node stands in each cell of the full grid, which usable cells are free,
// and the layout for the player's level. It never looks inside a node, so it holds no engine state.
//
// The free list is kept exactly: a usable cell is in it once when it holds no node, never otherwise.
// The moves below (Vacate, Occupy, Move, Swap) keep it so; Put, Free and Unfree are the raw steps for
// callers that keep it themselves.
class BoardGrid {
  public:
    BoardGrid() = default;
    // A grid of maxColumns × maxRows empty cells of the given geometry (its columns, rows and usable count
    // are ignored); nothing is usable until Fit.
    BoardGrid(int maxColumns, int maxRows, BoardLayout geometry);

    // Uses `usable` cells: every column, and as many rows as they need (at least 2, at most the grid's).
    void Fit(int usable);
    // Draws the board at a share of its full size, about the same anchor.
    void SetScale(float scale) { scale_ = scale; }
    float Scale() const { return scale_; }

    BoardLayout FullLayout() const { return full_; }
    BoardLayout Layout() const { return full_.Scaled(scale_); }
    int MaxColumns() const { return maxColumns_; }
    int MaxRows() const { return maxRows_; }
    int Columns() const { return full_.columns; }
    int Rows() const { return full_.rows; }
    int Usable() const { return full_.usable; }
    bool IsInside(CellIndex cell) const { return full_.IsInside(cell.x, cell.y); }
    bool IsUsable(CellIndex cell) const { return full_.IsUsable(cell.x, cell.y); }

    // The node in a cell of the rows in use; none outside them.
    NodeComponent* At(CellIndex cell) const;
    // Stores a node (or none) in a cell of the rows in use, leaving the free list as it is.
    void Put(CellIndex cell, NodeComponent* node);
    // Every node of the rows in use, columns outer and rows inner.
    void ForEachNode(const std::function<void(CellIndex, NodeComponent&)>& visit) const;
    // The first cell, in the same order, whose node passes `test`; none when no node does.
    CellIndex FindNode(const std::function<bool(const NodeComponent&)>& test) const;

    // The cell's node goes (returned); the cell is free again.
    NodeComponent* Vacate(CellIndex cell);
    // A node into a free cell, which leaves the free list.
    void Occupy(CellIndex cell, NodeComponent* node);
    // The node of `from` into the empty cell `to`.
    void Move(CellIndex from, CellIndex to);
    // The nodes of two occupied cells change places.
    void Swap(CellIndex a, CellIndex b);

    void Free(CellIndex cell) { free_.push_back(cell); }
    // Takes the cell off the free list (its first entry, when listed).
    void Unfree(CellIndex cell);
    // Takes the k-th free cell off the list; none when there is no such entry.
    CellIndex TakeFree(int k);
    // Lists every usable empty cell again, columns outer and rows inner.
    void RebuildFreeList();
    bool HasFree() const { return !free_.empty(); }
    int FreeCount() const { return static_cast<int>(free_.size()); }
    const std::vector<CellIndex>& FreeCells() const { return free_; }

  private:
    std::size_t Slot(CellIndex cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(maxRows_) +
               static_cast<std::size_t>(cell.y);
    }

    int maxColumns_ = 0;
    int maxRows_ = 0;
    BoardLayout full_;
    float scale_ = 1.0f;
    std::vector<NodeComponent*> nodes_;  // maxColumns × maxRows, column-major
    std::vector<CellIndex> free_;
};

}  // namespace convoy
