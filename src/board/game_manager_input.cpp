/*
 * Turns touches into moves on the board. OnWorldTouch only queues them, and update drains the
 * queue in order: a press picks a node, movement past a threshold makes it a drag, and the release
 * decides between tap, merge, swap, move and delete. The drag fields are shared by all these steps
 * and are valid only while isBeginDrag_ is set. lateUpdate then places the dragged vehicle.
 * isReady_ is off while a vehicle glides to a cell, which keeps new presses out.
 */
#include <cmath>

#include "board/game_manager.h"
#include "combat/i_wave_routines.h"
#include "core/durations.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"

namespace convoy {
namespace {

// Drops the depth, so offsets and distances are measured in the board's plane only.
platform::Vector3 Flat(platform::Vector3 point) { return {point.x, point.y, 0.0f}; }

float FlatDistance(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void GameManager::OnWorldTouch(platform::TouchPhase phase, platform::Vector3 worldPoint) {
    touches_.push_back({phase, Flat(worldPoint)});
}

// With no wave routines registered the answer is false and the board stays playable.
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
        // Copied rather than referenced, because pop_front destroys the queue's own entry.
        const PendingTouch touch = touches_.front();
        touches_.pop_front();
        // Remembered for the call after the loop, which repeats the last point on frames without a
        // touch event.
        touchPoint_ = touch.point;
        switch (touch.phase) {
            case platform::TouchPhase::Down:
                TouchDown(touch.point);
                break;
            case platform::TouchPhase::Move:
                if (isBeginDrag_) TouchHeld(touch.point);
                break;
            case platform::TouchPhase::Up:
                if (isBeginDrag_) {
                    // The release point is first treated as a movement. A quick swipe that brings
                    // no Move event in between can then still pass the threshold and count as a
                    // drag instead of a tap.
                    TouchHeld(touch.point);
                    TouchUp(touch.point);
                }
                break;
        }
    }
    // A finger resting on a dragged vehicle keeps it under the finger every frame.
    if (isBeginDrag_) TouchHeld(touchPoint_);
}

void GameManager::lateUpdate() {
    if (!isReady_ || !isRenderDrag_ || isNodeBusy_ || transformInDrag_ == nullptr) return;
    // Subtracting the offset keeps the vehicle from jumping its centre to the finger. Pressed at x
    // 2.5 with its centre at 2.0, the offset is 0.5, and a finger at 4.0 puts the centre at 3.5.
    transformInDrag_->transform().setPosition(dragPosition_ - offsetPosition_);
    isRenderDrag_ = false;
}

void GameManager::TouchDown(platform::Vector3 point) {
    // While an animation runs or a panel is open a touch only counts as a tap on the screen.
    // pending(tutorial): tell the tutorial about that tap on the screen.
    if (!isReady_ || !isTouchReady_) return;
    if (isBeginDrag_) return;
    touchDownPoint_ = point;
    // The start cell is kept for the whole gesture, since the icon, the swap and the cleanup refer
    // back to it.
    previousIndex_ = {GetIndexXWithPositionX(point.x), GetIndexYWithPositionY(point.y)};
    // pending(bonus): the bonus pick-up claims its own touches here.
    NodeComponent* node = GetNodeInGrid(previousIndex_.x, previousIndex_.y);
    if (node == nullptr) return;
    isBeginDrag_ = true;
    // Sampled once at the press, so the whole gesture is treated the same way even if the node's
    // state changes under the finger.
    isNodeBusy_ = node->IsBusy();
    nodeComponentInDrag_ = node;
    transformInDrag_ = &node->sceneObject();
    offsetPosition_ = Flat(point - node->GetPosition());
    // A held vehicle's weapon runs wherever it is.
    node->SetStatePause(true, true);
}

// Needs a node in nodeComponentInDrag_. The first call at or beyond DragThreshold starts the drag,
// and isDrag_ then stays set until the release, so moving back to the start does not turn it into
// a tap.
void GameManager::TouchHeld(platform::Vector3 point) {
    dragPosition_ = point;
    if (!isDrag_) {
        if (FlatDistance(touchDownPoint_, dragPosition_) < DragThreshold) return;
        isDrag_ = true;
        if (!isNodeBusy_) {
            SetEnableNodeIconItem(nodeComponentInDrag_->GetLevel(), previousIndex_.x, previousIndex_.y,
                                  nodeComponentInDrag_->GetKey());
        }
        // A busy node never follows the finger.
        if (isNodeBusy_) return;
        ShowOutlines(*nodeComponentInDrag_);
        ArmDeleteHouse();
        LiftNode(nodeComponentInDrag_);
    }
    // A busy node also gets here on calls after the one that started its drag, which is why
    // lateUpdate tests isNodeBusy_ again.
    isRenderDrag_ = true;
}

void GameManager::TouchUp(platform::Vector3 point) {
    // Kept locally because the tap branches clear the field before they call the node.
    NodeComponent* held = nodeComponentInDrag_;
    isBeginDrag_ = false;
    isRenderDrag_ = false;
    if (isEnableOutline_) HideOutlines();
    held->SetStatePause(true, false);
    if (!isDrag_) {
        nodeComponentInDrag_ = nullptr;
        transformInDrag_ = nullptr;
        if (isNodeBusy_) {
            held->TouchBusy();
        } else {
            held->TouchHit();
        }
        // pending(tutorial): tell the tutorial the player has played.
        return;
    }
    isDrag_ = false;
    // A busy node stayed in its cell, so a drag on it ends with nothing to move.
    if (isNodeBusy_) {
        nodeComponentInDrag_ = nullptr;
        transformInDrag_ = nullptr;
        return;
    }
    // The target cell comes from where the vehicle's centre would be, not from the finger. With an
    // offset of 0.5, a release at x 4.4 looks up the column at 3.9.
    const platform::Vector3 drop = point - offsetPosition_;
    lastIndex_ = {GetIndexXWithPositionX(drop.x), GetIndexYWithPositionY(drop.y)};
    nodeComponentMerge_ = GetNodeInGrid(lastIndex_.x, lastIndex_.y);
    if (nodeComponentMerge_ != nullptr && !nodeComponentMerge_->IsBusy() && isInteractGame_) {
        NodeComponent& drop_node = *nodeComponentMerge_;
        // The id test rules out the vehicle's own cell, where the node found is the held one
        // itself.
        if (drop_node.GetLevel() <= MaxMergeLevel && drop_node.GetLevel() == held->GetLevel() &&
            drop_node.GetId() != held->GetId()) {
            Merge(*held, drop_node);
            return;
        }
        // Swap changes the held vehicle's index, so DropOff below finds the target cell occupied
        // and settles the vehicle there instead of sending it to its old cell.
        if (drop_node.GetId() != held->GetId()) Swap(*held, drop_node);
    }
    DropOff(*held);
    nodeComponentInDrag_ = nullptr;
    transformInDrag_ = nullptr;
    nodeComponentMerge_ = nullptr;
    DisarmDeleteHouse();
}

void GameManager::DropOff(NodeComponent& held) {
    // Taken from the node and not from previousIndex_, because after a swap the two differ.
    const CellIndex own{held.GetIndexX(), held.GetIndexY()};
    if (isEnableDeleteHouse_ && IsOverDeleteHouse(held.GetPosition()) && CanDelete()) {
        SetNodeInGrid(own.x, own.y, nullptr);
        SetFreeIndexGrid(own.x, own.y);
        // Undone before the node goes to the pool, so the object does not carry the raised drawing
        // order into its next use.
        LiftNode(nullptr);
        held.ReturnToPool();
        held.SetDisable();
        SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
        if (GameActionManager* effects = GameActionManager::Instance())
            effects->InstanceFxTapFlower(positionDeleteHouse_);
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
        RecheckFreeBox();
        return;
    }
    // The vehicle stays registered in its own cell during the drag, so dropping it back there
    // counts as occupied and also takes the return path.
    if (!IsUsableCell(lastIndex_.x, lastIndex_.y) || IsExistsNodeInGrid(lastIndex_.x, lastIndex_.y)) {
        SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
        ReturnToCell(held, own);
    } else {
        // Two writes are needed for one move: this one saves the old cell as empty, and the later
        // SetNodeInGrid saves the level in the new cell.
        SetNodeInGrid(own.x, own.y, nullptr);
        SetFreeIndexGrid(own.x, own.y);
        held.SetIndex(lastIndex_.x, lastIndex_.y);
        held.transform().setPosition(GetPositionWithIndex(lastIndex_.x, lastIndex_.y));
        LiftNode(nullptr);
        FxPutNode(held.sceneObject(), nullptr);
        SetNodeInGrid(lastIndex_.x, lastIndex_.y, &held);
        SetUnFreeIndexGrid(lastIndex_.x, lastIndex_.y);
        SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Backward);
}

void GameManager::ReturnToCell(NodeComponent& held, CellIndex cell) {
    // Blocks new presses until the glide ends. The callback turns it back on before it looks at
    // the node, so input returns even if the node is gone by then.
    isReady_ = false;
    const platform::Vector3 centre = GetPositionWithIndex(cell.x, cell.y);
    // A reference that can be tested later, because the object may not outlive the animation.
    auto node = held.sceneObject().refTo(held);
    FxMoveNode(centre, held.sceneObject(), [this, node, centre] {
        isReady_ = true;
        // Lowered only on arrival, so the vehicle is drawn above the others on its way.
        LiftNode(nullptr);
        if (NodeComponent* back = node.get()) back->transform().setPosition(centre);
    });
}

void GameManager::Swap(NodeComponent& held, NodeComponent& drop) {
    isReady_ = false;
    // Each write replaces the other vehicle's entry, so neither cell is ever emptied and both stay
    // off the free list.
    SetNodeInGrid(previousIndex_.x, previousIndex_.y, &drop);
    SetUnFreeIndexGrid(previousIndex_.x, previousIndex_.y);
    SetNodeInGrid(lastIndex_.x, lastIndex_.y, &held);
    SetUnFreeIndexGrid(lastIndex_.x, lastIndex_.y);
    held.SetIndex(lastIndex_.x, lastIndex_.y);
    held.transform().setPosition(GetPositionWithIndex(lastIndex_.x, lastIndex_.y));
    // Copied for the callback, as previousIndex_ is overwritten by a later press.
    const CellIndex target = previousIndex_;
    const platform::Vector3 centre = GetPositionWithIndex(target.x, target.y);
    auto node = drop.sceneObject().refTo(drop);
    FxMoveNode(centre, drop.sceneObject(), [this, node, target, centre] {
        if (NodeComponent* moved = node.get()) {
            moved->SetIndex(target.x, target.y);
            moved->transform().setPosition(centre);
            SetNodeInGrid(target.x, target.y, moved);
        }
        isReady_ = true;
    });
    SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    SetDisableNodeIconItem(lastIndex_.x, lastIndex_.y);
}

// The edges themselves do not count. A house centred at x 5 with width 2 accepts positions
// strictly between 4 and 6.
bool GameManager::IsOverDeleteHouse(platform::Vector3 position) const {
    return position.x > positionDeleteHouse_.x - widthDeleteHouse_ / 2.0f &&
           position.x < positionDeleteHouse_.x + widthDeleteHouse_ / 2.0f &&
           position.y > positionDeleteHouse_.y - heightDeleteHouse_ / 2.0f &&
           position.y < positionDeleteHouse_.y + heightDeleteHouse_ / 2.0f;
}

// Hands the held id and level to each usable cell, which uses them for its outline. The flag tells
// the release paths that there is something to hide.
void GameManager::ShowOutlines(const NodeComponent& held) {
    isEnableOutline_ = true;
    const BoardLayout layout = Layout();
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (layout.IsUsable(x, y) && nodeGrids_[x][y] != nullptr)
                nodeGrids_[x][y]->EnableOutline(held.GetId(), held.GetLevel());
        }
    }
}

void GameManager::HideOutlines() {
    isEnableOutline_ = false;
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (nodeGrids_[x][y] != nullptr) nodeGrids_[x][y]->DisableOutline();
        }
    }
}

void GameManager::ArmDeleteHouse() {
    // Set even when there is no house transform; DropOff accepts a delete only while this is on.
    isEnableDeleteHouse_ = true;
    ShowDeleteHouse();
    if (_TransformDeleteHouse == nullptr) return;
    // The house breathes while it can take a vehicle.
    engine()
        .tweens()
        .scale(*_TransformDeleteHouse, deleteHouseScale_ * DeleteHouseBreath, Durations::DurationScale)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void GameManager::DisarmDeleteHouse() {
    isEnableDeleteHouse_ = false;
    if (_TransformDeleteHouse == nullptr) return;
    // The pulse loops without end, so it is stopped before the scale is reset. A running tween
    // would overwrite the restored size.
    engine().tweens().killTweensOf(*_TransformDeleteHouse);
    _TransformDeleteHouse->transform().setLocalScale(deleteHouseScale_);
}

// Refuses new presses through isTouchReady_ and also ends a gesture already in progress.
void GameManager::DisableTouch() {
    isTouchReady_ = false;
    LetGo();
}

void GameManager::LetGo() {
    // A panel that opens under the finger must not leave a vehicle hanging between cells.
    if (!isBeginDrag_ || nodeComponentInDrag_ == nullptr) return;
    NodeComponent& held = *nodeComponentInDrag_;
    // Worked out before the flags are cleared. Only a vehicle that was really being dragged has
    // left its centre and needs the glide home; a pressed or busy one is still in place.
    const bool followed = isDrag_ && !isNodeBusy_;
    isBeginDrag_ = false;
    isDrag_ = false;
    isRenderDrag_ = false;
    if (isEnableOutline_) HideOutlines();
    held.SetStatePause(true, false);
    SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    DisarmDeleteHouse();
    nodeComponentInDrag_ = nullptr;
    transformInDrag_ = nullptr;
    if (followed) ReturnToCell(held, {held.GetIndexX(), held.GetIndexY()});
}

// Passes false as the second argument, as a release does, whereas TouchDown passes true for the
// vehicle being held.
void GameManager::RefreshStateShooter(bool state) {
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            if (NodeComponent* node = itemNode_[x][y]) node->SetStatePause(state, false);
        }
    }
}

}  // namespace convoy
