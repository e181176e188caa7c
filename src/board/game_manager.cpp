/*
 * Drives the board from the engine's callbacks. Construction wires the parts together, awake fills
 * in data tables that were not given, and start builds the grid, puts the saved vehicles on it and
 * subscribes to three game events. After that, touches are only queued as they arrive; update
 * hands them to the drag controller and lateUpdate lets the held vehicle follow. The event
 * handlers pass changes on to the nodes, the drag controller and the shared equipment values until
 * onDestroy unsubscribes them.
 */
#include "board/game_manager.h"

#include "combat/i_wave_routines.h"
#include "core/action_manager_extension.h"
#include "core/contains.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/tutorial_manager_extension.h"

namespace convoy {

// Members are built in the order the class declares them: the grid before the parts that receive
// it, and the drag controller after the cells, effects, looks and house it keeps references to.
GameManager::GameManager(const ItemNodeGroupData* itemNodeGroupData, const LevelData* levelData)
    : itemNodeGroupData_(itemNodeGroupData),
      levelData_(levelData),
      cells_(grid_),
      looks_(grid_),
      effects_(*this, looks_),
      drag_(*this, cells_, effects_, looks_, house_,
            [this](NodeComponent& held, NodeComponent& drop, CellIndex from, CellIndex to, Callback settled) {
                Merge(held, drop, from, to, std::move(settled));
            }) {}

void GameManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (const GameData* data = GameData::InstanceAwake()) {
        // A table passed to the constructor wins. Otherwise the pointer leads into the GameData
        // object itself, which must then stay alive as long as the board uses it.
        if (itemNodeGroupData_ == nullptr) itemNodeGroupData_ = &data->ItemDataGroup;
        if (levelData_ == nullptr) levelData_ = &data->LevelData;
    }
}

void GameManager::start() {
    defaultPosition_ = _TransformStartPosition != nullptr ? _TransformStartPosition->transform().position()
                                                          : transform().position();
    drag_.Start();

    grid_ = BoardGrid(_MaxColumn, _MaxRow, {_WidthOffset, _HeightOffset, _DistanceOffset, defaultPosition_});
    cells_.Build(engine(), _TransformNode,
                 _TransformStartPosition != nullptr ? *_TransformStartPosition : sceneObject());
    house_.Measure(_TransformDeleteHouse, _DeleteHouseSize);
    // Half extents of the view: with the defaults the width is 8 * 9/16 = 4.5, so IsOutSiteLeft
    // turns true below x = -4.5.
    cameraRangeY_ = CameraHalfHeight;
    cameraRangeX_ = CameraHalfHeight * CameraAspect;
    house_.Show(CanDelete());

    // The order matters: the layout settles which cells are usable, the free list is rebuilt after
    // it, and the saved vehicles come last because SetBaseItemGrid expects its cell to be off that
    // list already.
    InstanceBase();
    grid_.RebuildFreeList();
    LoadBase();
    PayPendingRewards();

    SoundManagerExtension::PlayAudioMusic(this, AudioEnums::MusicId::Background, true, true);
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::SetStateInteractGame,
        EventCallback::Bind<&GameManager::OnSetStateInteractGame>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUpgradeItems,
        EventCallback::Bind<&GameManager::OnRefreshUpgradeItems>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshEquipmentData,
        EventCallback::Bind<&GameManager::OnRefreshUpgradeEquipment>(this));
    // Registering only brings later changes, so the handler runs once by hand to fill the shared
    // fractions.
    OnRefreshUpgradeEquipment();
    if (!TutorialManagerExtension::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame))
        TutorialManagerExtension::ExecuteTutorial(TutorialEnums::TutorialId::HowToPlayGame);
    ApplicationManager::IsGameReady = true;
}

void GameManager::onDestroy() {
    PlayerData::SaveTotalTimeMultiRewardCoins();
    // Each removal repeats the event id and bound method used in start, so the events stop calling
    // this board once it is destroyed.
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::SetStateInteractGame,
        EventCallback::Bind<&GameManager::OnSetStateInteractGame>(this));
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUpgradeItems,
                                              EventCallback::Bind<&GameManager::OnRefreshUpgradeItems>(this));
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::RefreshEquipmentData,
        EventCallback::Bind<&GameManager::OnRefreshUpgradeEquipment>(this));
    Singleton::onDestroy();
}

bool GameManager::IsWaveRoutineRunning() {
    const IWaveRoutines* waves = Seam<IWaveRoutines>::Instance();
    return waves != nullptr && waves->IsGameOverLoading();
}

void GameManager::update() {
    // Refreshed ahead of the wave check, so the house keeps up with the board even in frames that
    // drop their touches.
    house_.Show(CanDelete());
    // While a wave ends under its banner the board is out of play: touches are dropped, not kept for later.
    if (IsWaveRoutineRunning()) {
        drag_.Drop();
        return;
    }
    drag_.Update();
}

void GameManager::lateUpdate() { drag_.Follow(); }

void GameManager::onApplicationPause(bool paused) {
    // The finger that held a vehicle is gone with the focus: the vehicle goes back to its cell.
    if (paused) drag_.LetGo();
}

void GameManager::onTouchDown(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Down, {world.x, world.y, 0.0f});
}

void GameManager::onTouchMove(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Move, {world.x, world.y, 0.0f});
}

void GameManager::onTouchUp(platform::Vec2 world) {
    OnWorldTouch(platform::TouchPhase::Up, {world.x, world.y, 0.0f});
}

void GameManager::OnSetStateInteractGame(const EventPayload& payload) {
    // A payload that holds no bool leaves the switch as it was.
    if (const bool* interact = std::get_if<bool>(&payload)) drag_.SetInteractGame(*interact);
}

void GameManager::OnRefreshUpgradeItems(const EventPayload& payload) {
    const int* level = std::get_if<int>(&payload);
    if (level == nullptr) return;
    grid_.ForEachNode([level](CellIndex, NodeComponent& node) {
        if (node.GetLevel() == *level) node.RefreshLevel();
    });
}

void GameManager::OnRefreshUpgradeEquipment() {
    const GameData* data = GameData::Instance();
    const auto fraction = [data](AbilityId id) {
        return data != nullptr ? data->GetEquipmentPercents(id) / 100.0f : 0.0f;
    };
    // A percentage of 25 is stored as 0.25, and without GameData each bonus becomes 0. The values
    // are assigned, not added, so repeated refreshes do not pile up.
    Contains::EquipmentPercentIncreaseDamage = fraction(AbilityId::IncreaseDamage);
    Contains::EquipmentPercentIncreaseCritAmount = fraction(AbilityId::IncreaseCritAmount);
    Contains::EquipmentPercentIncreaseCritRate = fraction(AbilityId::IncreaseCritRate);
}

void GameManager::RefreshStateShooter(bool state) {
    grid_.ForEachNode([state](CellIndex, NodeComponent& node) { node.SetStatePause(state, false); });
}

}  // namespace convoy
