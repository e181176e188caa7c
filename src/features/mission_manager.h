#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_callback.h"
#include "core/singleton.h"
#include "features/mission_data.h"
#include "platform/application_events.h"
#include "platform/routine.h"

namespace convoy {

// A mission as the player is on it: the record of its current level and the progress towards it.
struct Mission {
    MissionProperty Property;
    MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
    int Quantity = 0;
    bool IsMax = false;  // the target is reached: it waits for its claim
};

// The missions and daily quests: counts the game's mission events towards each kind's current level,
// pays a claimed mission and moves it up a level, and resets every daily quest once a day. Level and
// progress of each kind are kept in the store as they change; a claim writes its prizes and the new level
// in one batch, so a game killed at any instant has either paid and advanced or done neither.
class MissionManager final : public Singleton<MissionManager>, public platform::ApplicationPauseListener {
  public:
    // The daily quests start again this long after the last reset.
    static constexpr double MaxTimeForNextDailyQuest = 86400.0;

    explicit MissionManager(MissionTables tables) : tables_(std::move(tables)) {}

    const MissionTables& Tables() const { return tables_; }
    const std::vector<Mission>& Missions() const { return missions_; }

    // Pays and advances a mission whose target is reached; false (nothing paid) when none is.
    bool OnGetReward(MissionId id);
    // Some daily quest waits for its claim (the HUD's badge). Standing missions never light it: the quest
    // panel has no row to claim them from.
    bool IsHaveMissionCompleted() const;
    // The first listed mission of that kind; none when it is not listed.
    const Mission* GetMissionData(MissionId id) const;
    int GetQuantity(MissionId id) const;
    int GetQuantityTarget(MissionId id) const;
    // What a quest asks for, its target filled in; empty for a kind no quest row describes.
    std::string GetDescription(MissionId id) const;

    // Seconds to the next daily reset, counted from the stored time of the last one, at least 0.
    double SecondsToReset() const;
    // The countdown as a time text.
    std::string GetTimeDailyQuest() const;
    // Recounts the countdown and, with isUpdate, starts it when it is not running.
    void RefreshTime(bool isUpdate);
    bool IsCountingDown() const { return isUpdateTime_; }
    // Told the countdown's text every second while it runs; empty to stop listening.
    std::function<void(std::string_view)> OnUpdateTime;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

  private:
    // Resets the daily quests when a day has gone by since the last reset, then lists every kind with a
    // level left to climb.
    void BuildMissions();
    bool RunDailyReset();
    void OnMissionEvent(MissionId id);
    void PayRewards(const MissionProperty& property);
    void Advance(MissionId id);
    Mission* Find(MissionId id);
    platform::Routine CountDown();

    MissionTables tables_;
    std::vector<Mission> missions_;
    std::vector<std::pair<MissionId, EventCallback>> subscriptions_;
    double nextTimeForDailyQuest_ = 0.0;
    bool isUpdateTime_ = false;
};

}  // namespace convoy
