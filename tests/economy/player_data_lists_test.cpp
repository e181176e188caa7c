/*
 * Runs the same checks over the lists PlayerData keeps per id, driven by one table of setters,
 * getters, bounds and store keys. A save with a valid id reaches both the list in memory and its
 * own key in the store. An id outside the bounds changes neither and is logged. The lists are
 * static and outlive a test, so the tests reset them with Load or clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/player_data.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// A per-id list seen from outside: its setter, its getter, the first and last id they accept and the
// key the first id is stored under.
struct ListCase {
    const char* name;
    std::function<void(int, int)> save;
    std::function<int(int)> get;
    // Both bounds are inclusive. Keys count from 0 whatever the first id is, so shop id 1 is
    // stored under suffix 0 and id 30 under 29, while the other lists use the id itself.
    int first, last;
    const char* firstKey;
    const char* lastKey;
};

// Tutorials hold flags, so two lambdas turn them into 0 and 1 to fit the shared int signatures.
const ListCase kLists[] = {
    {"shop buys", PlayerData::SaveItemProfitCoefficient, PlayerData::GetNumberBuyItemProfitCoefficient, 1, 30,
     "ShopBuyTimeItem-0", "ShopBuyTimeItem-29"},
    {"shop upgrades", PlayerData::SaveItemUpgradeProfitCoefficient,
     PlayerData::GetNumberUpgradeItemProfitCoefficient, 1, 30, "ShopUpgradeTimeItem-0",
     "ShopUpgradeTimeItem-29"},
    {"tutorials", [](int id, int v) { PlayerData::SaveTutorial(id, v != 0); },
     [](int id) { return PlayerData::IsTutorialCompleted(id) ? 1 : 0; }, 0, 8, "TutorialId-0",
     "TutorialId-8"},
    {"mission values", PlayerData::SaveMissionValue, PlayerData::GetMissionValue, 0, 10, "MissionId-0",
     "MissionId-10"},
    {"mission levels", PlayerData::SaveMissionLevel, PlayerData::GetMissionLevel, 0, 10, "MissionLevel-0",
     "MissionLevel-10"},
    {"equipment", PlayerData::SaveEquipmentUpgrade, PlayerData::GetEquipmentUpgrade, 0, 9,
     "EquipmentUpgrade-0", "EquipmentUpgrade-9"},
};

TEST(PlayerDataLists, IdsAtBothEndsAreStored) {
    for (const auto& list : kLists) {
        SCOPED_TRACE(list.name);
        testing::TestServices services;
        PlayerData::Load();
        list.save(list.first, 1);
        list.save(list.last, 1);
        EXPECT_EQ(list.get(list.first), 1);
        EXPECT_EQ(list.get(list.last), 1);
        EXPECT_EQ(services.prefs.getInt(list.firstKey), 1);
        EXPECT_EQ(services.prefs.getInt(list.lastKey), 1);
    }
}

TEST(PlayerDataLists, IdsOutsideAListAreIgnoredWithALogLine) {
    for (const auto& list : kLists) {
        // The first two ids sit just past either end, for example 0 and 31 for the shop lists,
        // where an off-by-one in the bounds would show.
        for (int id : {list.first - 1, list.last + 1, -1000, 1'000'000}) {
            SCOPED_TRACE(std::string(list.name) + " id " + std::to_string(id));
            testing::TestServices services;
            PlayerData::Load();
            testing::LogCapture log;
            list.save(id, 1);
            EXPECT_EQ(list.get(id), 0);
            EXPECT_TRUE(services.prefs.values().empty());
            // The refused save and the refused read together leave two lines; the read still
            // returns 0.
            EXPECT_EQ(log.lines.size(), 2u);
            EXPECT_TRUE(log.contains("ignored"));
        }
    }
}

TEST(PlayerDataLists, SavesBeforeTheFirstLoadStillLand) {
    testing::TestServices services;
    // An empty list stands for the state before Load. Saving id 6 must make room for it first, and
    // id 7 then reads 0.
    PlayerData::MissionLevel.clear();
    PlayerData::SaveMissionLevel(6, 2);
    EXPECT_EQ(PlayerData::GetMissionLevel(6), 2);
    EXPECT_EQ(PlayerData::GetMissionLevel(7), 0);
    EXPECT_EQ(services.prefs.getInt("MissionLevel-6"), 2);
}

}  // namespace
}  // namespace convoy
