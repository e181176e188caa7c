/*
 * Names the events of the game bus and maps each identifier to the text it is filed under. The two
 * lists are tied by position alone: an identifier's number is its index in the text table, and
 * GetKey does the lookup. ActionEventDispatcher answers its key text through GetKey.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace convoy {

struct ActionEnums {
    enum class ActionID : std::int32_t {
        None = 0,
        SpeedUp = 1,
        UpdateEarningCoins = 2,
        RefreshUICoins = 3,
        RefreshUICoca = 4,
        RefreshUIDiamonds = 5,
        RefreshRunLineOffer = 6,
        AdLoadingCompleted = 7,
        UpdateDiscountBuy = 8,
        UpdateIncreaseRewardCoins = 9,
        SetStateInteractUI = 10,
        SetStateInteractGame = 11,
        RefreshUIEquipments = 12,
        RefreshLanguage = 13,
        RefreshLayoutMission = 14,
        RefreshUICompleteMission = 15,
        UpdateMissionValue = 16,
        // Filed as "refresh_upgrade_cat", so search for that text and not for one built from the
        // name.
        RefreshUpgradeItems = 17,
        RefreshEquipmentData = 18,
        MoreCash = 19,
    };

    // The text each event is filed under on the bus, by identifier.
    static constexpr std::array<std::string_view, 20> ActionString = {
        "None",
        "speed_up",
        "update_earning_coins",
        "refresh_ui_coins",
        "refresh_ui_coca",
        "refresh_ui_diamonds",
        "refresh_run_line_offer",
        "ad_loading_completed",
        "update_discount_buy",
        "update_increase_reward_coins",
        "set_state_interact_ui",
        "set_state_interact_Game",
        "refresh_ui_equipments",
        "refresh_language",
        "refresh_layout_mission",
        "refresh_ui_complete_mission",
        "update_mission_value",
        "refresh_upgrade_cat",
        "refresh_equipment_data",
        "more_cash",
    };

    // Falls back to "None" for a value outside the table.
    static constexpr std::string_view GetKey(ActionID id) {
        // A negative value turns into a huge unsigned number, so one comparison covers both ends:
        // 19 gives "more_cash", while 20 and -1 both give "None".
        const auto index = static_cast<std::size_t>(id);
        return index < ActionString.size() ? ActionString[index] : ActionString[0];
    }
};

}  // namespace convoy
