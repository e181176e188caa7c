/*
 * Turns the entries of a mission file into mission kinds with their levels, and looks them up
 * afterwards. Load passes each entry to ReadMission, which checks the kind, reads the levels in
 * file order and gets each level's prizes from ReadReward. The finished kind then goes to one of
 * two lists by its "Daily" flag. Find searches both lists, the daily one first.
 */
#include "features/mission_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/data_table.h"

namespace convoy {
namespace {

// Rewards far past anything a quest should pay are typos.
constexpr int kMaxRewardValue = 1'000'000;
constexpr int kMaxTarget = 100'000;
constexpr int kMaxRewardUnit = 20;

MissionReward ReadReward(const DataEntry& entry) {
    MissionReward reward;
    reward.RewardId = static_cast<RewardId>(entry.Choice("RewardId", RewardEnums::RewardString));
    reward.Value = entry.IntWithin("Value", 1, kMaxRewardValue);
    // Only cash carries an amount unit; for other prizes the field is not read and 0 is stored.
    reward.Unit = reward.RewardId == RewardId::Cash ? entry.IntWithin("Unit", 0, kMaxRewardUnit) : 0;
    return reward;
}

MissionData ReadMission(const DataEntry& entry) {
    const auto id = static_cast<MissionId>(entry.Choice("MissionId", MissionEnums::MissionKey));
    if (!MissionEnums::IsCounted(id))
        entry.Fail("\"MissionId\" must be a kind that missions count, got \"" +
                   std::string(MissionEnums::GetMissionKey(id)) + "\"");
    std::vector<MissionProperty> levels;
    entry.Entries("Levels", [&levels](const DataEntry& level) {
        MissionProperty record;
        // The number is the record's place in the list, taken before the push: the first gets 0,
        // the third 2. GetMissionProperty uses it as the index.
        record.Level = static_cast<int>(levels.size());
        record.PlayerLevelUnlock = level.IntAtLeast("PlayerLevelUnlock", 0, kMaxTarget);
        record.QuantityTarget = level.IntWithin("QuantityTarget", 1, kMaxTarget);
        record.LevelTarget = level.IntAtLeast("LevelTarget", 0, kMaxTarget);
        level.Entries("Rewards", [&record](const DataEntry& reward) {
            record._MissionReward.push_back(ReadReward(reward));
        });
        levels.push_back(std::move(record));
    });
    return MissionData(id, entry.NonEmptyText("Icon"), std::move(levels));
}

}  // namespace

const MissionProperty& MissionData::GetMissionProperty(int level) const {
    static const MissionProperty kNone{};
    // With three levels LastLevel is 2, so 0 to 2 give records, while -1 and 3 give the shared
    // empty one. With no levels LastLevel is -1 and nothing passes the test.
    return level >= 0 && level <= LastLevel() ? missionProperties_[static_cast<std::size_t>(level)] : kNone;
}

bool MissionData::IsMaxLevel(int level) const { return level > LastLevel(); }

MissionTables MissionTables::Load(const std::filesystem::path& file) {
    MissionTables tables;
    ReadDataTable(file, [&](const DataEntry& entry) {
        MissionData mission = ReadMission(entry);
        // Searches both lists, so a kind cannot be daily and standing at once. It has to come
        // before the push, which moves `mission` away.
        if (tables.Find(mission.GetMissionId()) != nullptr)
            entry.Fail("\"MissionId\" \"" + std::string(MissionEnums::GetMissionKey(mission.GetMissionId())) +
                       "\" is listed twice");
        (entry.Bool("Daily") ? tables.DailyQuest : tables.StandingMissions).push_back(std::move(mission));
    });
    return tables;
}

// The result points into one of the lists, so it holds only until that list is changed.
const MissionData* MissionTables::Find(MissionId id) const {
    for (const auto* table : {&DailyQuest, &StandingMissions}) {
        const auto found = std::ranges::find(*table, id, &MissionData::GetMissionId);
        if (found != table->end()) return &*found;
    }
    return nullptr;
}

const std::string* MissionTables::GetIcon(MissionId id) const {
    const MissionData* data = Find(id);
    return data != nullptr ? &data->Icon() : nullptr;
}

}  // namespace convoy
