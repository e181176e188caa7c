/*
 * Holds the base placement and the custom parts and joins them into one text on each Get. Until
 * Set has run, Get answers with a fixed marker; custom parts added before then are kept and join
 * the text afterwards.
 */
#include "ads/placements.h"

#include <algorithm>

#include "ads/ad_networks_manager.h"
#include "ads/remote_values.h"

namespace convoy {

void Placements::RetrievePlacements(const RemoteValues& remote) {
    // Before remote values are in, shows carry the invalid marker; the manager asks again when they are.
    if (remote.IsUpdated()) Set(remote.GetText(PLACEMENT_KEY_REMOTE, {}));
}

void Placements::Set(std::string_view plc) {
    isRetrieved_ = true;
    placementCurrent_ = plc;
    AdNetworksManager::Log("Retrieved placement: " + placementCurrent_);
}

std::string Placements::Get() const {
    if (!isRetrieved_) return "max_placement_invalid";
    if (placementsCustom_.empty()) return placementCurrent_;
    // With the base "home" and the parts "a" and "b" the result is "home|a b"; without custom
    // parts the bar is left out too.
    std::string custom = "|";
    for (std::size_t i = 0; i < placementsCustom_.size(); ++i) {
        if (i > 0) custom += ' ';
        custom += placementsCustom_[i].second;
    }
    AdNetworksManager::Log("Placement custom: " + custom);
    return placementCurrent_ + custom;
}

void Placements::AddPlacementCustom(std::string_view placement, std::string_view identifier) {
    std::string id(identifier);
    // An unnamed part is numbered by the list's size, so with two parts stored it becomes "plc_2".
    // If that identifier is already in the list, its text is replaced.
    if (id.empty()) id = "plc_" + std::to_string(placementsCustom_.size());
    auto found = std::find_if(placementsCustom_.begin(), placementsCustom_.end(),
                              [&](const auto& entry) { return entry.first == id; });
    if (found != placementsCustom_.end()) {
        found->second = placement;
    } else {
        placementsCustom_.emplace_back(std::move(id), std::string(placement));
    }
}

}  // namespace convoy
