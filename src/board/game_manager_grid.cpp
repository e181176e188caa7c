/*
 * Builds the board and fills it with vehicles and boxes. A cell is described in three places:
 * grid_ has its node and the list of free cells, cells_ the view under it, and PlayerData its
 * saved level. SetNodeInGrid keeps node, view and saved level in step but leaves the free list to
 * its caller. InstanceBase has to fit and scale the board before positions are read, because
 * centres come from that layout. Vehicles go through SetBaseItemGrid and boxes through PlaceBox,
 * and both deal with a pool that yields nothing usable.
 */
#include <algorithm>
#include <string>

#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/node_grid_component.h"
#include "core/pool_extension.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "platform/log.h"
#include "platform/render/camera_rig.h"
#include "platform/services.h"

namespace convoy {

// Projects two opposite corners of the cell to the screen, widens that rectangle by ButtonGap on
// every side and tests it against each button area. With no button areas the answer is true.
bool GameManager::IsClearOfButtons(const CellBox& cell) const {
    const platform::Camera2D camera = platform::MainCamera(engine());
    // Screen y runs down: the cell's top left corner in the world is the rectangle's origin.
    const platform::Vec2 topLeft =
        camera.worldToScreen({cell.centre.x - cell.halfWidth, cell.centre.y + cell.halfHeight});
    const platform::Vec2 bottomRight =
        camera.worldToScreen({cell.centre.x + cell.halfWidth, cell.centre.y - cell.halfHeight});
    // The origin moves back by one gap, so the size has to grow by two. With a gap of 10, a cell
    // from x 100 to 180 gives x 90 and width 100, which covers 90 to 190.
    const platform::ScreenRect kept{topLeft.x - ButtonGap, topLeft.y - ButtonGap,
                                    bottomRight.x - topLeft.x + 2.0f * ButtonGap,
                                    bottomRight.y - topLeft.y + 2.0f * ButtonGap};
    return std::none_of(buttonAreas_.begin(), buttonAreas_.end(),
                        [&kept](const platform::ScreenRect& area) { return area.overlaps(kept); });
}

platform::Vector3 GameManager::GetPositionWithIndex(int xColumn, int yRow) const {
    return grid_.Layout().CellCentre(xColumn, yRow);
}

int GameManager::GetIndexXWithPositionX(float x) const { return grid_.Layout().ColumnAt(x); }

int GameManager::GetIndexYWithPositionY(float y) const { return grid_.Layout().RowAt(y); }

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const { return grid_.At({xColumn, yRow}); }

NodeGridComponent* GameManager::GetGridNode(int xColumn, int yRow) const {
    return cells_.At({xColumn, yRow});
}

// A null node empties the cell and saves -1, the value LoadBase reads as empty. An index outside
// the grid is ignored, so nothing is saved for it. Callers must pair this with SetFreeIndexGrid or
// SetUnFreeIndexGrid themselves.
void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    if (!grid_.IsInside({xColumn, yRow})) return;
    grid_.Put({xColumn, yRow}, node);
    cells_.ShowNode({xColumn, yRow}, node);
    PlayerData::SaveItemStatic(node != nullptr ? node->GetLevel() : -1, xColumn, yRow);
}

// Like the icon methods below, this does nothing when no cell view exists at the index, so callers
// need no check of their own.
void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
    if (NodeGridComponent* cell = cells_.At({xColumn, yRow})) cell->SetState(isActive);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key) {
    if (NodeGridComponent* cell = cells_.At({xColumn, yRow})) cell->EnableIconItem(level, key);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
    if (NodeGridComponent* cell = cells_.At({xColumn, yRow})) cell->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
    if (NodeGridComponent* cell = cells_.At({xColumn, yRow})) cell->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
    if (NodeGridComponent* cell = cells_.At({xColumn, yRow})) cell->DisableIconBack();
}

void GameManager::InstanceBase() {
    // Without level data the count is 0, and the minimum in the next step decides the board size.
    const int maxItem = levelData_ != nullptr ? levelData_->GetMaxItemWithLevel(PlayerData::Level) : 0;
    grid_.Fit(std::max(maxItem, LevelData::MinMaxItem));
    // The scale is searched on the full layout, so it must follow Fit. Without known button areas
    // the board keeps its natural size of 1.
    grid_.SetScale(buttonAreas_.empty() ? 1.0f : FitScale(grid_.FullLayout(), [this](const CellBox& cell) {
        return IsClearOfButtons(cell);
    }));
    // Read only after Fit and SetScale, since both change where the centres lie.
    const BoardLayout layout = grid_.Layout();
    const float scale = grid_.Scale();
    for (int x = 0; x < grid_.Columns(); ++x) {
        for (int y = 0; y < grid_.Rows(); ++y) {
            NodeGridComponent* cell = cells_.At({x, y});
            if (cell == nullptr) continue;
            cell->Enable();
            // The rest of the last row shows what the next levels open.
            cell->SetLocked(!layout.IsUsable(x, y));
            // Centres move when rows are added, so everything already on the board moves with them, and
            // shrinks with the board.
            const platform::Vector3 centre = layout.CellCentre(x, y);
            if (NodeComponent* node = grid_.At({x, y})) {
                node->transform().setPosition(centre);
                looks_.Size(*node);
            }
            cell->transform().setPosition(centre);
            cell->transform().setLocalScale({scale, scale, 1.0f});
        }
    }
}

void GameManager::UpdateFreeList() { grid_.RebuildFreeList(); }

void GameManager::SetFreeIndexGrid(int xColumn, int yRow) { grid_.Free({xColumn, yRow}); }

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) { grid_.Unfree({xColumn, yRow}); }

// An empty board list gives a default CellIndex, which callers must test for. Otherwise a random
// entry is taken from the free list, and a caller that fails to fill the cell has to give it back.
CellIndex GameManager::GetFreeIndexGrid() {
    if (!grid_.HasFree()) return {};
    return grid_.TakeFree(platform::Dice().range(0, grid_.FreeCount()));
}

const ItemNodeData* GameManager::ItemWithLevel(int level) const {
    return itemNodeGroupData_ != nullptr ? itemNodeGroupData_->GetDataItemWithLevel(level) : nullptr;
}

void GameManager::LoadBase() {
    // Expects the grid to have its size already, because only cells usable in the current layout
    // are restored.
    for (int x = 0; x < grid_.Columns(); ++x) {
        for (int y = 0; y < grid_.Rows(); ++y) {
            if (!grid_.IsUsable({x, y})) continue;
            const int level = PlayerData::LoadLevelItemStatic(x, y);
            if (level == -1) continue;
            // Whatever was stored, box or vehicle, comes back as an opened vehicle of its level.
            SetUnFreeIndexGrid(x, y);
            SetBaseItemGrid(ItemWithLevel(level), x, y, nullptr);
        }
    }
}

// Returns true once the vehicle is in the cell. On failure it returns false but still runs the
// callback, so a caller waiting for it is not left hanging.
bool GameManager::SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow,
                                  Callback OnCompleted) {
    // Missing item data and an empty pool both end as a null object and share the failure path
    // below.
    platform::SceneObject* made =
        itemNodeData != nullptr
            ? PoolExtension::GetPool(static_cast<PoolEnums::PoolId>(itemNodeData->ItemPoolId), true)
            : nullptr;
    NodeComponent* node = made != nullptr ? made->getComponent<NodeComponent>() : nullptr;
    if (node == nullptr) {
        platform::LogError("GameManager: no vehicle to place in cell " + std::to_string(xColumn) + "," +
                           std::to_string(yRow));
        // The pool did hand out an object, but one without a NodeComponent, so it is switched off
        // again.
        if (made != nullptr) made->setActive(false);
        // The caller may have reserved the cell beforehand, as LoadBase does. It is freed only if
        // it is usable and holds no node; otherwise an occupied or locked cell would enter the
        // free list.
        if (IsUsableCell(xColumn, yRow) && !IsExistsNodeInGrid(xColumn, yRow))
            SetFreeIndexGrid(xColumn, yRow);
        if (OnCompleted) OnCompleted();
        return false;
    }
    node->SetIndex(xColumn, yRow);
    node->SetPosition(GetPositionWithIndex(xColumn, yRow));
    node->SetBusy(false);
    node->Init(itemNodeData);
    node->SetEnable();
    node->SetUnbox(true);
    looks_.Dress(*node);
    // Placed after Init, because SetNodeInGrid saves the level it reads from the node.
    SetNodeInGrid(xColumn, yRow, node);
    SetStateInGrid(xColumn, yRow, true);
    // The callback moves on to the appear effect here, so OnCompleted must not be used after this
    // line.
    FxAppear(*made, std::move(OnCompleted));
    return true;
}

// Takes a random free cell and puts a box for item_level in it. When cellActive is false the cell
// view is switched to inactive as well; when it is true the view's state is left as it was.
void GameManager::PlaceBox(int item_level, BoxEnums::BoxId box, bool cellActive) {
    const CellIndex cell = GetFreeIndexGrid();
    if (cell == CellIndex{}) return;
    platform::SceneObject* made = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemBox, true);
    auto* node = made != nullptr ? made->getComponent<BoxBehaviour>() : nullptr;
    if (node == nullptr) {
        platform::LogError("GameManager: no box to drop");
        if (made != nullptr) made->setActive(false);
        // The cell left the free list when it was picked, so without this it would stay reserved
        // with nothing in it.
        SetFreeIndexGrid(cell.x, cell.y);
        return;
    }
    node->SetBusy(false);
    node->SetIndex(cell.x, cell.y);
    node->SetPosition(GetPositionWithIndex(cell.x, cell.y));
    node->Init(ItemWithLevel(item_level));
    node->SetEnable();
    node->SetUnbox(false);
    node->SetIcon(box);
    looks_.Dress(*node);
    SetNodeInGrid(cell.x, cell.y, node);
    if (!cellActive) SetStateInGrid(cell.x, cell.y, false);
}

void GameManager::SetRandomReward() {
    // Checked before the reward is drawn, so a full board does not ask for a random item it has no
    // room for.
    if (!IsFreeIndexGrid()) return;
    if (ApplicationManager* application = ApplicationManager::Instance())
        PlaceBox(application->GetRandomItemReward(), BoxEnums::BoxId::RewardBox, true);
}

void GameManager::SetRandomTouchBoxReward() {
    if (!IsFreeIndexGrid()) return;
    if (ApplicationManager* application = ApplicationManager::Instance())
        PlaceBox(application->GetRandomItemTouchBox(), BoxEnums::BoxId::RandomBox, true);
}

void GameManager::SetBoxReward(int item_level) { PlaceBox(item_level, BoxEnums::BoxId::ShopBox, false); }

}  // namespace convoy
