#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace convoy {

// The lessons of the guided first session and the idle hints, by id, with the key each is filed under.
struct TutorialEnums {
    enum class TutorialId : int {
        None = 0,
        HowToPlayGame = 1,
        HowToTouchBox = 2,
        HowToMerge = 3,
        HowToTouchItemBack = 4,
        HowToSpeedUp = 5,
        HowToUpgradeEquipments = 6,
        HowToUpgradeItems = 7,
        HowToSpin = 8,
    };

    static constexpr std::array<std::string_view, 9> TutorialKey = {
        "none",
        "how_to_play_game",
        "how_to_touch_box",
        "how_to_merge",
        "how_to_touch_item_back",
        "how_to_speed_up",
        "how_to_upgrade_equipments",
        "how_to_upgrade_items",
        "how_to_spin",
    };

    // Falls back to "none" for a value outside the table.
    static constexpr std::string_view GetTutorialKey(TutorialId id) {
        const auto index = static_cast<std::size_t>(id);
        return index < TutorialKey.size() ? TutorialKey[index] : TutorialKey[0];
    }
    static constexpr int GetSizeTutorial() { return static_cast<int>(TutorialKey.size()); }
};

}  // namespace convoy
