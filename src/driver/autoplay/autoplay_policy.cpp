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
    // A new player does what the hand shows, and otherwise waits for the lesson to go on.
    if (Move shown = TutorialMove(situation.tutorialTarget); shown.kind != MoveKind::Wait) return shown;
    // A finished quest is claimed before its panel closes.
    if (!situation.claimButton.empty()) return {MoveKind::Press, {}, {}, situation.claimButton};
    if (!situation.closeButton.empty()) return {MoveKind::Press, {}, {}, situation.closeButton};
    if (situation.inFirstLesson) return {};
    for (const ParkedNode& node : situation.nodes) {
        if (node.box) return {MoveKind::Tap, node.cell, {}, {}};
    }
    if (Move merge = MergeMove(situation); merge.kind != MoveKind::Wait) return merge;
    if (Move manned = FrontMove(situation); manned.kind != MoveKind::Wait) return manned;
    if (situation.canBuy && situation.freeCells > 0) return {MoveKind::Press, {}, {}, BuyButton};
    if (Move thrown = DeleteMove(situation); thrown.kind != MoveKind::Wait) return thrown;
    return TapMove(situation);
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

Move AutoplayPolicy::FrontMove(const Situation& situation) const {
    // The guard sent forward: the lowest vehicle behind that is still close to the best, else the best
    // behind, so that the strongest keep earning.
    const int enough = situation.highestLevel - settings_.frontWithinHighest;
    const ParkedNode* guard = nullptr;
    for (const ParkedNode* vehicle : Vehicles(situation)) {
        if (vehicle->cell.row == 0) continue;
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
    if (weakest == nullptr || weakest->level >= enough || guard->level <= weakest->level) return {};
    return {MoveKind::Drag, guard->cell, weakest->cell, {}};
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
