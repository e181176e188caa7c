#pragma once

#include <deque>
#include <functional>

#include "board/board_grid.h"
#include "platform/input.h"
#include "platform/vector3.h"

namespace convoy {

class BoardCells;
class BoardEffects;
class DeleteHouse;
class GameManager;
class NodeComponent;
class NodeLooks;

namespace platform {
class SceneObject;
}  // namespace platform

// The player's hands on the board. A touch holds the node under it; once the finger has moved
// DragThreshold away the hold is a drag, and lifting the finger either taps the node or drops it: on a
// vehicle of its level a merge, on another vehicle a swap, on an empty usable cell a move, on the armed
// delete house a delete, anywhere else a return to its cell. A panel or a lost focus lets go of it.
// Touches queue as they come and are handled in the frame's update, in order.
class DragController {
  public:
    using Callback = std::function<void()>;
    // Starts the merge of the held node into the drop node's cell (`to`), emptying `from`; `settled` runs
    // once the new vehicle stands.
    using MergeStart = std::function<void(NodeComponent& held, NodeComponent& drop, CellIndex from,
                                          CellIndex to, Callback settled)>;

    // How far a held vehicle must move before it is dragged rather than tapped.
    static constexpr float DragThreshold = 0.1f;
    // Two vehicles of this level cannot merge any more.
    static constexpr int MaxMergeLevel = 29;

    // Every part outlives the controller; the board speaks for its sounds.
    DragController(GameManager& board, BoardCells& cells, const BoardEffects& effects, NodeLooks& looks,
                   DeleteHouse& house, MergeStart merge)
        : board_(board),
          cells_(cells),
          effects_(effects),
          looks_(looks),
          house_(house),
          merge_(std::move(merge)) {}

    // The board is in play: input on, merges allowed.
    void Start();
    void Queue(platform::TouchPhase phase, platform::Vector3 worldPoint);
    // The frame's touches, in order; a finger resting on a dragged vehicle keeps it under the finger.
    void Update();
    // After every update: the dragged vehicle goes where the finger is.
    void Follow();
    // Drops the queued touches and lets go of the held node (the board is out of play).
    void Drop();
    // A held node goes back: a panel opened under the finger, or the focus went.
    void LetGo();

    void EnableTouch() { touchReady_ = true; }
    void DisableTouch();
    void SetInteractGame(bool interact) { interactGame_ = interact; }
    bool IsReady() const { return ready_; }
    bool IsHolding() const { return beginDrag_; }

  private:
    struct PendingTouch {
        platform::TouchPhase phase;
        platform::Vector3 point;
    };

    void TouchDown(platform::Vector3 point);
    void TouchHeld(platform::Vector3 point);
    void TouchUp(platform::Vector3 point);
    void Merge(NodeComponent& held, NodeComponent& drop);
    void Swap(NodeComponent& held, NodeComponent& drop);
    void DropOff(NodeComponent& held);
    void Delete(NodeComponent& held, CellIndex own);
    void MoveTo(NodeComponent& held, CellIndex own);
    void ReturnToCell(NodeComponent& held, CellIndex cell);
    void HideOutlines();
    void Forget();
    CellIndex CellAt(platform::Vector3 point) const;

    GameManager& board_;
    BoardCells& cells_;
    const BoardEffects& effects_;
    NodeLooks& looks_;
    DeleteHouse& house_;
    MergeStart merge_;

    std::deque<PendingTouch> touches_;
    platform::Vector3 touchPoint_;
    bool ready_ = false;         // false while a merge, swap or return animation runs
    bool touchReady_ = false;    // false while a panel is open
    bool interactGame_ = false;  // merging and swapping allowed
    bool beginDrag_ = false;     // a node is held
    bool drag_ = false;          // the held node has moved DragThreshold away
    bool renderDrag_ = false;    // the held node follows the finger in this frame
    bool nodeBusy_ = false;      // the held node was busy when touched
    bool outlinesShown_ = false;
    CellIndex previousIndex_;  // the touched cell
    CellIndex lastIndex_;      // the drop cell
    NodeComponent* held_ = nullptr;
    platform::SceneObject* heldObject_ = nullptr;
    platform::Vector3 touchDownPoint_;
    platform::Vector3 dragPosition_;
    platform::Vector3 offsetPosition_;  // touch point minus the held node's position
};

}  // namespace convoy
