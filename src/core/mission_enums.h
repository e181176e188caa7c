#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace convoy {

// The kinds of mission, by id, with the key each travels under on the mission bus.
struct MissionEnums {
    enum class MissionId : int {
        None = 0,
        Merge = 1,
        GetBonus = 2,
        Tutorial = 3,
        ReachLevel = 4,
        Spin = 5,
        ReachItems = 6,
        UpgradeItem = 7,
        BuyItem = 8,
        TapOnItem = 9,
        TapOnBox = 10,
    };

    static constexpr std::array<std::string_view, 11> MissionKey = {
        "none",        "merge",        "get_bonus", "tutorial", "reach_level", "spin",
        "reach_items", "upgrade_item", "buy_item",  "tap_item", "tap_box",
    };

    // Falls back to "none" for a value outside the table.
    static constexpr std::string_view GetMissionKey(MissionId id) {
        const auto index = static_cast<std::size_t>(id);
        return index < MissionKey.size() ? MissionKey[index] : MissionKey[0];
    }
    static constexpr int GetSizeMission() { return static_cast<int>(MissionKey.size()); }

    // The kinds a mission can count: the others are posted for their listeners but advance nothing.
    static constexpr std::array<MissionId, 6> CountedKinds = {MissionId::Merge,       MissionId::GetBonus,
                                                              MissionId::UpgradeItem, MissionId::BuyItem,
                                                              MissionId::TapOnItem,   MissionId::TapOnBox};
    static constexpr bool IsCounted(MissionId id) {
        for (const MissionId counted : CountedKinds) {
            if (counted == id) return true;
        }
        return false;
    }
};

using MissionId = MissionEnums::MissionId;

}  // namespace convoy
