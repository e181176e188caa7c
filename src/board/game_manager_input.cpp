#include <cmath>

#include "board/game_manager.h"
#include "combat/i_wave_routines.h"
#include "core/durations.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"

namespace convoy {
namespace {

platform::Vector3 Flat(platform::Vector3 point) { return {point.x, point.y, 0.0f}; }

float FlatDistance(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void GameManager::OnWorldTouch(platform::TouchPhase phase, platform::Vector3 worldPoint) {
    touches_.push_back({phase, Flat(worldPoint)});
}

bool GameManager::IsWaveRoutineRunning() {
    const IWaveRoutines* waves = Seam<IWaveRoutines>::Instance();
    return waves != nullptr && waves->IsGameOverLoading();
}

void GameManager::update() {
    ShowDeleteHouse();
    // While a wave ends under its banner the board is out of play: touches are dropped, not kept for later.
    if (IsWaveRoutineRunning()) {
        touches_.clear();
        LetGo();
        return;
    }
    while (!touches_.empty()) {
        const PendingTouch touch = touches_.front();
        touches_.pop_front();
        touchPoint_ = touch.point;
        switch (touch.phase) {
            case platform::TouchPhase::Down:
                TouchDown(touch.point);
                break;
            case platform::TouchPhase::Move:
                if (_IsBeginDrag) TouchHeld(touch.point);
                break;
            case platform::TouchPhase::Up:
                if (_IsBeginDrag) {
                    TouchHeld(touch.point);
                    TouchUp(touch.point);
                }
                break;
        }
    }
    // A finger resting on a dragged vehicle keeps it under the finger every frame.
    if (_IsBeginDrag) TouchHeld(touchPoint_);
}

void GameManager::lateUpdate() {
    if (!IsReady || !_IsRenderDrag || _IsNodeInBusy || _TransformInDrag == nullptr) return;
    _TransformInDrag->transform().setPosition(_DragPosition - _OffsetPosition);
    _IsRenderDrag = false;
}

void GameManager::TouchDown(platform::Vector3 point) {
    // While an animation runs or a panel is open a touch only counts as a tap on the screen, which the
    // tutorial hears about once it exists.
    if (!IsReady || !_IsTouchReady) return;
    if (_IsBeginDrag) return;
    SetPosition = point;
    _PreviousIndex = {GetIndexXWithPositionX(point.x), GetIndexYWithPositionY(point.y)};
    // The bonus pick-up claims its own touches here once the bonus feature exists.
    NodeComponent* node = GetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y);
    if (node == nullptr) return;
    _IsBeginDrag = true;
    _IsNodeInBusy = node->IsBusy();
    _NodeComponentInDrag = node;
    _TransformInDrag = &node->sceneObject();
    _OffsetPosition = Flat(point - node->GetPosition());
    // A held vehicle's weapon runs wherever it is.
    node->SetStatePause(true, true);
}

void GameManager::TouchHeld(platform::Vector3 point) {
    _DragPosition = point;
    if (!_IsDrag) {
        if (FlatDistance(SetPosition, _DragPosition) < DragThreshold) return;
        _IsDrag = true;
        if (!_IsNodeInBusy) {
            SetEnableNodeIconItem(_NodeComponentInDrag->GetLevel(), _PreviousIndex.x, _PreviousIndex.y,
                                  _NodeComponentInDrag->GetKey());
        }
        // A busy node never follows the finger.
        if (_IsNodeInBusy) return;
        ShowOutlines(*_NodeComponentInDrag);
        ArmDeleteHouse();
        LiftNode(_NodeComponentInDrag);
    }
    _IsRenderDrag = true;
}

void GameManager::TouchUp(platform::Vector3 point) {
    NodeComponent* held = _NodeComponentInDrag;
    _IsBeginDrag = false;
    _IsRenderDrag = false;
    if (_IsEnableOutline) HideOutlines();
    held->SetStatePause(true, false);
    if (!_IsDrag) {
        _NodeComponentInDrag = nullptr;
        _TransformInDrag = nullptr;
        if (_IsNodeInBusy) {
            held->TouchBusy();
        } else {
            held->TouchHit();
        }
        // The tutorial hears here that the player has played, once it exists.
        return;
    }
    _IsDrag = false;
    if (_IsNodeInBusy) {
        _NodeComponentInDrag = nullptr;
        _TransformInDrag = nullptr;
        return;
    }
    const platform::Vector3 drop = point - _OffsetPosition;
    _LastIndex = {GetIndexXWithPositionX(drop.x), GetIndexYWithPositionY(drop.y)};
    _NodeComponentMerge = GetNodeInGrid(_LastIndex.x, _LastIndex.y);
    if (_NodeComponentMerge != nullptr && !_NodeComponentMerge->IsBusy() && _IsInteractGame) {
        NodeComponent& drop_node = *_NodeComponentMerge;
        if (drop_node.GetLevel() <= MaxMergeLevel && drop_node.GetLevel() == held->GetLevel() &&
            drop_node.GetId() != held->GetId()) {
            Merge(*held, drop_node);
            return;
        }
        if (drop_node.GetId() != held->GetId()) Swap(*held, drop_node);
    }
    DropOff(*held);
    _NodeComponentInDrag = nullptr;
    _TransformInDrag = nullptr;
    _NodeComponentMerge = nullptr;
    DisarmDeleteHouse();
}

void GameManager::DropOff(NodeComponent& held) {
    const CellIndex own{held.GetIndexX(), held.GetIndexY()};
    if (is_enable_delete_house && IsOverDeleteHouse(held.GetPosition()) && CanDelete()) {
        SetNodeInGrid(own.x, own.y, nullptr);
        SetFreeIndexGrid(own.x, own.y);
        LiftNode(nullptr);
        held.ReturnToPool();
        held.SetDisable();
        SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
        if (GameActionManager* effects = GameActionManager::Instance())
            effects->InstanceFxTapFlower(position_delete_house);
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
        RecheckFreeBox();
        return;
    }
    if (!IsUsableCell(_LastIndex.x, _LastIndex.y) || IsExistsNodeInGrid(_LastIndex.x, _LastIndex.y)) {
        SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
        ReturnToCell(held, own);
    } else {
        SetNodeInGrid(own.x, own.y, nullptr);
        SetFreeIndexGrid(own.x, own.y);
        held.SetIndex(_LastIndex.x, _LastIndex.y);
        held.transform().setPosition(GetPositionWithIndex(_LastIndex.x, _LastIndex.y));
        LiftNode(nullptr);
        FxPutNode(held.sceneObject(), nullptr);
        SetNodeInGrid(_LastIndex.x, _LastIndex.y, &held);
        SetUnFreeIndexGrid(_LastIndex.x, _LastIndex.y);
        SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

void GameManager::ReturnToCell(NodeComponent& held, CellIndex cell) {
    IsReady = false;
    const platform::Vector3 centre = GetPositionWithIndex(cell.x, cell.y);
    auto node = held.sceneObject().refTo(held);
    FxMoveNode(centre, held.sceneObject(), [this, node, centre] {
        IsReady = true;
        LiftNode(nullptr);
        if (NodeComponent* back = node.get()) back->transform().setPosition(centre);
    });
}

void GameManager::Swap(NodeComponent& held, NodeComponent& drop) {
    IsReady = false;
    SetNodeInGrid(_PreviousIndex.x, _PreviousIndex.y, &drop);
    SetUnFreeIndexGrid(_PreviousIndex.x, _PreviousIndex.y);
    SetNodeInGrid(_LastIndex.x, _LastIndex.y, &held);
    SetUnFreeIndexGrid(_LastIndex.x, _LastIndex.y);
    held.SetIndex(_LastIndex.x, _LastIndex.y);
    held.transform().setPosition(GetPositionWithIndex(_LastIndex.x, _LastIndex.y));
    const CellIndex target = _PreviousIndex;
    const platform::Vector3 centre = GetPositionWithIndex(target.x, target.y);
    auto node = drop.sceneObject().refTo(drop);
    FxMoveNode(centre, drop.sceneObject(), [this, node, target, centre] {
        if (NodeComponent* moved = node.get()) {
            moved->SetIndex(target.x, target.y);
            moved->transform().setPosition(centre);
            SetNodeInGrid(target.x, target.y, moved);
        }
        IsReady = true;
    });
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    SetDisableNodeIconItem(_LastIndex.x, _LastIndex.y);
}

bool GameManager::IsOverDeleteHouse(platform::Vector3 position) const {
    return position.x > position_delete_house.x - width_delete_house / 2.0f &&
           position.x < position_delete_house.x + width_delete_house / 2.0f &&
           position.y > position_delete_house.y - height_delete_house / 2.0f &&
           position.y < position_delete_house.y + height_delete_house / 2.0f;
}

void GameManager::ShowOutlines(const NodeComponent& held) {
    _IsEnableOutline = true;
    const BoardLayout layout = Layout();
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            if (layout.IsUsable(x, y) && _INodeGrids[x][y] != nullptr)
                _INodeGrids[x][y]->EnableOutline(held.GetId(), held.GetLevel());
        }
    }
}

void GameManager::HideOutlines() {
    _IsEnableOutline = false;
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            if (_INodeGrids[x][y] != nullptr) _INodeGrids[x][y]->DisableOutline();
        }
    }
}

void GameManager::ArmDeleteHouse() {
    is_enable_delete_house = true;
    ShowDeleteHouse();
    if (_TransformDeleteHouse == nullptr) return;
    // The house breathes while it can take a vehicle.
    engine()
        .tweens()
        .scale(*_TransformDeleteHouse, deleteHouseScale_ * DeleteHouseBreath, Durations::DurationScale)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void GameManager::DisarmDeleteHouse() {
    is_enable_delete_house = false;
    if (_TransformDeleteHouse == nullptr) return;
    engine().tweens().killTweensOf(*_TransformDeleteHouse);
    _TransformDeleteHouse->transform().setLocalScale(deleteHouseScale_);
}

void GameManager::DisableTouch() {
    _IsTouchReady = false;
    LetGo();
}

void GameManager::LetGo() {
    // A panel that opens under the finger must not leave a vehicle hanging between cells.
    if (!_IsBeginDrag || _NodeComponentInDrag == nullptr) return;
    NodeComponent& held = *_NodeComponentInDrag;
    const bool followed = _IsDrag && !_IsNodeInBusy;
    _IsBeginDrag = false;
    _IsDrag = false;
    _IsRenderDrag = false;
    if (_IsEnableOutline) HideOutlines();
    held.SetStatePause(true, false);
    SetDisableNodeIconItem(_PreviousIndex.x, _PreviousIndex.y);
    DisarmDeleteHouse();
    _NodeComponentInDrag = nullptr;
    _TransformInDrag = nullptr;
    if (followed) ReturnToCell(held, {held.GetIndexX(), held.GetIndexY()});
}

void GameManager::RefreshStateShooter(bool state) {
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            if (NodeComponent* node = _ItemNode[x][y]) node->SetStatePause(state, false);
        }
    }
}

}  // namespace convoy
