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

// Something the shop sells that the coins cover now.
enum class Purchase { Buy, Upgrade, Equipment };
struct ShopOffer {
    Purchase what = Purchase::Buy;
    int level = 0;             // the vehicle level bought or upgraded
    std::string button;        // an equipment row's button
    double incomePerCoin = 0;  // coins a second it adds (for a purchase, once it mines), per coin spent
    double coinsPerWorth = 0;  // a purchase: its price per level-1 vehicle it is worth in merges
    bool diamonds = false;     // a purchase paid in diamonds (one of the two highest levels reached)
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
    int hudBuyLevel = 1;      // the level the quick-buy button sells
    std::vector<ShopOffer> offers;
    bool adShowing = false;         // a full-screen ad covers the game
    bool videoReady = false;        // a rewarded video would play if asked for
    bool offlineOpen = false;       // the welcome-back dialog waits for an answer
    bool speedUpPanelOpen = false;  // the speed-up panel is open
    bool speedUpOnHud = false;      // the HUD offers the speed-up
    int speedUpSeconds = 0;         // the speed-up's time left
    int wavesLost = 0;              // wave levels lost so far
    // The guided first lesson: whether it runs, and what its hand points at ("hud.buy", "tutorial.next",
    // "drag-cell 0 0 1 0"), empty while it points at nothing.
    bool inFirstLesson = false;
    std::string tutorialTarget;
    // The button that moves a finished quest towards its prize: its row's "missions.claim.N" while the
    // quest panel is open, "hud.missions" while the panel is shut and the badge is up; empty otherwise.
    std::string claimButton;
};

// Shop moves open the shop's face, page to the level, press and close again, as a hand would in one go.
enum class MoveKind { Wait, Press, Tap, Drag, Delete, ShopBuy, ShopUpgrade, Equip };

struct Move {
    MoveKind kind = MoveKind::Wait;
    Cell from;           // Tap, Drag and Delete
    Cell to;             // Drag
    std::string button;  // Press and Equip
    int level = 0;       // ShopBuy and ShopUpgrade

    friend bool operator==(const Move&, const Move&) = default;
};

struct PolicySettings {
    // Taps on the best vehicle while nothing better is to do: often while the player is keen, rarely later.
    double keenSeconds = 3600.0;
    double keenTapEvery = 1.0;
    double laterTapEvery = 30.0;
    // Merge two vehicles of this level at most; the top level cannot merge.
    int highestMergeLevel = 29;
    // The level a front-row gun needs until a wave is lost: every lost wave raises it to one above the
    // weakest gun that stood in front then, so the front holds guns just strong enough and the best
    // vehicles earn behind.
    int firstFrontLevel = 1;
    // A lost wave sets the level round back, so the waves ease after one: every so long without a loss
    // the front row's level falls by one again, down to the first.
    double frontEaseSeconds = 3600.0;
};

// What the tutorial's hand shows, as a move: a press of the button it names or the drag it shows; a wait
// when it shows nothing.
Move TutorialMove(const std::string& target);

// A simple attentive player: lets an ad run out, takes the welcome-back coins (times seven for a video when
// one is ready), closes what opens, opens boxes, merges equal pairs (lowest first, into the cell further
// back, where the new vehicle earns rather than shoots), keeps a gun in every column of the front row,
// each as strong as the lost waves have shown it must be and no stronger (a column without a strong
// enough gun lets the waves through; a stronger one earns more behind), starts a speed-up by video when
// none runs, spends on the best thing the shop has, throws a lone low vehicle away when a full board has
// nothing better to do, and taps now and then.
//
// The shop's best: a vehicle for diamonds when they cover one (the highest level on sale, which merges
// at once with the best on the board); else of the vehicles the coins cover, the one cheapest per
// level-1 vehicle it is worth in merges; an upgrade or an equipment level instead when it adds more
// income per coin than that vehicle would, or when the board has no free cell.
// In the first lesson it does what the tutorial's hand shows and nothing else; it claims every finished
// quest.
class AutoplayPolicy {
  public:
    static constexpr const char* BuyButton = "hud.buy";
    static constexpr const char* SpeedUpButton = "hud.speed_up";
    static constexpr const char* SpeedUpVideo = "speedup.video";
    static constexpr const char* SpeedUpClose = "speedup.close";
    static constexpr const char* OfflineVideo = "offline.video";
    static constexpr const char* OfflineCollect = "offline.collect";

    explicit AutoplayPolicy(PolicySettings settings = {})
        : settings_(settings), frontLevel_(settings.firstFrontLevel) {}

    // The next move; remembers when it last tapped and what the lost waves asked of the front row.
    Move Choose(const Situation& situation);

  private:
    Move MergeMove(const Situation& situation) const;
    // Raises the front row's level after a lost wave, and lowers it after a long time without one.
    void LearnFromWaves(const Situation& situation);
    Move FrontMove(const Situation& situation) const;
    static Move RelieveMove(const Situation& situation, int enough);
    Move DeleteMove(const Situation& situation) const;
    static Move DialogMove(const Situation& situation);
    static Move SpendMove(const Situation& situation);
    Move TapMove(const Situation& situation);

    PolicySettings settings_;
    double lastTap_ = -1.0e300;
    int frontLevel_;
    int wavesLost_ = 0;
    double frontSince_ = 0.0;  // when the front row's level last changed
};

}  // namespace convoy::driver::autoplay
