#include <algorithm>
#include <string>

#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/node_grid_component.h"
#include "core/action_manager_extension.h"
#include "core/pool_extension.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "platform/log.h"
#include "platform/render/camera_rig.h"
#include "platform/services.h"

namespace convoy {

void GameManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (const GameData* data = GameData::InstanceAwake()) {
        if (itemNodeGroupData_ == nullptr) itemNodeGroupData_ = &data->ItemDataGroup;
        if (levelData_ == nullptr) levelData_ = &data->LevelData;
    }
}

void GameManager::start() {
    defaultPosition_ = _TransformStartPosition != nullptr ? _TransformStartPosition->transform().position()
                                                          : transform().position();
    isReady_ = true;
    isTouchReady_ = true;
    isInteractGame_ = true;

    const auto columns = static_cast<std::size_t>(_MaxColumn);
    const auto rows = static_cast<std::size_t>(_MaxRow);
    itemNode_.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
    gridNode_.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
    nodeGrids_.assign(columns, std::vector<INodeGrid*>(rows, nullptr));
    BuildCells();
    MeasureScene();
    ShowDeleteHouse();

    InstanceBase();
    BuildFreeList();
    LoadBase();
    PayPendingRewards();

    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::SetStateInteractGame,
        EventCallback::Bind<&GameManager::OnSetStateInteractGame>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUpgradeItems,
        EventCallback::Bind<&GameManager::OnRefreshUpgradeItems>(this));
    // pending(tutorial): start the first lesson for a new player.
    ApplicationManager::IsGameReady = true;
}

void GameManager::onDestroy() {
    PlayerData::SaveTotalTimeMultiRewardCoins();
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::SetStateInteractGame,
        EventCallback::Bind<&GameManager::OnSetStateInteractGame>(this));
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUpgradeItems,
                                              EventCallback::Bind<&GameManager::OnRefreshUpgradeItems>(this));
    Singleton::onDestroy();
}

void GameManager::BuildCells() {
    if (_TransformNode == nullptr) {
        platform::LogError("GameManager: no cell template; the board has no cells");
        return;
    }
    platform::SceneObject* holder =
        _TransformStartPosition != nullptr ? _TransformStartPosition : &sceneObject();
    for (int x = 0; x < _MaxColumn; ++x) {
        for (int y = 0; y < _MaxRow; ++y) {
            platform::SceneObject& made = engine().instantiate(*_TransformNode, holder);
            auto* cell = made.getComponent<NodeGridComponent>();
            if (cell == nullptr) {
                platform::LogError("GameManager: the cell template has no NodeGridComponent");
                made.destroy();
                return;
            }
            cell->Init(nullptr);
            cell->SetIndex(x, y);
            cell->SetPosition(GetPositionWithIndex(x, y));
            cell->SetEnable();
            gridNode_[x][y] = cell;
            nodeGrids_[x][y] = cell;
            cell->DisableLevel();
            cell->DisableIconBack();
            cell->Disable();
        }
    }
}

void GameManager::MeasureScene() {
    if (_TransformDeleteHouse != nullptr) {
        const platform::Transform& house = _TransformDeleteHouse->transform();
        const platform::Vector3 scale = house.lossyScale();
        widthDeleteHouse_ = _DeleteHouseSize.x * scale.x;
        heightDeleteHouse_ = _DeleteHouseSize.y * scale.y;
        positionDeleteHouse_ = house.position();
        deleteHouseScale_ = house.localScale();
    }
    cameraRangeY_ = CameraHalfHeight;
    cameraRangeX_ = CameraHalfHeight * CameraAspect;
}

BoardLayout GameManager::FullLayout() const {
    return {_WidthOffset, _HeightOffset, _DistanceOffset, defaultPosition_, column_, row_, maxNodeActive_};
}

BoardLayout GameManager::Layout() const { return FullLayout().Scaled(boardScale_); }

bool GameManager::IsClearOfButtons(const CellBox& cell) const {
    const platform::Camera2D camera = platform::MainCamera(engine());
    // Screen y runs down: the cell's top left corner in the world is the rectangle's origin.
    const platform::Vec2 topLeft =
        camera.worldToScreen({cell.centre.x - cell.halfWidth, cell.centre.y + cell.halfHeight});
    const platform::Vec2 bottomRight =
        camera.worldToScreen({cell.centre.x + cell.halfWidth, cell.centre.y - cell.halfHeight});
    const platform::ScreenRect kept{topLeft.x - ButtonGap, topLeft.y - ButtonGap,
                                    bottomRight.x - topLeft.x + 2.0f * ButtonGap,
                                    bottomRight.y - topLeft.y + 2.0f * ButtonGap};
    return std::none_of(buttonAreas_.begin(), buttonAreas_.end(),
                        [&kept](const platform::ScreenRect& area) { return area.overlaps(kept); });
}

platform::Vector3 GameManager::GetPositionWithIndex(int xColumn, int yRow) const {
    return Layout().CellCentre(xColumn, yRow);
}

int GameManager::GetIndexXWithPositionX(float x) const { return Layout().ColumnAt(x); }

int GameManager::GetIndexYWithPositionY(float y) const { return Layout().RowAt(y); }

NodeComponent* GameManager::GetNodeInGrid(int xColumn, int yRow) const {
    if (!Layout().IsInside(xColumn, yRow)) return nullptr;
    return itemNode_[xColumn][yRow];
}

NodeGridComponent* GameManager::GetGridNode(int xColumn, int yRow) const {
    if (!Layout().IsInside(xColumn, yRow)) return nullptr;
    return static_cast<NodeGridComponent*>(gridNode_[xColumn][yRow]);
}

void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    itemNode_[xColumn][yRow] = node;
    INodeGrid* cell = nodeGrids_[xColumn][yRow];
    if (node != nullptr) {
        if (cell != nullptr) {
            cell->SetInfo(node->GetId(), node->GetLevel());
            if (node->IsUnbox()) {
                cell->EnableLevel(node->GetLevel());
            } else {
                cell->DisableLevel();
            }
        }
        PlayerData::SaveItemStatic(node->GetLevel(), xColumn, yRow);
    } else {
        if (cell != nullptr) {
            cell->SetInfo(-1, -1);
            cell->DisableLevel();
        }
        PlayerData::SaveItemStatic(-1, xColumn, yRow);
    }
}

void GameManager::SetStateInGrid(int xColumn, int yRow, bool isActive) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = nodeGrids_[xColumn][yRow]) cell->SetState(isActive);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = nodeGrids_[xColumn][yRow]) cell->EnableIconItem(level, key);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = nodeGrids_[xColumn][yRow]) cell->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = nodeGrids_[xColumn][yRow]) cell->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = nodeGrids_[xColumn][yRow]) cell->DisableIconBack();
}

void GameManager::InstanceBase() {
    const int maxItem = levelData_ != nullptr ? levelData_->GetMaxItemWithLevel(PlayerData::Level) : 0;
    maxNodeActive_ = std::max(maxItem, LevelData::MinMaxItem);
    column_ = _MaxColumn;
    row_ = RowsForCells(maxNodeActive_, column_, _MaxRow);
    boardScale_ = buttonAreas_.empty() ? 1.0f : FitScale(FullLayout(), [this](const CellBox& cell) {
        return IsClearOfButtons(cell);
    });
    const BoardLayout layout = Layout();
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (gridNode_[x][y] == nullptr) continue;
            nodeGrids_[x][y]->Enable();
            // The rest of the last row shows what the next levels open.
            GetGridNode(x, y)->SetLocked(!layout.IsUsable(x, y));
            // Centres move when rows are added, so everything already on the board moves with them, and
            // shrinks with the board.
            const platform::Vector3 centre = layout.CellCentre(x, y);
            if (NodeComponent* node = itemNode_[x][y]) {
                node->transform().setPosition(centre);
                SizeNode(*node);
            }
            gridNode_[x][y]->transform().setPosition(centre);
            gridNode_[x][y]->transform().setLocalScale({boardScale_, boardScale_, 1.0f});
        }
    }
}

void GameManager::BuildFreeList() {
    const BoardLayout layout = Layout();
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (layout.IsUsable(x, y) && itemNode_[x][y] == nullptr) SetFreeIndexGrid(x, y);
        }
    }
}

void GameManager::UpdateFreeList() {
    freeIndexXColumn_.clear();
    freeIndexYColumn_.clear();
    BuildFreeList();
}

void GameManager::SetFreeIndexGrid(int xColumn, int yRow) {
    freeIndexXColumn_.push_back(xColumn);
    freeIndexYColumn_.push_back(yRow);
}

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) {
    for (std::size_t k = 0; k < freeIndexXColumn_.size(); ++k) {
        if (freeIndexXColumn_[k] == xColumn && freeIndexYColumn_[k] == yRow) {
            freeIndexXColumn_.erase(freeIndexXColumn_.begin() + static_cast<std::ptrdiff_t>(k));
            freeIndexYColumn_.erase(freeIndexYColumn_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
}

CellIndex GameManager::GetFreeIndexGrid() {
    if (freeIndexXColumn_.empty()) return {};
    const auto k =
        static_cast<std::size_t>(platform::Dice().range(0, static_cast<int>(freeIndexXColumn_.size())));
    freeIndex_ = {freeIndexXColumn_[k], freeIndexYColumn_[k]};
    SetUnFreeIndexGrid(freeIndex_.x, freeIndex_.y);
    return freeIndex_;
}

const ItemNodeData* GameManager::ItemWithLevel(int level) const {
    return itemNodeGroupData_ != nullptr ? itemNodeGroupData_->GetDataItemWithLevel(level) : nullptr;
}

void GameManager::LoadBase() {
    const BoardLayout layout = Layout();
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (!layout.IsUsable(x, y)) continue;
            const int level = PlayerData::LoadLevelItemStatic(x, y);
            if (level == -1) continue;
            // Whatever was stored, box or vehicle, comes back as an opened vehicle of its level.
            SetUnFreeIndexGrid(x, y);
            SetBaseItemGrid(ItemWithLevel(level), x, y, nullptr);
        }
    }
}

bool GameManager::SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow,
                                  Callback OnCompleted) {
    platform::SceneObject* made =
        itemNodeData != nullptr
            ? PoolExtension::GetPool(static_cast<PoolEnums::PoolId>(itemNodeData->ItemPoolId), true)
            : nullptr;
    NodeComponent* node = made != nullptr ? made->getComponent<NodeComponent>() : nullptr;
    if (node == nullptr) {
        platform::LogError("GameManager: no vehicle to place in cell " + std::to_string(xColumn) + "," +
                           std::to_string(yRow));
        if (made != nullptr) made->setActive(false);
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
    DressNode(*node);
    SetNodeInGrid(xColumn, yRow, node);
    SetStateInGrid(xColumn, yRow, true);
    FxAppear(*made, std::move(OnCompleted));
    return true;
}

void GameManager::PlaceBox(int item_level, BoxEnums::BoxId box, bool cellActive) {
    const CellIndex cell = GetFreeIndexGrid();
    if (cell == CellIndex{}) return;
    platform::SceneObject* made = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemBox, true);
    auto* node = made != nullptr ? made->getComponent<BoxBehaviour>() : nullptr;
    if (node == nullptr) {
        platform::LogError("GameManager: no box to drop");
        if (made != nullptr) made->setActive(false);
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
    DressNode(*node);
    SetNodeInGrid(cell.x, cell.y, node);
    if (!cellActive) SetStateInGrid(cell.x, cell.y, false);
}

void GameManager::SetRandomReward() {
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

void GameManager::OnSetStateInteractGame(const EventPayload& payload) {
    if (const bool* interact = std::get_if<bool>(&payload)) isInteractGame_ = *interact;
}

void GameManager::OnRefreshUpgradeItems(const EventPayload& payload) {
    const int* level = std::get_if<int>(&payload);
    if (level == nullptr) return;
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            NodeComponent* node = itemNode_[x][y];
            if (node != nullptr && node->GetLevel() == *level) node->RefreshLevel();
        }
    }
}

}  // namespace convoy
