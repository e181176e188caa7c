/*
 * Keeps the list of current missions, counts the player's actions towards them, pays claims and
 * restarts the daily quests. The working list is `missions_`, which BuildMissions makes from the
 * tables and from the levels and counts saved in PlayerData. Bus events reach OnMissionEvent,
 * which raises and saves a count; a claim goes through OnGetReward to PayRewards and then Advance.
 * Posted action events tell the rest of the game what changed. RefreshTime recounts the time to
 * the next reset and can start CountDown, which rebuilds the list when the time is up.
 */
#include "features/mission_manager.h"

#include <algorithm>
#include <chrono>

#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/mission_event_dispatcher.h"
#include "core/text_format.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/prize_payment.h"
#include "features/speed_up_manager.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using ActionID = ActionEnums::ActionID;

// Prizes fly from the middle of the screen to their counters.
constexpr platform::Vector3 kOrigin{0.0f, 0.0f, 0.0f};

int IdOf(MissionId id) { return static_cast<int>(id); }

double SecondsSince(const std::string& stamp, platform::UtcTime now) {
    const std::optional<platform::UtcTime> last = platform::ParseStoredTime(stamp);
    // An unreadable stamp counts as zero seconds ago, so SecondsToReset then gives the whole
    // period.
    if (!last) {
        platform::LogDebug("### Can't parse t1: " + stamp);
        return 0.0;
    }
    return std::chrono::duration<double>(now - *last).count();
}

// What a quest row of each kind asks, its target still to fill in; none for a kind no row shows.
const std::string* DescriptionOf(MissionId id) {
    using Texts = ApplicationLanguage;
    switch (id) {
        case MissionId::Merge:
            return &Texts::Text_description_mission_merge;
        case MissionId::GetBonus:
            return &Texts::Text_description_mission_get_bonus;
        case MissionId::UpgradeItem:
            return &Texts::Text_description_mission_upgrade_item;
        case MissionId::BuyItem:
            return &Texts::Text_description_mission_buy_item;
        case MissionId::TapOnItem:
            return &Texts::Text_description_mission_tap_item;
        case MissionId::TapOnBox:
            return &Texts::Text_description_mission_tap_box;
        default:
            return nullptr;
    }
}

// Boxes that find the board full are owed (with the wheel's and the balloon's) and drop as cells free; the
// player is told the lot is full so the prize does not seem lost.
void PayBoxes(int count) {
    PendingBoxes::Add(count);
    PendingBoxes::Deliver();
    // Tests the whole debt, so boxes still owed from other prizes bring the notice too.
    if (PendingBoxes::Owed() == 0) return;
    if (ApplicationManager* application = ApplicationManager::Instance()) application->AlertNoMorePark();
}

}  // namespace

void MissionManager::awake() {
    Singleton::awake();
    // A second instance stops here, so it does not subscribe and count each action twice.
    if (Instance() != this) return;
    if (MissionEventDispatcher* bus = MissionEventDispatcher::InstanceAwake()) {
        for (const MissionId id : MissionEnums::CountedKinds) {
            // The payload is ignored, so each kind gets its own callback with the kind captured.
            // It is stored after registering because onDestroy has to pass it to RemoveEvent.
            EventCallback callback =
                EventCallback::Of([this, id](const EventPayload&) { OnMissionEvent(id); });
            bus->RegisterEvent(std::string(MissionEnums::GetMissionKey(id)), callback);
            subscriptions_.emplace_back(id, std::move(callback));
        }
    }
    BuildMissions();
}

void MissionManager::start() {
    // A badge that woke before this manager found no instance and hid itself; this event makes it
    // ask again.
    ActionManagerExtension::PostActionEvent(this, ActionID::RefreshUICompleteMission);
}

void MissionManager::onDestroy() {
    if (MissionEventDispatcher* bus = MissionEventDispatcher::Instance()) {
        for (const auto& [id, callback] : subscriptions_)
            bus->RemoveEvent(std::string(MissionEnums::GetMissionKey(id)), callback);
    }
    subscriptions_.clear();
    Singleton::onDestroy();
}

void MissionManager::onApplicationPause(bool paused) {
    // Only the number is recounted after a pause. No countdown is started, and one already running
    // goes on.
    if (!paused) RefreshTime(false);
}

bool MissionManager::RunDailyReset() {
    const platform::UtcTime now = platform::UtcNow();
    // A stamp that cannot be read counts as a reset just now, so the quests the player holds are kept.
    if (SecondsSince(PlayerData::_LastTimeDailyQuest, now) < MaxTimeForNextDailyQuest) {
        // Only an unreadable stamp is replaced. Renewing a readable one would begin the period
        // again at each call, and the reset would never come.
        if (!platform::ParseStoredTime(PlayerData::_LastTimeDailyQuest)) {
            PlayerData::_LastTimeDailyQuest = platform::FormatStoredTime(now);
            PlayerData::SaveTimeDailyQuest();
        }
        return false;
    }
    // The stamp and the cleared levels and counts are saved within one batch. The stamp becomes
    // the present time, not the old one plus a period, so several missed periods bring one reset
    // and the next is a full period away.
    const platform::PreferenceBatch batch(platform::Prefs());
    PlayerData::_LastTimeDailyQuest = platform::FormatStoredTime(now);
    PlayerData::SaveTimeDailyQuest();
    for (const MissionData& daily : tables_.DailyQuest) {
        PlayerData::SaveMissionLevel(IdOf(daily.GetMissionId()), 0);
        PlayerData::SaveMissionValue(IdOf(daily.GetMissionId()), 0);
    }
    return true;
}

void MissionManager::BuildMissions() {
    // Has to come first, since the levels and counts read below may be the ones it clears.
    RunDailyReset();
    missions_.clear();
    for (int number = 1; number < MissionEnums::GetSizeMission(); ++number) {
        const auto id = static_cast<MissionId>(number);
        const MissionData* data = tables_.Find(id);
        // Leaves out kinds that have no data or no level left. The finished ones are looked at
        // again below.
        if (data == nullptr || data->IsMaxLevel(PlayerData::GetMissionLevel(number))) continue;
        Mission mission;
        mission.MissionId = id;
        mission.Quantity = PlayerData::GetMissionValue(number);
        missions_.push_back(mission);
    }
    for (Mission& mission : missions_) {
        const MissionData& data = *tables_.Find(mission.MissionId);
        mission.Property = data.GetMissionProperty(PlayerData::GetMissionLevel(IdOf(mission.MissionId)));
        // A count saved at its target makes the mission claimable again after a restart, without a
        // new action.
        mission.IsMax = mission.Quantity == mission.Property.QuantityTarget;
    }
    // Kinds with every level claimed stay off the list; with nothing else listed they are shown as done.
    const bool anyListed = !missions_.empty();
    // `anyListed` was taken before this loop adds anything, so when every kind is finished they
    // are all added, not just the first. Such an entry gets the empty record with Level -1, which
    // OnGetReward refuses.
    for (const auto* table : {&tables_.DailyQuest, &tables_.StandingMissions}) {
        for (const MissionData& data : *table) {
            if (GetMissionData(data.GetMissionId()) != nullptr) continue;
            const int level = PlayerData::GetMissionLevel(IdOf(data.GetMissionId()));
            if (data.IsMaxLevel(level) && anyListed) continue;
            Mission mission;
            mission.MissionId = data.GetMissionId();
            mission.Property = data.GetMissionProperty(level);
            missions_.push_back(mission);
        }
    }
}

void MissionManager::OnMissionEvent(MissionId id) {
    Mission* mission = Find(id);
    // A full mission stops counting until it is claimed, so actions beyond the target are not
    // carried over to the next level.
    if (mission == nullptr || mission->Quantity >= mission->Property.QuantityTarget) return;
    mission->Quantity = std::min(mission->Quantity + 1, mission->Property.QuantityTarget);
    mission->IsMax = mission->Quantity == mission->Property.QuantityTarget;
    PlayerData::SaveMissionValue(IdOf(id), mission->Quantity);
    ActionManagerExtension::PostActionEvent(this, ActionID::UpdateMissionValue, IdOf(id));
}

bool MissionManager::OnGetReward(MissionId id) {
    const Mission* mission = GetMissionData(id);
    // False means nothing was paid. After a claim Advance has cleared `IsMax` or removed the
    // entry, so a second tap on the same claim ends here too.
    if (mission == nullptr || mission->Property.Level < 0 || !mission->IsMax) return false;
    {
        // Payment and the step to the next level share one batch. The inner block closes it before
        // the events below, so listeners find the saves finished.
        const platform::PreferenceBatch batch(platform::Prefs());
        for (const Mission& listed : missions_) {
            if (listed.MissionId == id) PayRewards(listed.Property);
        }
        // Comes after the payment because it replaces the record the prizes are read from. It may
        // also erase the entry, so `mission` must not be used from here on.
        Advance(id);
    }
    ActionManagerExtension::PostActionEvent(this, ActionID::RefreshLayoutMission, IdOf(id));
    ActionManagerExtension::PostActionEvent(this, ActionID::RefreshUICompleteMission);
    return true;
}

void MissionManager::PayRewards(const MissionProperty& property) {
    GameActionManager* effects = GameActionManager::Instance();
    const UIGameManager* hud = UIGameManager::Instance();
    for (const MissionReward& reward : property._MissionReward) {
        switch (reward.RewardId) {
            case RewardId::X5RewardCoins:
                if (effects != nullptr) effects->SetMultiRewardCoins(reward.Value);
                break;
            case RewardId::Diamonds:
                // Credited with the claim; the flight only shows them arriving.
                Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(reward.Value), 0},
                               SaveRule::AtOnce);
                // Without effects or a HUD only the flight is dropped; the diamonds are already
                // credited.
                if (effects != nullptr && hud != nullptr)
                    effects->InstanceFxDiamondsCredited(kOrigin, hud->GetPositionHubDiamonds(), reward.Value);
                break;
            case RewardId::SpeedUp:
                if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->AddSpeedUP(reward.Value);
                break;
            case RewardId::Box:
                PayBoxes(reward.Value);
                break;
            case RewardId::Cash: {
                const Amount coins{static_cast<double>(reward.Value), reward.Unit};
                Wallet::Credit(CurrencyId::Cash, coins, SaveRule::AtOnce);
                if (effects != nullptr && hud != nullptr)
                    effects->InstanceFxCoinsCredited(kOrigin, hud->GetPositionHubCoins(), coins);
                break;
            }
            default:
                // Logged and passed over, so the prizes after it are still paid.
                platform::LogError("MissionManager: a reward of an unknown kind");
                break;
        }
    }
}

void MissionManager::Advance(MissionId id) {
    const MissionData* data = tables_.Find(id);
    // Moves the entry on in place, or drops it after the last level. With three levels, claiming
    // level 1 saves 2, clears the count and loads record 2. Claiming level 2 saves 3, which is
    // past the end, and the entry is erased; the saved 3 keeps BuildMissions from listing it while
    // other missions remain.
    std::erase_if(missions_, [&](Mission& mission) {
        if (mission.MissionId != id || !mission.IsMax || data == nullptr) return false;
        const int level = PlayerData::GetMissionLevel(IdOf(id)) + 1;
        PlayerData::SaveMissionLevel(IdOf(id), level);
        if (data->IsMaxLevel(level)) return true;
        PlayerData::SaveMissionValue(IdOf(id), 0);
        mission.Quantity = 0;
        mission.Property = data->GetMissionProperty(level);
        mission.IsMax = false;
        return false;
    });
}

bool MissionManager::IsHaveMissionCompleted() const {
    // Standing missions are not asked, so one at its target does not light the badge. The Level
    // test keeps out finished kinds, whose empty record has a target of 0 that a count of 0 would
    // meet.
    return std::ranges::any_of(tables_.DailyQuest, [this](const MissionData& daily) {
        const Mission* mission = GetMissionData(daily.GetMissionId());
        return mission != nullptr && mission->Property.Level >= 0 &&
               mission->Quantity == mission->Property.QuantityTarget;
    });
}

// Points into `missions_`, so the result must not be kept across BuildMissions or Advance.
const Mission* MissionManager::GetMissionData(MissionId id) const {
    const auto found = std::ranges::find(missions_, id, &Mission::MissionId);
    return found != missions_.end() ? &*found : nullptr;
}

Mission* MissionManager::Find(MissionId id) {
    const auto found = std::ranges::find(missions_, id, &Mission::MissionId);
    return found != missions_.end() ? &*found : nullptr;
}

int MissionManager::GetQuantity(MissionId id) const {
    const Mission* mission = GetMissionData(id);
    return mission != nullptr ? mission->Quantity : 0;
}

int MissionManager::GetQuantityTarget(MissionId id) const {
    const Mission* mission = GetMissionData(id);
    return mission != nullptr ? mission->Property.QuantityTarget : 0;
}

std::string MissionManager::GetDescription(MissionId id) const {
    const std::string* text = DescriptionOf(id);
    // The target fills the gap in the text. A kind that has a text but is not listed reads with a
    // target of 0.
    return text != nullptr ? FormatText(*text, std::to_string(GetQuantityTarget(id))) : std::string();
}

double MissionManager::SecondsToReset() const {
    const double since = SecondsSince(PlayerData::_LastTimeDailyQuest, platform::UtcNow());
    // Held at 0 once the period is over, which is what ends the loop in CountDown.
    return std::max(MaxTimeForNextDailyQuest - since, 0.0);
}

std::string MissionManager::GetTimeDailyQuest() const {
    // Shows the last recount, not the present moment; RefreshTime or a running countdown keeps it
    // current.
    return Helper::ConvertToTime(nextTimeForDailyQuest_);
}

void MissionManager::RefreshTime(bool isUpdate) {
    nextTimeForDailyQuest_ = SecondsToReset();
    // The flag allows one countdown at a time, so repeated calls do not start several side by
    // side.
    if (!isUpdate || isUpdateTime_) return;
    // Set before the start: a countdown with no time left clears the flag without waiting, and
    // setting it afterwards could leave it stuck on.
    isUpdateTime_ = true;
    startRoutine(CountDown());
}

platform::Routine MissionManager::CountDown() {
    // Recounted from the stored stamp every second, so a slow or paused game still resets on time; the
    // reset runs once the time is up, however late the last tick came.
    while (nextTimeForDailyQuest_ > 0.0) {
        co_await platform::WaitForSecondsRealtime{1.0};
        nextTimeForDailyQuest_ = SecondsToReset();
        // Called on the last tick too, with the time at 0, before the list is rebuilt.
        if (OnUpdateTime) OnUpdateTime(GetTimeDailyQuest());
    }
    // The reset itself happens in here, through RunDailyReset, which checks the stored stamp
    // again. The event that follows names no kind, because the whole list was rebuilt.
    BuildMissions();
    ActionManagerExtension::PostActionEvent(this, ActionID::RefreshLayoutMission);
    // The countdown does not restart itself; clearing the flag lets the next RefreshTime(true)
    // start one for the new period.
    isUpdateTime_ = false;
}

}  // namespace convoy
