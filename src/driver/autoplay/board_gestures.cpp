/*
 * Turns a chosen move into the touches that perform it, in the order they must be played. It only
 * reads positions from the board; the session queues the result and hands over one touch per
 * frame.
 */
#include "driver/autoplay/board_gestures.h"

#include "board/game_manager.h"
#include "driver/headless_driver.h"

namespace convoy::driver::autoplay {
namespace {

std::deque<Touch> Slide(platform::Vector3 from, platform::Vector3 to) {
    std::deque<Touch> touches{{platform::TouchPhase::Down, from}};
    // Starts at 1 because the Down already stands at the start. The last fraction is exactly 1, so
    // the finger reaches the target before it lifts; with four steps it would run 0.25, 0.5, 0.75,
    // 1.
    for (int step = 1; step <= HeadlessDriver::DragSteps; ++step) {
        const float done = static_cast<float>(step) / static_cast<float>(HeadlessDriver::DragSteps);
        touches.push_back({platform::TouchPhase::Move, platform::Lerp(from, to, done)});
    }
    touches.push_back({platform::TouchPhase::Up, to});
    return touches;
}

}  // namespace

std::deque<Touch> GestureFor(const Move& move, const GameManager& board) {
    const platform::Vector3 from = board.GetPositionWithIndex(move.from.column, move.from.row);
    switch (move.kind) {
        case MoveKind::Tap:
            return {{platform::TouchPhase::Down, from}, {platform::TouchPhase::Up, from}};
        case MoveKind::Drag:
            return Slide(from, board.GetPositionWithIndex(move.to.column, move.to.row));
        case MoveKind::Delete:
            return Slide(from, board.DeleteHousePosition());
        case MoveKind::Press:
        case MoveKind::ShopBuy:
        case MoveKind::ShopUpgrade:
        case MoveKind::Equip:
        case MoveKind::Wait:
            break;
    }
    // An empty queue means no gesture is under way, so the session can look again.
    return {};
}

}  // namespace convoy::driver::autoplay
