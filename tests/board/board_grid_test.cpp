/*
 * Checks that the grid's two records agree: the node pointer held for each cell and the list of
 * free cells. The tests fit a grid to a number of usable cells, place nodes, apply moves, and
 * compare the free list with a separate scan of the cells. The nodes belong to the tests and the
 * grid is handed only their addresses, so identity is checked by comparing pointers.
 */
#include "board/board_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "board/node_component.h"

namespace convoy {
namespace {

using Cells = std::multiset<std::pair<int, int>>;  // (column, row), repeats kept

// Four columns, five rows at most, like the shipped board.
BoardGrid MakeGrid(int usable) {
    BoardGrid grid(4, 5, {1.6f, 1.6f, 0.2f, {}});
    grid.Fit(usable);
    // Rebuilt after Fit because the list depends on the usable count: with 6 cells it holds all of
    // row 0 plus (0,1) and (1,1).
    grid.RebuildFreeList();
    return grid;
}

Cells FreeCells(const BoardGrid& grid) {
    Cells cells;
    for (const CellIndex cell : grid.FreeCells()) cells.emplace(cell.x, cell.y);
    return cells;
}

// The reference the free list is held against. It never reads the list, and it walks the full five
// rows so that a cell wrongly opened below the rows in use would show.
Cells EmptyUsableCells(const BoardGrid& grid) {
    Cells cells;
    for (int x = 0; x < grid.MaxColumns(); ++x) {
        for (int y = 0; y < grid.MaxRows(); ++y) {
            if (grid.IsUsable({x, y}) && grid.At({x, y}) == nullptr) cells.emplace(x, y);
        }
    }
    return cells;
}

enum class Step { Move, Delete, Merge, Swap };

// Each step holds a from cell and a to cell; Delete reads only the first, so its second is left at
// the default.
struct MoveCase {
    std::vector<std::pair<Step, std::pair<CellIndex, CellIndex>>> steps;
    const char* why;
};

// Each case starts with nodes in (0,0), (1,0) and (0,1) of a six-cell board.
const MoveCase kMoves[] = {
    {{{Step::Move, {{0, 0}, {2, 0}}}}, "a move frees its origin and takes its target"},
    {{{Step::Move, {{0, 0}, {2, 0}}}, {Step::Move, {{2, 0}, {0, 0}}}}, "moving back restores the list"},
    {{{Step::Delete, {{1, 0}, {}}}}, "a delete frees the cell"},
    {{{Step::Merge, {{0, 1}, {0, 0}}}}, "a merge frees the held node's cell and keeps the drop cell taken"},
    {{{Step::Swap, {{0, 0}, {1, 0}}}}, "a swap frees nothing"},
    {{{Step::Delete, {{0, 0}, {}}}, {Step::Move, {{1, 0}, {0, 0}}}, {Step::Merge, {{0, 0}, {0, 1}}}},
     "a run of moves never lists a cell twice or loses one"},
};

TEST(BoardGrid, MovesKeepTheFreeListExactlyTheEmptyUsableCells) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.why);
        // Fresh for each case and declared before the grid, so the nodes outlive the pointers it
        // holds. The fourth is kept back as the result of a merge.
        std::array<NodeComponent, 4> nodes;
        BoardGrid grid = MakeGrid(6);
        grid.Occupy({0, 0}, &nodes[0]);
        grid.Occupy({1, 0}, &nodes[1]);
        grid.Occupy({0, 1}, &nodes[2]);
        ASSERT_EQ(FreeCells(grid), EmptyUsableCells(grid));
        for (const auto& [step, cells] : c.steps) {
            const auto [from, to] = cells;
            // Read before the step runs, because afterwards the origin may be empty or hold
            // another node.
            NodeComponent* moved = grid.At(from);
            switch (step) {
                case Step::Move:
                    grid.Move(from, to);
                    EXPECT_EQ(grid.At(to), moved);
                    break;
                case Step::Delete:
                    EXPECT_EQ(grid.Vacate(from), moved);
                    break;
                case Step::Merge:
                    // Vacate returns the origin to the free list, while Put replaces the node in a
                    // cell that is already taken. Three nodes on six cells leave 3 free; after the
                    // merge two nodes leave 4.
                    grid.Vacate(from);
                    grid.Put(to, &nodes[3]);
                    break;
                case Step::Swap: {
                    NodeComponent* other = grid.At(to);
                    grid.Swap(from, to);
                    EXPECT_EQ(grid.At(from), other);
                    EXPECT_EQ(grid.At(to), moved);
                    break;
                }
            }
            // Checked after every step and not just at the end, so an error that a later step
            // would cancel out still shows.
            EXPECT_EQ(FreeCells(grid), EmptyUsableCells(grid));
        }
    }
}

TEST(BoardGrid, GrowingKeepsTheNodesAndTheRebuiltListAddsOnlyTheNewEmptyCells) {
    std::array<NodeComponent, 2> nodes;
    BoardGrid grid = MakeGrid(6);
    ASSERT_EQ(grid.Rows(), 2);
    grid.Occupy({0, 0}, &nodes[0]);
    grid.Occupy({1, 1}, &nodes[1]);
    // Six cells use only rows 0 and 1, so this node has to be dropped. Were it kept, it would
    // surface in (0,2) once the grid grows, which is checked again below.
    grid.Put({0, 2}, &nodes[0]);
    EXPECT_EQ(grid.At({0, 2}), nullptr) << "a row not in use holds nothing";

    grid.Fit(9);
    grid.RebuildFreeList();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.At({0, 0}), &nodes[0]);
    EXPECT_EQ(grid.At({1, 1}), &nodes[1]);
    EXPECT_EQ(grid.At({0, 2}), nullptr);
    // Nine usable cells less two nodes give seven entries. The vectors are compared in order,
    // since TakeFree picks by position in this list.
    const std::vector<CellIndex> want = {{0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
    EXPECT_EQ(grid.FreeCells(), want) << "columns outer, rows inner; (1,2) onwards are not usable yet";
}

TEST(BoardGrid, FreeCellsAreHandedOutOnceAndAnEmptyListGivesNone) {
    BoardGrid grid = MakeGrid(4);
    // With four entries the valid positions are 0 to 3. A refused position gives the default cell
    // and leaves the list as it was, as the count of 4 confirms.
    EXPECT_EQ(grid.TakeFree(4), CellIndex{}) << "past the end";
    EXPECT_EQ(grid.TakeFree(-1), CellIndex{});
    EXPECT_EQ(grid.FreeCount(), 4);
    Cells taken;
    while (grid.HasFree()) {
        const CellIndex cell = grid.TakeFree(grid.FreeCount() - 1);
        taken.emplace(cell.x, cell.y);
    }
    EXPECT_EQ(taken, (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}})) << "four cells fill the top row";
    EXPECT_EQ(grid.TakeFree(0), CellIndex{});
    EXPECT_EQ(grid.FreeCount(), 0);
}

TEST(BoardGrid, FindNodeScansColumnsThenRows) {
    std::array<NodeComponent, 3> nodes;
    BoardGrid grid = MakeGrid(8);
    grid.Occupy({1, 0}, &nodes[0]);
    grid.Occupy({0, 1}, &nodes[1]);
    grid.Occupy({2, 1}, &nodes[2]);
    // Column 0 is searched to its bottom before column 1 begins, so (0,1) is found ahead of (1,0)
    // although it lies a row lower.
    EXPECT_EQ(grid.FindNode([](const NodeComponent&) { return true; }), (CellIndex{0, 1}));
    EXPECT_EQ(grid.FindNode([&](const NodeComponent& node) { return &node == &nodes[2]; }),
              (CellIndex{2, 1}));
    EXPECT_EQ(grid.FindNode([](const NodeComponent&) { return false; }), CellIndex{});
}

}  // namespace
}  // namespace convoy
