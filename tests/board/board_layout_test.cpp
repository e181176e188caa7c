/*
 * Checks the board's arithmetic on its own, without an engine or nodes: how many rows a cell count
 * needs, which cells are open, and how cells and world positions convert into each other. The
 * layouts are written out by hand, ending in the columns, the rows and the usable cells.
 */
#include "board/board_layout.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

struct RowsCase {
    int usable;
    int rows;
    const char* why;
};

const RowsCase kRows[] = {
    {4, 2, "the smallest board still has two rows"},
    {6, 2, "six cells over four columns need a second row"},
    {8, 2, "eight cells fill two rows exactly"},
    {9, 3, "one cell past two full rows opens a third"},
    {20, 5, "a full board"},
    {25, 5, "never more rows than the grid has"},
};

TEST(BoardLayout, RowsFollowTheUsableCells) {
    for (const auto& c : kRows) {
        SCOPED_TRACE(c.why);
        // The division by four columns rounds up and is then held between 2 and 5: 9 cells give 3
        // rows, 4 cells give 1 raised to 2, and 25 give 7 cut to 5.
        EXPECT_EQ(RowsForCells(c.usable, 4, 5), c.rows);
    }
}

TEST(BoardLayout, CellsFillRowByRowFromTheTopLeft) {
    const BoardLayout six{1.6f, 1.6f, 0.2f, {}, 4, 2, 6};
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(six.IsUsable(x, 0)) << x;
    EXPECT_TRUE(six.IsUsable(0, 1));
    EXPECT_TRUE(six.IsUsable(1, 1));
    EXPECT_FALSE(six.IsUsable(2, 1));
    EXPECT_FALSE(six.IsUsable(3, 1));
    EXPECT_FALSE(six.IsUsable(0, 2)) << "below the rows in use";
    EXPECT_FALSE(six.IsUsable(-1, 0));
    EXPECT_FALSE(six.IsUsable(4, 0));
}

TEST(BoardLayout, EveryCentreReadsBackAsItsOwnCell) {
    // Width and height differ and the anchor is off the origin, so swapped axes or a forgotten
    // anchor would not read back correctly.
    const BoardLayout layout{1.6f, 1.4f, 0.2f, {0.5f, -2.0f, 0.0f}, 4, 5, 20};
    for (int x = 0; x < layout.columns; ++x) {
        for (int y = 0; y < layout.rows; ++y) {
            const platform::Vector3 centre = layout.CellCentre(x, y);
            EXPECT_EQ(layout.ColumnAt(centre.x), x) << x << "," << y;
            EXPECT_EQ(layout.RowAt(centre.y), y) << x << "," << y;
        }
    }
}

TEST(BoardLayout, TheBoardIsCentredOnItsAnchorWithRowZeroOnTop) {
    const BoardLayout layout{1.6f, 1.6f, 0.2f, {1.0f, -2.0f, 0.0f}, 4, 3, 12};
    const platform::Vector3 topLeft = layout.CellCentre(0, 0);
    const platform::Vector3 bottomRight = layout.CellCentre(3, 2);
    EXPECT_FLOAT_EQ((topLeft.x + bottomRight.x) / 2.0f, 1.0f);
    EXPECT_FLOAT_EQ((topLeft.y + bottomRight.y) / 2.0f, -2.0f);
    EXPECT_GT(topLeft.y, bottomRight.y);
}

TEST(BoardLayout, PointsLeftOfOrAboveTheBoardReadAsNoCell) {
    const BoardLayout layout{1.6f, 1.6f, 0.2f, {}, 4, 2, 8};
    // This point is less than one cell outside the edge, where rounding toward zero would read as
    // column 0 and a touch beside the board would hit a cell.
    EXPECT_EQ(layout.ColumnAt(layout.CellCentre(0, 0).x - 2.0f), -1);
    EXPECT_EQ(layout.RowAt(layout.CellCentre(0, 0).y + 2.0f), -1);
}

}  // namespace
}  // namespace convoy
