#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/mission_enums.h"
#include "core/reward_enums.h"

namespace convoy {

// What a claimed mission pays: `Value` of the prize (seconds of a boost, diamonds, boxes, or coins with
// `Unit` as their amount unit).
struct MissionReward {
    RewardEnums::RewardId RewardId = RewardEnums::RewardId::Diamonds;
    int Value = 0;
    int Unit = 0;
};

// One level of a mission kind: how many actions it asks for and what it pays.
struct MissionProperty {
    int Level = -1;  // from 0; -1 for the record of a level that does not exist
    int PlayerLevelUnlock = 0;
    int QuantityTarget = 0;
    int LevelTarget = 0;
    std::vector<MissionReward> _MissionReward;  // NOLINT(bugprone-reserved-identifier): the design's name
};

// A mission kind and its levels, climbed one claim at a time.
class MissionData {
  public:
    MissionData(MissionId id, std::string icon, std::vector<MissionProperty> levels)
        : missionId_(id), icon_(std::move(icon)), missionProperties_(std::move(levels)) {}

    MissionId GetMissionId() const { return missionId_; }
    const std::string& Icon() const { return icon_; }
    // The record of that level; one with Level -1, no target and no rewards when there is none.
    const MissionProperty& GetMissionProperty(int level) const;
    // Past the last level: nothing is left to climb.
    bool IsMaxLevel(int level) const;
    int LastLevel() const { return static_cast<int>(missionProperties_.size()) - 1; }

  private:
    MissionId missionId_;
    std::string icon_;
    std::vector<MissionProperty> missionProperties_;
};

// The missions of the game: the daily quests the quest panel shows (all start again at the daily reset)
// and the standing missions, which count the same way but are never reset.
struct MissionTables {
    std::vector<MissionData> DailyQuest;
    std::vector<MissionData> StandingMissions;

    // missions.json: one entry per kind with "MissionId" (a key that missions count: "merge",
    // "get_bonus", "upgrade_item", "buy_item", "tap_item", "tap_box"), "Daily", "Icon" and "Levels", each
    // level with "QuantityTarget", "PlayerLevelUnlock", "LevelTarget" and "Rewards" ("RewardId", "Value",
    // "Unit" for cash). A kind appears once. A broken table throws DataTableError naming file and field.
    static MissionTables Load(const std::filesystem::path& file);

    // The data of that kind in either table; none when neither has it.
    const MissionData* Find(MissionId id) const;
    // The icon of that kind; none when it has no data.
    const std::string* GetIcon(MissionId id) const;
};

}  // namespace convoy
