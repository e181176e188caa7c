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
        if (_ItemNodeGroupData == nullptr) _ItemNodeGroupData = &data->ItemDataGroup;
        if (_LevelData == nullptr) _LevelData = &data->LevelData;
    }
}

void GameManager::start() {
    _DefaultPosition = _TransformStartPosition != nullptr ? _TransformStartPosition->transform().position()
                                                          : transform().position();
    IsReady = true;
    _IsTouchReady = true;
    _IsInteractGame = true;

    const auto columns = static_cast<std::size_t>(_MaxColumn);
    const auto rows = static_cast<std::size_t>(_MaxRow);
    _ItemNode.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
    _GridNode.assign(columns, std::vector<NodeComponent*>(rows, nullptr));
    _INodeGrids.assign(columns, std::vector<INodeGrid*>(rows, nullptr));
    BuildCells();
    MeasureScene();
    ShowDeleteHouse();

    InstanceBase();
    BuildFreeList();
    LoadBase();
    PayPendingRewards();
    // The offline earnings are reckoned here once that feature exists.

    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::SetStateInteractGame,
        EventCallback::Bind<&GameManager::OnSetStateInteractGame>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUpgradeItems,
        EventCallback::Bind<&GameManager::OnRefreshUpgradeItems>(this));
    // The first tutorial starts here for a new player once the tutorial exists.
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
            _GridNode[x][y] = cell;
            _INodeGrids[x][y] = cell;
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
        width_delete_house = _DeleteHouseSize.x * scale.x;
        height_delete_house = _DeleteHouseSize.y * scale.y;
        position_delete_house = house.position();
        deleteHouseScale_ = house.localScale();
    }
    YPosition_Range_Camera = CameraHalfHeight;
    XPosition_Range_Camera = CameraHalfHeight * CameraAspect;
}

BoardLayout GameManager::FullLayout() const {
    return {_WidthOffset, _HeightOffset, _DistanceOffset, _DefaultPosition, Column, _Row, _MaxNodeActive};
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
    return _ItemNode[xColumn][yRow];
}

NodeGridComponent* GameManager::GetGridNode(int xColumn, int yRow) const {
    if (!Layout().IsInside(xColumn, yRow)) return nullptr;
    return static_cast<NodeGridComponent*>(_GridNode[xColumn][yRow]);
}

void GameManager::SetNodeInGrid(int xColumn, int yRow, NodeComponent* node) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    _ItemNode[xColumn][yRow] = node;
    INodeGrid* cell = _INodeGrids[xColumn][yRow];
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
    if (INodeGrid* cell = _INodeGrids[xColumn][yRow]) cell->SetState(isActive);
}

void GameManager::SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = _INodeGrids[xColumn][yRow]) cell->EnableIconItem(level, key);
}

void GameManager::SetDisableNodeIconItem(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = _INodeGrids[xColumn][yRow]) cell->DisableIconItem();
}

void GameManager::SetEnableNodeIconBack(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = _INodeGrids[xColumn][yRow]) cell->EnableIconBack();
}

void GameManager::SetDisableNodeIconBack(int xColumn, int yRow) {
    if (!Layout().IsInside(xColumn, yRow)) return;
    if (INodeGrid* cell = _INodeGrids[xColumn][yRow]) cell->DisableIconBack();
}

void GameManager::InstanceBase() {
    const int maxItem = _LevelData != nullptr ? _LevelData->GetMaxItemWithLevel(PlayerData::Level) : 0;
    _MaxNodeActive = std::max(maxItem, LevelData::MinMaxItem);
    Column = _MaxColumn;
    _Row = RowsForCells(_MaxNodeActive, Column, _MaxRow);
    boardScale_ = buttonAreas_.empty() ? 1.0f : FitScale(FullLayout(), [this](const CellBox& cell) {
        return IsClearOfButtons(cell);
    });
    const BoardLayout layout = Layout();
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            if (_GridNode[x][y] == nullptr) continue;
            _INodeGrids[x][y]->Enable();
            // The rest of the last row shows what the next levels open.
            GetGridNode(x, y)->SetLocked(!layout.IsUsable(x, y));
            // Centres move when rows are added, so everything already on the board moves with them, and
            // shrinks with the board.
            const platform::Vector3 centre = layout.CellCentre(x, y);
            if (NodeComponent* node = _ItemNode[x][y]) {
                node->transform().setPosition(centre);
                SizeNode(*node);
            }
            _GridNode[x][y]->transform().setPosition(centre);
            _GridNode[x][y]->transform().setLocalScale({boardScale_, boardScale_, 1.0f});
        }
    }
}

void GameManager::BuildFreeList() {
    const BoardLayout layout = Layout();
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            if (layout.IsUsable(x, y) && _ItemNode[x][y] == nullptr) SetFreeIndexGrid(x, y);
        }
    }
}

void GameManager::UpdateFreeList() {
    _FreeIndexXColumn.clear();
    _FreeIndexYColumn.clear();
    BuildFreeList();
}

void GameManager::SetFreeIndexGrid(int xColumn, int yRow) {
    _FreeIndexXColumn.push_back(xColumn);
    _FreeIndexYColumn.push_back(yRow);
}

void GameManager::SetUnFreeIndexGrid(int xColumn, int yRow) {
    for (std::size_t k = 0; k < _FreeIndexXColumn.size(); ++k) {
        if (_FreeIndexXColumn[k] == xColumn && _FreeIndexYColumn[k] == yRow) {
            _FreeIndexXColumn.erase(_FreeIndexXColumn.begin() + static_cast<std::ptrdiff_t>(k));
            _FreeIndexYColumn.erase(_FreeIndexYColumn.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
}

CellIndex GameManager::GetFreeIndexGrid() {
    if (_FreeIndexXColumn.empty()) return {};
    const auto k =
        static_cast<std::size_t>(platform::Dice().range(0, static_cast<int>(_FreeIndexXColumn.size())));
    _FreeIndex = {_FreeIndexXColumn[k], _FreeIndexYColumn[k]};
    SetUnFreeIndexGrid(_FreeIndex.x, _FreeIndex.y);
    return _FreeIndex;
}

const ItemNodeData* GameManager::ItemWithLevel(int level) const {
    return _ItemNodeGroupData != nullptr ? _ItemNodeGroupData->GetDataItemWithLevel(level) : nullptr;
}

void GameManager::LoadBase() {
    const BoardLayout layout = Layout();
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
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
    if (const bool* interact = std::get_if<bool>(&payload)) _IsInteractGame = *interact;
}

void GameManager::OnRefreshUpgradeItems(const EventPayload& payload) {
    const int* level = std::get_if<int>(&payload);
    if (level == nullptr) return;
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            NodeComponent* node = _ItemNode[x][y];
            if (node != nullptr && node->GetLevel() == *level) node->RefreshLevel();
        }
    }
}

}  // namespace convoy
