/*
 * Makes the cell visuals once and passes the board's changes on to them. Build fills a flat list
 * for the full grid, and the other methods reach a visual through At, which checks the cell
 * against the grid first. A cell without a visual is passed over, so a failed build leaves a board
 * that draws no cells but still runs.
 */
#include "board/board_cells.h"

#include "board/node_grid_component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace convoy {

std::size_t BoardCells::Slot(CellIndex cell) const {
    // The stride is the full row count, not the rows in use, so a cell keeps its slot when the
    // board grows. With 5 rows at most, cell (2, 3) is at 2 * 5 + 3 = 13.
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(grid_.MaxRows()) +
           static_cast<std::size_t>(cell.y);
}

void BoardCells::Build(platform::Engine& engine, platform::SceneObject* cellTemplate,
                       platform::SceneObject& holder) {
    // Filled with nulls before anything can fail, so an early return leaves slots that At reports
    // as having no visual.
    cells_.assign(static_cast<std::size_t>(grid_.MaxColumns()) * static_cast<std::size_t>(grid_.MaxRows()),
                  nullptr);
    if (cellTemplate == nullptr) {
        platform::LogError("GameManager: no cell template; the board has no cells");
        return;
    }
    const BoardLayout layout = grid_.Layout();
    for (int x = 0; x < grid_.MaxColumns(); ++x) {
        for (int y = 0; y < grid_.MaxRows(); ++y) {
            platform::SceneObject& made = engine.instantiate(*cellTemplate, &holder);
            auto* cell = made.getComponent<NodeGridComponent>();
            if (cell == nullptr) {
                platform::LogError("GameManager: the cell template has no NodeGridComponent");
                made.destroy();
                return;
            }
            cell->Init(nullptr);
            cell->SetIndex(x, y);
            cell->SetPosition(layout.CellCentre(x, y));
            cell->SetEnable();
            cells_[Slot({x, y})] = cell;
            cell->DisableLevel();
            cell->DisableIconBack();
            cell->Disable();
        }
    }
}

NodeGridComponent* BoardCells::At(CellIndex cell) const {
    // The empty list is the state before Build, when even a cell inside the grid has no slot to
    // read.
    if (!grid_.IsInside(cell) || cells_.empty()) return nullptr;
    return cells_[Slot(cell)];
}

void BoardCells::ShowNode(CellIndex cell, const NodeComponent* node) {
    NodeGridComponent* visual = At(cell);
    if (visual == nullptr) return;
    if (node == nullptr) {
        // An emptied cell gets -1 for both id and level, so it does not keep the identity of the
        // node that left.
        visual->SetInfo(-1, -1);
        visual->DisableLevel();
        return;
    }
    visual->SetInfo(node->GetId(), node->GetLevel());
    if (node->IsUnbox()) {
        visual->EnableLevel(node->GetLevel());
    } else {
        visual->DisableLevel();
    }
}

void BoardCells::ShowOutlines(const NodeComponent& held) {
    for (int x = 0; x < grid_.Columns(); ++x) {
        for (int y = 0; y < grid_.Rows(); ++y) {
            if (!grid_.IsUsable({x, y})) continue;
            if (NodeGridComponent* visual = At({x, y})) visual->EnableOutline(held.GetId(), held.GetLevel());
        }
    }
}

void BoardCells::HideOutlines() {
    for (int x = 0; x < grid_.Columns(); ++x) {
        for (int y = 0; y < grid_.Rows(); ++y) {
            // No IsUsable test here, unlike in ShowOutlines: an outline is also put out on a cell
            // that stopped being usable while it was lit.
            if (NodeGridComponent* visual = At({x, y})) visual->DisableOutline();
        }
    }
}

}  // namespace convoy
