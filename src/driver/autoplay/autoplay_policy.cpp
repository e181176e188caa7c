#include "driver/autoplay/autoplay_policy.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <tuple>

namespace convoy::driver::autoplay {
namespace {

// Further back first: the front row shoots, the rows behind it earn.
bool IsFurtherBack(const Cell& a, const Cell& b) {
    return std::tie(a.row, a.column) > std::tie(b.row, b.column);
}

std::vector<const ParkedNode*> Vehicles(const Situation& situation) {
    std::vector<const ParkedNode*> vehicles;
    for (const ParkedNode& node : situation.nodes) {
        if (!node.box) vehicles.push_back(&node);
    }
    return vehicles;
}

// The vehicles behind the front row that may be sent forward: all but the best of them, which earns the
// most, unless it stands there alone.
std::vector<const ParkedNode*> Reserves(const Situation& situation) {
    std::vector<const ParkedNode*> behind;
    for (const ParkedNode* vehicle : Vehicles(situation)) {
        if (vehicle->cell.row > 0) behind.push_back(vehicle);
    }
    if (behind.size() > 1) {
        behind.erase(std::ranges::max_element(behind, {}, [](const ParkedNode* v) { return v->level; }));
    }
    return behind;
}

Move PressOf(std::string button) { return {MoveKind::Press, {}, {}, std::move(button), 0}; }

}  // namespace

Move TutorialMove(const std::string& target) {
    if (target.empty()) return {};
    constexpr std::string_view kDrag = "drag-cell ";
    if (!target.starts_with(kDrag)) return {MoveKind::Press, {}, {}, target};
    std::istringstream cells(target.substr(kDrag.size()));
    Move drag{MoveKind::Drag, {}, {}, {}};
    if (cells >> drag.from.column >> drag.from.row >> drag.to.column >> drag.to.row) return drag;
    return {};
}

Move AutoplayPolicy::Choose(const Situation& situation) {
    LearnFromWaves(situation);
    // A new player does what the hand shows (an ad on the screen is waited out first), and otherwise
    // waits for the lesson to go on.
    if (!situation.adShowing) {
        if (Move shown = TutorialMove(situation.tutorialTarget); shown.kind != MoveKind::Wait) return shown;
    }
    if (Move answer = DialogMove(situation); answer.kind != MoveKind::Wait || situation.adShowing)
        return answer;
    // A finished quest is claimed before its panel closes.
    if (!situation.claimButton.empty()) return PressOf(situation.claimButton);
    if (!situation.closeButton.empty()) return PressOf(situation.closeButton);
    if (situation.inFirstLesson) return {};
    for (const ParkedNode& node : situation.nodes) {
        if (node.box) return {MoveKind::Tap, node.cell, {}, {}};
    }
    if (Move merge = MergeMove(situation); merge.kind != MoveKind::Wait) return merge;
    if (Move manned = FrontMove(situation); manned.kind != MoveKind::Wait) return manned;
    if (situation.speedUpOnHud && situation.videoReady && situation.speedUpSeconds < 1)
        return PressOf(SpeedUpButton);
    if (Move spend = SpendMove(situation); spend.kind != MoveKind::Wait) return spend;
    if (Move thrown = DeleteMove(situation); thrown.kind != MoveKind::Wait) return thrown;
    return TapMove(situation);
}

Move AutoplayPolicy::DialogMove(const Situation& situation) {
    // An ad runs out before it is closed, so a video pays and an interstitial is not cut short.
    if (situation.adShowing) return situation.closeButton.empty() ? Move{} : PressOf(situation.closeButton);
    if (situation.offlineOpen) return PressOf(situation.videoReady ? OfflineVideo : OfflineCollect);
    if (situation.speedUpPanelOpen) {
        const bool start = situation.videoReady && situation.speedUpSeconds < 1;
        return PressOf(start ? SpeedUpVideo : SpeedUpClose);
    }
    return {};
}

Move AutoplayPolicy::SpendMove(const Situation& situation) {
    const ShopOffer* buy = nullptr;
    const ShopOffer* raise = nullptr;
    const ShopOffer* jewel = nullptr;
    for (const ShopOffer& offer : situation.offers) {
        if (offer.diamonds) {
            if (situation.freeCells > 0 && (jewel == nullptr || offer.level > jewel->level)) jewel = &offer;
        } else if (offer.what == Purchase::Buy) {
            if (situation.freeCells > 0 && (buy == nullptr || offer.coinsPerWorth < buy->coinsPerWorth))
                buy = &offer;
        } else if (raise == nullptr || offer.incomePerCoin > raise->incomePerCoin) {
            raise = &offer;
        }
    }
    // Diamonds buy nothing else the player needs, and a vehicle near the best is worth any upgrade.
    if (jewel != nullptr) return {MoveKind::ShopBuy, {}, {}, {}, jewel->level};
    if (raise != nullptr && (buy == nullptr || raise->incomePerCoin > buy->incomePerCoin)) {
        if (raise->what == Purchase::Equipment) return {MoveKind::Equip, {}, {}, raise->button, 0};
        return {MoveKind::ShopUpgrade, {}, {}, {}, raise->level};
    }
    // Without a reading of the shop, the quick-buy button's price is all the player knows.
    if (buy == nullptr) return situation.canBuy && situation.freeCells > 0 ? PressOf(BuyButton) : Move{};
    // The quick-buy button sells the same vehicle without opening the shop.
    if (buy->level == situation.hudBuyLevel && situation.canBuy) return PressOf(BuyButton);
    return {MoveKind::ShopBuy, {}, {}, {}, buy->level};
}

Move AutoplayPolicy::MergeMove(const Situation& situation) const {
    const ParkedNode* from = nullptr;
    const ParkedNode* to = nullptr;
    const auto vehicles = Vehicles(situation);
    for (const ParkedNode* a : vehicles) {
        if (a->level > settings_.highestMergeLevel) continue;
        for (const ParkedNode* b : vehicles) {
            if (a == b || a->level != b->level || !IsFurtherBack(b->cell, a->cell)) continue;
            // The lowest pair first; within a level, the pair reaching furthest back.
            const bool better = to == nullptr || a->level < to->level ||
                                (a->level == to->level && IsFurtherBack(b->cell, to->cell));
            if (better) {
                from = a;
                to = b;
            }
        }
    }
    if (to == nullptr) return {};
    return {MoveKind::Drag, from->cell, to->cell, {}};
}

void AutoplayPolicy::LearnFromWaves(const Situation& situation) {
    if (situation.wavesLost <= wavesLost_) {
        if (frontLevel_ > settings_.firstFrontLevel &&
            situation.seconds - frontSince_ >= settings_.frontEaseSeconds) {
            --frontLevel_;
            frontSince_ = situation.seconds;
        }
        return;
    }
    wavesLost_ = situation.wavesLost;
    frontSince_ = situation.seconds;
    if (situation.frontCells < 1) return;
    int weakest = situation.highestLevel;
    for (int column = 0; column < situation.frontCells; ++column) {
        const auto node = std::ranges::find_if(situation.nodes, [&](const ParkedNode& n) {
            return !n.box && n.cell == Cell{column, 0};
        });
        // A column with no gun lost it, not a weak one.
        if (node == situation.nodes.end()) return;
        weakest = std::min(weakest, node->level);
    }
    frontLevel_ = std::max(frontLevel_, std::min(weakest + 1, situation.highestLevel));
}

Move AutoplayPolicy::FrontMove(const Situation& situation) const {
    // The guard sent forward: the lowest vehicle behind that is strong enough, else the best that may go.
    const int enough = frontLevel_;
    const ParkedNode* guard = nullptr;
    for (const ParkedNode* vehicle : Reserves(situation)) {
        const bool better = guard == nullptr || (guard->level < enough && vehicle->level > guard->level) ||
                            (vehicle->level >= enough && vehicle->level < guard->level);
        if (better) guard = vehicle;
    }
    if (guard == nullptr) return {};
    const auto inFront = [&](int column) {
        return std::ranges::find_if(situation.nodes, [&](const ParkedNode& node) {
            return node.cell == Cell{column, 0};
        });
    };
    const ParkedNode* weakest = nullptr;
    for (int column = 0; column < situation.frontCells; ++column) {
        const auto node = inFront(column);
        if (node == situation.nodes.end()) return {MoveKind::Drag, guard->cell, {column, 0}, {}};
        if (!node->box && (weakest == nullptr || node->level < weakest->level)) weakest = &*node;
    }
    // Onto a weaker vehicle the guard swaps places with it.
    if (weakest != nullptr && weakest->level < enough && guard->level > weakest->level)
        return {MoveKind::Drag, guard->cell, weakest->cell, {}};
    return RelieveMove(situation, enough);
}

Move AutoplayPolicy::RelieveMove(const Situation& situation, int enough) {
    // A front gun well above what the waves need earns far more behind: it swaps with the lowest vehicle
    // there that is still strong enough to shoot.
    const ParkedNode* strongest = nullptr;
    for (const ParkedNode* vehicle : Vehicles(situation)) {
        if (vehicle->cell.row == 0 && (strongest == nullptr || vehicle->level > strongest->level))
            strongest = vehicle;
    }
    const ParkedNode* stand_in = nullptr;
    for (const ParkedNode* vehicle : Reserves(situation)) {
        if (vehicle->level >= enough && (stand_in == nullptr || vehicle->level < stand_in->level))
            stand_in = vehicle;
    }
    if (strongest == nullptr || stand_in == nullptr || stand_in->level >= strongest->level) return {};
    return {MoveKind::Drag, stand_in->cell, strongest->cell, {}};
}

Move AutoplayPolicy::DeleteMove(const Situation& situation) const {
    if (situation.freeCells > 0 || !situation.canDelete) return {};
    const auto vehicles = Vehicles(situation);
    if (vehicles.empty()) return {};
    const auto lowest = std::min_element(vehicles.begin(), vehicles.end(),
                                         [](const auto* a, const auto* b) { return a->level < b->level; });
    const int level = (*lowest)->level;
    const auto same =
        std::count_if(vehicles.begin(), vehicles.end(), [&](const auto* v) { return v->level == level; });
    // Only a vehicle that will never find a partner and is well below the best one is worth its cell.
    constexpr int kKeepWithinHighest = 2;
    if (same > 1 || level >= std::max(1, situation.highestLevel - kKeepWithinHighest)) return {};
    return {MoveKind::Delete, (*lowest)->cell, {}, {}};
}

Move AutoplayPolicy::TapMove(const Situation& situation) {
    const double every =
        situation.seconds < settings_.keenSeconds ? settings_.keenTapEvery : settings_.laterTapEvery;
    if (situation.seconds - lastTap_ < every) return {};
    const auto vehicles = Vehicles(situation);
    if (vehicles.empty()) return {};
    // The best vehicle pays the most for a tap.
    const auto best = std::max_element(vehicles.begin(), vehicles.end(),
                                       [](const auto* a, const auto* b) { return a->level < b->level; });
    lastTap_ = situation.seconds;
    return {MoveKind::Tap, (*best)->cell, {}, {}};
}

}  // namespace convoy::driver::autoplay
