/*
 * Turns queued touches into taps, drags, merges, swaps, moves and deletions of the board's nodes.
 * Update replays the queue through TouchDown, TouchHeld and TouchUp, and Follow then moves the
 * held object to the latest drag position. During a drag the grid still lists the node in its old
 * cell; only the release changes it. beginDrag_ means a node is under the finger and drag_ that it
 * has moved far enough not to be a tap. ready_ is false while a merge, swap or return runs, which
 * keeps new touches off the nodes.
 */
#include "board/drag_controller.h"

#include <cmath>

#include "board/board_cells.h"
#include "board/board_effects.h"
#include "board/delete_house.h"
#include "board/game_manager.h"
#include "board/node_looks.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"
#include "economy/mission_manager_extension.h"
#include "economy/tutorial_manager_extension.h"

namespace convoy {
namespace {

platform::Vector3 Flat(platform::Vector3 point) { return {point.x, point.y, 0.0f}; }

float FlatDistance(platform::Vector3 a, platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void DragController::Start() {
    ready_ = true;
    touchReady_ = true;
    interactGame_ = true;
}

void DragController::Queue(platform::TouchPhase phase, platform::Vector3 worldPoint) {
    touches_.push_back({phase, Flat(worldPoint)});
}

// Events are handled in order of arrival, so a press and release within one frame are both seen.
void DragController::Update() {
    while (!touches_.empty()) {
        const PendingTouch touch = touches_.front();
        touches_.pop_front();
        touchPoint_ = touch.point;
        switch (touch.phase) {
            case platform::TouchPhase::Down:
                TouchDown(touch.point);
                break;
            case platform::TouchPhase::Move:
                if (beginDrag_) TouchHeld(touch.point);
                break;
            case platform::TouchPhase::Up:
                if (beginDrag_) {
                    // The release point counts as movement too: a quick swipe whose only far point
                    // is the release still passes the threshold and is not taken for a tap.
                    TouchHeld(touch.point);
                    TouchUp(touch.point);
                }
                break;
        }
    }
    // Follow clears renderDrag_ each time it moves the object, so the last point is applied again
    // even when the finger rests.
    if (beginDrag_) TouchHeld(touchPoint_);
}

void DragController::Follow() {
    if (!ready_ || !renderDrag_ || nodeBusy_ || heldObject_ == nullptr) return;
    heldObject_->transform().setPosition(dragPosition_ - offsetPosition_);
    renderDrag_ = false;
}

void DragController::Drop() {
    // Queued touches go first, so that none of them acts on the board after the node is let go.
    touches_.clear();
    LetGo();
}

CellIndex DragController::CellAt(platform::Vector3 point) const {
    return {board_.GetIndexXWithPositionX(point.x), board_.GetIndexYWithPositionY(point.y)};
}

void DragController::TouchDown(platform::Vector3 point) {
    // While an animation runs or a panel is open a touch only counts as a tap on the screen.
    TutorialManagerExtension::PostTapAnyWhere();
    if (!ready_ || !touchReady_) return;
    if (beginDrag_) return;
    touchDownPoint_ = point;
    previousIndex_ = CellAt(point);
    // The bonus balloon is a button over the board: the interface takes its touches before they come here.
    NodeComponent* node = board_.GetNodeInGrid(previousIndex_.x, previousIndex_.y);
    if (node == nullptr) return;
    beginDrag_ = true;
    // Read once at the press and kept until release, so a node that changes state in between is
    // still treated the way it was picked up.
    nodeBusy_ = node->IsBusy();
    held_ = node;
    heldObject_ = &node->sceneObject();
    // Keeps the grip: the node stays at the same distance from the finger instead of jumping its
    // centre under it.
    offsetPosition_ = Flat(point - node->GetPosition());
    // A held vehicle's weapon runs wherever it is.
    node->SetStatePause(true, true);
}

void DragController::TouchHeld(platform::Vector3 point) {
    dragPosition_ = point;
    if (!drag_) {
        // Tested only until it is first passed; moving back near the start does not turn the drag
        // into a tap again.
        if (FlatDistance(touchDownPoint_, dragPosition_) < DragThreshold) return;
        // Set before the busy check, so dragging a busy node does not count as a tap on release.
        drag_ = true;
        // A busy node never follows the finger.
        if (nodeBusy_) return;
        board_.SetEnableNodeIconItem(held_->GetLevel(), previousIndex_.x, previousIndex_.y, held_->GetKey());
        outlinesShown_ = true;
        cells_.ShowOutlines(*held_);
        house_.Arm(board_.CanDelete());
        looks_.Lift(held_);
    }
    // A busy node gets here from its second move on; Follow checks nodeBusy_ and leaves it in
    // place.
    renderDrag_ = true;
}

void DragController::TouchUp(platform::Vector3 point) {
    NodeComponent* held = held_;
    beginDrag_ = false;
    renderDrag_ = false;
    HideOutlines();
    held->SetStatePause(true, false);
    if (!drag_) {
        // Forgotten before the tap is delivered, because the tap may send the node away: a box
        // returns to its pool when it opens.
        Forget();
        if (nodeBusy_) {
            held->TouchBusy();
        } else {
            held->TouchHit();
        }
        TutorialManagerExtension::PostCompletedTutorial(TutorialEnums::TutorialId::HowToPlayGame);
        return;
    }
    drag_ = false;
    if (nodeBusy_) {
        Forget();
        return;
    }
    // Subtracting the grip offset picks the cell under the node's centre, not the one under the
    // finger.
    lastIndex_ = CellAt(point - offsetPosition_);
    NodeComponent* drop = board_.GetNodeInGrid(lastIndex_.x, lastIndex_.y);
    // The held node is still listed in its old cell, so a drop there finds the node itself;
    // comparing ids keeps it from merging or swapping with itself.
    if (drop != nullptr && !drop->IsBusy() && interactGame_ && drop->GetId() != held->GetId()) {
        if (drop->GetLevel() <= MaxMergeLevel && drop->GetLevel() == held->GetLevel()) {
            Merge(*held, *drop);
            return;
        }
        // Control goes on to DropOff, which reads the index Swap has just given the held node, so
        // its own cell is now the new one.
        Swap(*held, *drop);
    }
    DropOff(*held);
    Forget();
    house_.Disarm();
}

// ready_ falls before merge_ is called, so the callback can raise it again whenever it runs. The
// held node is passed on before Forget drops the pointers.
void DragController::Merge(NodeComponent& held, NodeComponent& drop) {
    ready_ = false;
    merge_(held, drop, previousIndex_, lastIndex_, [this] { ready_ = true; });
    board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    MissionManagerExtension::PostMissionEvent(&board_, MissionId::Merge);
    house_.Disarm();
    Forget();
}

// Both cells stay occupied, so both are kept off the free list. The held node takes its new index
// and place at once; the other is listed in its new cell now but gets its index only when it
// arrives.
void DragController::Swap(NodeComponent& held, NodeComponent& drop) {
    ready_ = false;
    board_.SetNodeInGrid(previousIndex_.x, previousIndex_.y, &drop);
    board_.SetUnFreeIndexGrid(previousIndex_.x, previousIndex_.y);
    board_.SetNodeInGrid(lastIndex_.x, lastIndex_.y, &held);
    board_.SetUnFreeIndexGrid(lastIndex_.x, lastIndex_.y);
    held.SetIndex(lastIndex_.x, lastIndex_.y);
    held.transform().setPosition(board_.GetPositionWithIndex(lastIndex_.x, lastIndex_.y));
    const CellIndex target = previousIndex_;
    const platform::Vector3 centre = board_.GetPositionWithIndex(target.x, target.y);
    // The callback runs later, so it holds a reference it can test rather than a bare pointer.
    auto node = drop.sceneObject().refTo(drop);
    effects_.FxMoveNode(centre, drop.sceneObject(), [this, node, target, centre] {
        if (NodeComponent* moved = node.get()) {
            moved->SetIndex(target.x, target.y);
            moved->transform().setPosition(centre);
            board_.SetNodeInGrid(target.x, target.y, moved);
        }
        // Outside the test, so touches open again even when the node is gone.
        ready_ = true;
    });
    board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    board_.SetDisableNodeIconItem(lastIndex_.x, lastIndex_.y);
}

// The delete house comes first, then a return to the own cell when the target is unusable or
// taken, and otherwise a move.
void DragController::DropOff(NodeComponent& held) {
    const CellIndex own{held.GetIndexX(), held.GetIndexY()};
    if (house_.IsArmed() && house_.Contains(held.GetPosition()) && board_.CanDelete()) {
        Delete(held, own);
        return;
    }
    if (!board_.IsUsableCell(lastIndex_.x, lastIndex_.y) ||
        board_.IsExistsNodeInGrid(lastIndex_.x, lastIndex_.y)) {
        board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
        ReturnToCell(held, own);
    } else {
        MoveTo(held, own);
    }
    SoundManagerExtension::PlayAudioSound(&board_, AudioEnums::SoundId::Backward);
}

void DragController::Delete(NodeComponent& held, CellIndex own) {
    // The cell is emptied before the node returns to its pool, so the grid does not point at a
    // pooled node. The free-box check comes last, when the cell is already listed as free.
    board_.SetNodeInGrid(own.x, own.y, nullptr);
    board_.SetFreeIndexGrid(own.x, own.y);
    looks_.Lift(nullptr);
    held.ReturnToPool();
    held.SetDisable();
    board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    if (GameActionManager* effects = GameActionManager::Instance())
        effects->InstanceFxTapFlower(house_.Position());
    SoundManagerExtension::PlayAudioSound(&board_, AudioEnums::SoundId::Backward);
    GameManager::RecheckFreeBox();
}

// `own` was read before SetIndex overwrites the node's index, so the old cell can still be
// released.
void DragController::MoveTo(NodeComponent& held, CellIndex own) {
    board_.SetNodeInGrid(own.x, own.y, nullptr);
    board_.SetFreeIndexGrid(own.x, own.y);
    held.SetIndex(lastIndex_.x, lastIndex_.y);
    held.transform().setPosition(board_.GetPositionWithIndex(lastIndex_.x, lastIndex_.y));
    looks_.Lift(nullptr);
    effects_.FxPutNode(held.sceneObject(), nullptr);
    board_.SetNodeInGrid(lastIndex_.x, lastIndex_.y, &held);
    board_.SetUnFreeIndexGrid(lastIndex_.x, lastIndex_.y);
    board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
}

void DragController::ReturnToCell(NodeComponent& held, CellIndex cell) {
    ready_ = false;
    const platform::Vector3 centre = board_.GetPositionWithIndex(cell.x, cell.y);
    auto node = held.sceneObject().refTo(held);
    effects_.FxMoveNode(centre, held.sceneObject(), [this, node, centre] {
        ready_ = true;
        // The lift ends only on arrival, so the node passes over the others on its way back.
        looks_.Lift(nullptr);
        if (NodeComponent* back = node.get()) back->transform().setPosition(centre);
    });
}

void DragController::HideOutlines() {
    if (!outlinesShown_) return;
    outlinesShown_ = false;
    cells_.HideOutlines();
}

// Clears the pointers only; the indices stay, as the steps of a release still use them.
void DragController::Forget() {
    held_ = nullptr;
    heldObject_ = nullptr;
}

void DragController::DisableTouch() {
    // Refuses new presses only; a touch already under way has to be ended by LetGo.
    touchReady_ = false;
    LetGo();
}

// Ends a touch without its outcome: no tap is delivered and nothing is merged, swapped or deleted.
// The grid was not changed during the drag, so flying the node back to its own cell is enough.
void DragController::LetGo() {
    if (!beginDrag_ || held_ == nullptr) return;
    NodeComponent& held = *held_;
    // Worked out before the flags are cleared; a node that never left its cell needs no flight
    // back.
    const bool followed = drag_ && !nodeBusy_;
    beginDrag_ = false;
    drag_ = false;
    renderDrag_ = false;
    HideOutlines();
    held.SetStatePause(true, false);
    board_.SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    house_.Disarm();
    Forget();
    if (followed) ReturnToCell(held, {held.GetIndexX(), held.GetIndexY()});
}

}  // namespace convoy
