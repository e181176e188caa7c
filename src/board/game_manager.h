#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "board/board_layout.h"
#include "board/box_enums.h"
#include "board/i_node_grid.h"
#include "board/node_component.h"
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

// A cell of the board by column and row; (−1, −1) names none.
struct CellIndex {
    int x = -1;
    int y = -1;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

// The board controller: the grid of cells and the nodes in them, the free cells, the saved board, and
// the player's hands on it (tap, drag, drop, merge, delete). Grid side in game_manager_grid.cpp, input in
// game_manager_input.cpp, merging in game_manager_merge.cpp, the small effects in game_manager_fx.cpp and
// the questions other features ask of the board in game_manager_queries.cpp, and how its pieces look and
// hear the finger in game_manager_look.cpp.
class GameManager final : public Singleton<GameManager, IBoard, IWaveBoard>,
                          public IBoard,
                          public IWaveBoard,
                          public platform::ApplicationPauseListener,
                          public platform::WorldTouchListener {
  public:
    using Callback = std::function<void()>;

    // How far a held vehicle must move before it is dragged rather than tapped.
    static constexpr float DragThreshold = 0.1f;
    // Two vehicles of this level cannot merge any more.
    static constexpr int MaxMergeLevel = 29;
    // How far the armed delete house swells and shrinks.
    static constexpr float DeleteHouseBreath = 1.1f;
    // The first lesson; until it is done the delete house never deletes.
    static constexpr int HowToPlayGame = 1;
    // How much of its cell a vehicle or a box fills.
    static constexpr float VehicleShare = 0.92f;
    static constexpr float BoxShare = 0.8f;
    // The merge sunshine spreads past its cell and turns slowly while it shows.
    static constexpr float SunshineShare = 1.6f;
    static constexpr float SunshineTurn = 60.0f;
    static constexpr float SunshineTurnTime = 1.0f;
    // How much a put-down vehicle swells before it settles, and how far a floating coin text rises.
    static constexpr float PutScale = 1.3f;
    static constexpr float RaiseHeight = 1.0f;
    // How often a merge makes the new vehicle say something.
    static constexpr float TalkChanceOnMerge = 0.4f;

    // The tables default to the scene's GameData when not given.
    explicit GameManager(const ItemNodeGroupData* itemNodeGroupData = nullptr,
                         const LevelData* levelData = nullptr)
        : itemNodeGroupData_(itemNodeGroupData), levelData_(levelData) {}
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
    float BoardScale() const { return boardScale_; }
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
    bool IsFreeIndexGrid() const { return !freeIndexXColumn_.empty(); }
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
    void EnableTouch() override { isTouchReady_ = true; }
    void DisableTouch() override;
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
    void OnWorldTouch(platform::TouchPhase phase, platform::Vector3 worldPoint);
    void RefreshStateShooter(bool state) override;
    // Opens the new-vehicle panel for a level the merge's drop already recorded.
    void SetUnlockHighItem(int level);
    // Experience from a merge's star, paid and taken off the pending sum together.
    static void GainMergeExp(int exp);

    // Coins picked up at a position: flown to the coin display, which credits them as they land.
    void FxEarnCoin(double profit, int unit, platform::Vector3 position);
    // Coins the caller has credited, shown rising from a position.
    void FxDisplayEarnCoin(double profit, int unit, platform::Vector3 position) override;
    void FxMoveNode(platform::Vector3 position, platform::SceneObject& target, Callback OnCompleted);
    void FxPutNode(platform::SceneObject& target, Callback OnCompleted);
    // The put swell for a tap, a volley or a mining cycle; skipped while the vehicle is still moving or
    // swelling, so it never cuts a move short.
    void FxTapNode(platform::SceneObject& target, Callback OnCompleted);
    void FxAppear(platform::SceneObject& target, Callback OnCompleted);
    void FxDeAppear(platform::SceneObject& target, Callback OnCompleted);
    void FxMergeTwo(NodeComponent& dropNode, NodeComponent& heldNode, platform::Vector3 centre,
                    Callback OnCompleted);
    void FxStarsExp(platform::Vector3 start, platform::Vector3 end, Callback OnCompleted);
    void FXSunshine(platform::Vector3 position);
    void FxShakeScale(platform::SceneObject& target);

    // Read-outs for the HUD, the driver and tests.
    int Columns() const { return column_; }
    int Rows() const { return row_; }
    int MaxNodeActive() const { return maxNodeActive_; }
    int FreeCount() const { return static_cast<int>(freeIndexXColumn_.size()); }
    bool IsUsableCell(int xColumn, int yRow) const { return Layout().IsUsable(xColumn, yRow); }
    NodeGridComponent* GetGridNode(int xColumn, int yRow) const;
    bool IsBoardReady() const { return isReady_; }
    bool IsHolding() const { return isBeginDrag_; }
    bool IsDeleteHouseArmed() const { return isEnableDeleteHouse_; }
    platform::Vector3 DeleteHousePosition() const { return positionDeleteHouse_; }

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
    struct PendingTouch {
        platform::TouchPhase phase;
        platform::Vector3 point;
    };

    BoardLayout Layout() const;
    BoardLayout FullLayout() const;
    bool IsClearOfButtons(const CellBox& cell) const;
    void BuildCells();
    void MeasureScene();
    void BuildFreeList();
    void RecordHighItem(int level);
    // What a killed game still owed: the stars' experience, and the panel of an unpaid discovery.
    void PayPendingRewards();
    const ItemNodeData* ItemWithLevel(int level) const;
    void PlaceBox(int item_level, BoxEnums::BoxId box, bool cellActive);
    void OnSetStateInteractGame(const EventPayload& payload);
    void OnRefreshUpgradeItems(const EventPayload& payload);

    void TouchDown(platform::Vector3 point);
    void TouchHeld(platform::Vector3 point);
    void TouchUp(platform::Vector3 point);
    void DropOnNode(NodeComponent& held);
    void DropOff(NodeComponent& held);
    void ReturnToCell(NodeComponent& held, CellIndex cell);
    bool IsOverDeleteHouse(platform::Vector3 position) const;
    void ShowOutlines(const NodeComponent& held);
    void HideOutlines();
    void ArmDeleteHouse();
    void DisarmDeleteHouse();
    void LetGo();
    static bool IsWaveRoutineRunning();
    // A cell came free: the HUD may drop a free box it held back for a full board.
    static void RecheckFreeBox();
    // Where the stars and the picked-up coins fly: the HUD's level and coin displays.
    static platform::Vector3 ExpDisplay();
    static platform::Vector3 CoinDisplay();

    // Looks: a node's picture and size in its cell, the vehicle under the finger over everything else, the
    // sunshine's size, and the delete house only where it can delete.
    float CellSpan() const;
    void DressNode(NodeComponent& node);
    void SizeNode(NodeComponent& node) const;
    // Lifts the node over the board (none: puts the lifted one back among the others).
    void LiftNode(NodeComponent* node);
    void SizeSunshine(platform::SceneObject& sunshine) const;
    void ShowDeleteHouse() const;

    void Merge(NodeComponent& held, NodeComponent& drop);
    void Swap(NodeComponent& held, NodeComponent& drop);
    void CompleteMerge(NodeComponent& held, NodeComponent& drop, bool discovered);

    const ItemNodeGroupData* itemNodeGroupData_;
    const LevelData* levelData_;
    std::vector<std::vector<NodeComponent*>> itemNode_;
    std::vector<std::vector<NodeComponent*>> gridNode_;
    std::vector<std::vector<INodeGrid*>> nodeGrids_;
    int row_ = 0;
    int column_ = 0;
    int maxNodeActive_ = 0;
    std::vector<int> freeIndexXColumn_;
    std::vector<int> freeIndexYColumn_;
    CellIndex freeIndex_;
    platform::Vector3 defaultPosition_;
    float cameraRangeY_ = 0.0f;
    float cameraRangeX_ = 0.0f;

    bool isReady_ = false;
    bool isTouchReady_ = false;
    bool isInteractGame_ = false;
    bool isBeginDrag_ = false;
    bool isDrag_ = false;
    bool isRenderDrag_ = false;
    bool isNodeBusy_ = false;
    bool isEnableOutline_ = false;
    CellIndex previousIndex_;
    CellIndex lastIndex_;
    NodeComponent* nodeComponentInDrag_ = nullptr;
    NodeComponent* nodeComponentMerge_ = nullptr;
    platform::SceneObject* transformInDrag_ = nullptr;
    platform::Vector3 touchDownPoint_;
    platform::Vector3 dragPosition_;
    platform::Vector3 offsetPosition_;
    bool isEnableDeleteHouse_ = false;
    float heightDeleteHouse_ = 0.0f;
    float widthDeleteHouse_ = 0.0f;
    platform::Vector3 positionDeleteHouse_;

    platform::Vector3 deleteHouseScale_{1.0f, 1.0f, 1.0f};
    std::deque<PendingTouch> touches_;
    platform::ObjectRef<NodeComponent> liftedNode_;
    platform::Vector3 touchPoint_;
    std::vector<platform::ScreenRect> buttonAreas_;
    float boardScale_ = 1.0f;
};

}  // namespace convoy
