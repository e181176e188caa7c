#pragma once

#include <vector>

#include "board/board_grid.h"

namespace convoy {

class NodeComponent;
class NodeGridComponent;

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// The cell visuals under the nodes, one per cell of the full grid: made from a template, they show what
// the grid holds (a level badge, the merge outlines, a ghost of the lifted vehicle). Which cells are in
// use is the grid's to say, read at every call.
class BoardCells {
  public:
    explicit BoardCells(const BoardGrid& grid) : grid_(grid) {}

    // One visual per cell of the full grid, under `holder`, each hidden until the board lays it out.
    // Without a usable template the board has no cells, which the log says.
    void Build(platform::Engine& engine, platform::SceneObject* cellTemplate, platform::SceneObject& holder);
    // The visual of a cell of the rows in use; none outside them or when the cell was never made.
    NodeGridComponent* At(CellIndex cell) const;
    // The cell shows its node's identity and level, and the level badge while the node is opened.
    void ShowNode(CellIndex cell, const NodeComponent* node);
    // Every usable cell that could take the held node in a merge lights its outline.
    void ShowOutlines(const NodeComponent& held);
    void HideOutlines();

  private:
    std::size_t Slot(CellIndex cell) const;

    const BoardGrid& grid_;
    std::vector<NodeGridComponent*> cells_;  // max columns × max rows, column-major
};

}  // namespace convoy
