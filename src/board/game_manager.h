#pragma once

#include <functional>
#include <vector>

#include "board/board_cells.h"
#include "board/board_effects.h"
#include "board/board_grid.h"
#include "board/board_layout.h"
#include "board/box_enums.h"
#include "board/delete_house.h"
#include "board/drag_controller.h"
#include "board/i_node_grid.h"
#include "board/node_component.h"
#include "board/node_looks.h"
#include "combat/i_wave_board.h"
#include "core/event_callback.h"
#include "core/singleton.h"
#include "economy/i_board.h"
#include "economy/item_node_group_data.h"
#include "economy/level_data.h"
#include "platform/application_events.h"
#include "platform/input.h"
#include "platform/object_ref.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/ui_rect.h"
#include "platform/vector3.h"

namespace convoy {

class NodeGridComponent;

// The board controller: the front other code calls for the board. It owns the parts and keeps them in
// step: the grid value (which node is where, the free cells, the layout), the cell visuals, how nodes
// look, the small effects, the delete house and the drag controller (the player's hands on the board).
// What is its own: the saved board, placing vehicles and boxes, and the merge with its rewards.
class GameManager final : public Singleton<GameManager, IBoard, IWaveBoard>,
                          public IBoard,
                          public IWaveBoard,
                          public platform::ApplicationPauseListener,
                          public platform::WorldTouchListener {
  public:
    using Callback = std::function<void()>;

    static constexpr int MaxMergeLevel = DragController::MaxMergeLevel;
    static constexpr float VehicleShare = NodeLooks::VehicleShare;
    // The first lesson; until it is done the delete house never deletes.
    static constexpr int HowToPlayGame = 1;
    // How often a merge makes the new vehicle say something.
    static constexpr float TalkChanceOnMerge = 0.4f;

    // The tables default to the scene's GameData when not given.
    explicit GameManager(const ItemNodeGroupData* itemNodeGroupData = nullptr,
                         const LevelData* levelData = nullptr);
    GameManager(const GameManager&) = delete;

    // Scene data, set before the board starts.
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::SceneObject* _TransformNode = nullptr;           // the cell template
    platform::SceneObject* _TransformStartPosition = nullptr;  // the anchor the cells are laid around
    platform::SceneObject* _TransformDeleteHouse = nullptr;    // where vehicles are thrown away
    platform::Vector3 _DeleteHouseSize{1.0f, 1.0f, 0.0f};      // its picture's size before scaling
    int _MaxRow = 5;
    int _MaxColumn = 4;
    float _DistanceOffset = 0.2f;
    float _WidthOffset = 1.6f;
    float _HeightOffset = 1.6f;
    // NOLINTEND(bugprone-reserved-identifier)
    // The main camera: half its height in world units, and width over height.
    float CameraHalfHeight = 8.0f;
    float CameraAspect = 9.0f / 16.0f;

    // Where the interface keeps the screen for its bars and buttons. The board shrinks, about its anchor,
    // until no cell of the rows in use lies under one, so every cell can be seen and touched. Set before
    // the board starts; none leaves the board at its full size.
    void SetButtonAreas(std::vector<platform::ScreenRect> areas) { buttonAreas_ = std::move(areas); }
    // The share of its full size the board is drawn at for the rows in use.
    float BoardScale() const { return grid_.Scale(); }
    // Room kept between a cell and a button, in screen pixels.
    static constexpr float ButtonGap = 4.0f;

    // Grid side.
    platform::Vector3 GetPositionWithIndex(int xColumn, int yRow) const;
    ScreenBounds ViewBounds() const override {
        return ScreenBounds::FromCamera(CameraHalfHeight, CameraAspect);
    }
    platform::Vector3 FrontRowPosition() const override { return GetPositionWithIndex(0, 0); }
    int GetIndexXWithPositionX(float x) const;
    int GetIndexYWithPositionY(float y) const;
    NodeComponent* GetNodeInGrid(int xColumn, int yRow) const;
    bool IsExistsNodeInGrid(int xColumn, int yRow) const { return GetNodeInGrid(xColumn, yRow) != nullptr; }
    void SetNodeInGrid(int xColumn, int yRow, NodeComponent* node);
    void SetStateInGrid(int xColumn, int yRow, bool isActive);
    void SetEnableNodeIconItem(int level, int xColumn, int yRow, std::string_view key);
    void SetDisableNodeIconItem(int xColumn, int yRow);
    void SetEnableNodeIconBack(int xColumn, int yRow);
    void SetDisableNodeIconBack(int xColumn, int yRow);
    void SetFreeIndexGrid(int xColumn, int yRow);
    void SetUnFreeIndexGrid(int xColumn, int yRow);
    // A free cell drawn at random and taken out of the list; (−1, −1) when the board is full.
    CellIndex GetFreeIndexGrid();
    bool IsFreeIndexGrid() const { return grid_.HasFree(); }
    void UpdateFreeList() override;
    // Lays the board out for the player's level: usable cells, rows, and every cell and node at its centre.
    void InstanceBase() override;
    // Puts the saved vehicles back on the board.
    void LoadBase();
    // A vehicle of the record into the cell, which the caller already took off the free list. False when
    // no vehicle could be made: the cell keeps what it held (an empty cell goes back on the free list) and
    // OnCompleted still runs.
    bool SetBaseItemGrid(const ItemNodeData* itemNodeData, int xColumn, int yRow, Callback OnCompleted);
    void SetRandomReward();
    void SetRandomTouchBoxReward();
    void SetBoxReward(int item_level);

    // Board input on or off while a panel is open. Switching it off lets go of a held vehicle.
    void EnableTouch() override { drag_.EnableTouch(); }
    void DisableTouch() override { drag_.DisableTouch(); }
    // Whether the player has anything left to do on the board: a free cell, a closed box to open, or two
    // vehicles that merge.
    bool HasMove() const;
    // The delete house deletes once the first lesson is done, and before it whenever it is the only way
    // out of a stuck board.
    bool CanDelete() const;

    bool IsBaseActiveWeapon(int row) const { return row == 0; }
    bool IsOutSiteLeft(float x) const { return x < -cameraRangeX_; }
    bool IsOutSiteRight(float x) const { return x > cameraRangeX_; }
    bool IsOutSiteDown(float y) const { return y < -cameraRangeY_; }
    bool IsActiveGetHit(float y) const { return y < cameraRangeY_; }
    platform::Vector3 GetPositionBusyItemNode() const;
    std::vector<platform::Vector3> GetRandomFreeToUseItemNode() const;
    void ForceUnlockAllBoxes();

    // Input side. Touches arrive in world units and are handled in the next update, in order.
    void OnWorldTouch(platform::TouchPhase phase, platform::Vector3 worldPoint) {
        drag_.Queue(phase, worldPoint);
    }
    void RefreshStateShooter(bool state) override;
    // Opens the new-vehicle panel for a level the merge's drop already recorded.
    void SetUnlockHighItem(int level);
    // Experience from a merge's star, paid and taken off the pending sum together.
    static void GainMergeExp(int exp);
    // A cell came free: the HUD may drop a free box it held back for a full board.
    static void RecheckFreeBox();

    // The small effects, as vehicles, enemies and features call them.
    void FxEarnCoin(Amount profit, platform::Vector3 position) { effects_.FxEarnCoin(profit, position); }
    void FxDisplayEarnCoin(Amount profit, platform::Vector3 position) override {
        effects_.FxDisplayEarnCoin(profit, position);
    }
    void FxMoveNode(platform::Vector3 position, platform::SceneObject& target, Callback OnCompleted) {
        effects_.FxMoveNode(position, target, std::move(OnCompleted));
    }
    void FxPutNode(platform::SceneObject& target, Callback OnCompleted) {
        effects_.FxPutNode(target, std::move(OnCompleted));
    }
    void FxTapNode(platform::SceneObject& target, Callback OnCompleted) {
        effects_.FxTapNode(target, std::move(OnCompleted));
    }
    void FxAppear(platform::SceneObject& target, Callback OnCompleted) {
        effects_.FxAppear(target, std::move(OnCompleted));
    }
    void FxDeAppear(platform::SceneObject& target, Callback OnCompleted) {
        effects_.FxDeAppear(target, std::move(OnCompleted));
    }
    void FxMergeTwo(NodeComponent& dropNode, NodeComponent& heldNode, platform::Vector3 centre,
                    Callback OnCompleted) {
        effects_.FxMergeTwo(dropNode, heldNode, centre, std::move(OnCompleted));
    }
    void FxStarsExp(platform::Vector3 start, platform::Vector3 end, Callback OnCompleted) {
        effects_.FxStarsExp(start, end, std::move(OnCompleted));
    }
    void FXSunshine(platform::Vector3 position) { effects_.FXSunshine(position); }
    void FxShakeScale(platform::SceneObject& target) { effects_.FxShakeScale(target); }

    // Read-outs for the HUD, the driver and tests.
    int Columns() const { return grid_.Columns(); }
    int Rows() const { return grid_.Rows(); }
    int MaxNodeActive() const { return grid_.Usable(); }
    int FreeCount() const { return grid_.FreeCount(); }
    bool IsUsableCell(int xColumn, int yRow) const { return grid_.IsUsable({xColumn, yRow}); }
    NodeGridComponent* GetGridNode(int xColumn, int yRow) const;
    bool IsBoardReady() const { return drag_.IsReady(); }
    bool IsHolding() const { return drag_.IsHolding(); }
    bool IsDeleteHouseArmed() const { return house_.IsArmed(); }
    platform::Vector3 DeleteHousePosition() const { return house_.Position(); }

    void onApplicationPause(bool paused) override;
    // Window touches that no part of the interface caught, as world points: queued like OnWorldTouch.
    void onTouchDown(platform::Vec2 world) override;
    void onTouchMove(platform::Vec2 world) override;
    void onTouchUp(platform::Vec2 world) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    bool IsClearOfButtons(const CellBox& cell) const;
    void RecordHighItem(int level);
    // What a killed game still owed: the stars' experience, and the panel of an unpaid discovery.
    void PayPendingRewards();
    const ItemNodeData* ItemWithLevel(int level) const;
    void PlaceBox(int item_level, BoxEnums::BoxId box, bool cellActive);
    void OnSetStateInteractGame(const EventPayload& payload);
    void OnRefreshUpgradeItems(const EventPayload& payload);
    // The equipment's damage and critical-hit percentages into the shared values every hit reads.
    void OnRefreshUpgradeEquipment();
    static bool IsWaveRoutineRunning();

    // The merge of `held` into `drop`'s cell: saved at once, shown by the dance, rewarded when it ends.
    void Merge(NodeComponent& held, NodeComponent& drop, CellIndex from, CellIndex to, Callback settled);
    void CompleteMerge(NodeComponent& held, NodeComponent& drop, CellIndex to, bool discovered,
                       Callback settled);

    const ItemNodeGroupData* itemNodeGroupData_;
    const LevelData* levelData_;
    BoardGrid grid_;
    BoardCells cells_;
    NodeLooks looks_;
    BoardEffects effects_;
    DeleteHouse house_;
    DragController drag_;
    platform::Vector3 defaultPosition_;
    float cameraRangeY_ = 0.0f;
    float cameraRangeX_ = 0.0f;
    std::vector<platform::ScreenRect> buttonAreas_;
};

}  // namespace convoy
