#pragma once

#include <string>
#include <vector>

namespace convoy::driver::autoplay {

// A board cell by column and row.
struct Cell {
    int column = -1;
    int row = -1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// What stands in one occupied cell.
struct ParkedNode {
    Cell cell;
    int level = 1;
    bool box = false;  // still closed
};

// What the player can see when deciding.
struct Situation {
    double seconds = 0.0;  // play time
    std::vector<ParkedNode> nodes;
    int freeCells = 0;
    int frontCells = 0;       // cells in the front row, the row that shoots
    int highestLevel = 1;     // the highest vehicle level ever reached
    bool canBuy = false;      // the buy button is there and the coins cover its price
    bool canDelete = false;   // the delete house takes vehicles
    std::string closeButton;  // the button that closes the open panel; empty when none is open
    // The guided first lesson: whether it runs, and what its hand points at ("hud.buy", "tutorial.next",
    // "drag-cell 0 0 1 0"), empty while it points at nothing.
    bool inFirstLesson = false;
    std::string tutorialTarget;
    // The button that moves a finished quest towards its prize: its row's "missions.claim.N" while the
    // quest panel is open, "hud.missions" while the panel is shut and the badge is up; empty otherwise.
    std::string claimButton;
};

enum class MoveKind { Wait, Press, Tap, Drag, Delete };

struct Move {
    MoveKind kind = MoveKind::Wait;
    Cell from;           // Tap, Drag and Delete
    Cell to;             // Drag
    std::string button;  // Press

    friend bool operator==(const Move&, const Move&) = default;
};

struct PolicySettings {
    // Taps on the best vehicle while nothing better is to do: often while the player is keen, rarely later.
    double keenSeconds = 3600.0;
    double keenTapEvery = 1.0;
    double laterTapEvery = 30.0;
    // Merge two vehicles of this level at most; the top level cannot merge.
    int highestMergeLevel = 29;
    // How far a front-row gun may fall below the best level reached before one from behind takes its
    // place: a few levels down a gun still breaks what the waves bring, and the best vehicles keep earning.
    int frontWithinHighest = 5;
};

// A simple attentive player: closes what opens, opens boxes, merges equal pairs (lowest first, into the
// cell further back, where the new vehicle earns rather than shoots), keeps a gun in every column of the
// front row and none there far below its best (a column without a strong enough gun lets the waves
// through), buys whenever it can, throws a lone low vehicle away when a full board has nothing better to
// do, claims every finished quest, and taps now and then.
// What the tutorial's hand shows, as a move: a press of the button it names or the drag it shows; a wait
// when it shows nothing.
Move TutorialMove(const std::string& target);

class AutoplayPolicy {
  public:
    static constexpr const char* BuyButton = "hud.buy";

    explicit AutoplayPolicy(PolicySettings settings = {}) : settings_(settings) {}

    // The next move; remembers when it last tapped.
    Move Choose(const Situation& situation);

  private:
    Move MergeMove(const Situation& situation) const;
    Move FrontMove(const Situation& situation) const;
    Move DeleteMove(const Situation& situation) const;
    Move TapMove(const Situation& situation);

    PolicySettings settings_;
    double lastTap_ = -1.0e300;
};

}  // namespace convoy::driver::autoplay
