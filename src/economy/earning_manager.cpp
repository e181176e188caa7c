/*
 * Keeps the income per second of the earning vehicles. Each registered vehicle adds its upgraded
 * profit to the running sum profitPerSec_, and RefreshRealProfit derives realProfit_ from that sum
 * with the bonus and multipliers, then tells the HUD. Two events feed in: one rereads the
 * equipment bonus, the other reprices the vehicles of an upgraded level. A change to the sum or to
 * bonus_ must end in RefreshRealProfit, or the shown income goes stale.
 */
#include "economy/earning_manager.h"

#include <algorithm>
#include <cmath>

#include "core/action_manager_extension.h"
#include "core/contains.h"
#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/i_player_hud.h"
#include "economy/player_data.h"

namespace convoy {
namespace {

// The vehicle's profit per second after the upgrades bought for its level, compact.
Amount UpgradedProfit(const ItemNodeData& record) {
    const int upgrades = PlayerData::GetNumberUpgradeItemProfitCoefficient(record.Level);
    // Single precision, as the balance model computes it.
    const float factor = std::pow(record.ProfitPerUpgradeCoefficient, static_cast<float>(upgrades));
    // A ProfitPerSec of 100 with coefficient 1.5 and 2 upgrades gives a factor of 2.25 and so 225;
    // with no upgrades the factor is 1.
    return Compact(
        {static_cast<double>(record.ProfitPerSec) * static_cast<double>(factor), record.ProfitPerSecUnit});
}

}  // namespace

void EarningManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::UpdateEarningCoins,
        EventCallback::Bind<&EarningManager::OnUpdateEarningCoins>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUpgradeItems,
        EventCallback::Bind<&EarningManager::OnRefreshUpgradeItems>(this));
    // Fetches the current bonus at once, rather than waiting for the first event to bring it.
    OnUpdateEarningCoins();
}

void EarningManager::onDestroy() {
    // Removal names the same owner, action and method as the registration in awake, so a change to
    // one needs the same change in the other.
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::UpdateEarningCoins,
        EventCallback::Bind<&EarningManager::OnUpdateEarningCoins>(this));
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::RefreshUpgradeItems,
        EventCallback::Bind<&EarningManager::OnRefreshUpgradeItems>(this));
    Singleton::onDestroy();
}

void EarningManager::RegisterData(const ItemNodeData& record) {
    const Amount profit = UpgradedProfit(record);
    dataInMining_.push_back({record, profit});
    profitPerSec_ = Add(profitPerSec_, profit);
    RefreshRealProfit();
}

void EarningManager::UnRegisterData(const ItemNodeData& record) {
    const auto entry = std::find_if(dataInMining_.begin(), dataInMining_.end(),
                                    [&](const MiningEntry& e) { return e.record.Level == record.Level; });
    if (entry == dataInMining_.end()) return;
    // The profit is read before the erase, which invalidates the iterator.
    profitPerSec_ = Minus(profitPerSec_, entry->profit);
    dataInMining_.erase(entry);
    // Rounding in the sum must not leave a crumb of income behind the last vehicle.
    if (dataInMining_.empty()) profitPerSec_ = {};
    RefreshRealProfit();
}

void EarningManager::OnRefreshUpgradeItems(const EventPayload& payload) {
    // The level travels in the payload as an int; a payload holding another type is ignored.
    const int* level = std::get_if<int>(&payload);
    if (level == nullptr) return;
    bool changed = false;
    // The loop runs on after a match because several vehicles can share a level: two at 100 each
    // that rise to 150 move the sum from 200 to 300.
    for (MiningEntry& entry : dataInMining_) {
        if (entry.record.Level != *level) continue;
        // The entry leaves with what it added and comes back at the level's new upgrade count.
        profitPerSec_ = Minus(profitPerSec_, entry.profit);
        entry.profit = UpgradedProfit(entry.record);
        profitPerSec_ = Add(profitPerSec_, entry.profit);
        changed = true;
    }
    if (changed) RefreshRealProfit();
}

int EarningManager::CountInMining(int level) const {
    return static_cast<int>(std::count_if(dataInMining_.begin(), dataInMining_.end(),
                                          [level](const MiningEntry& e) { return e.record.Level == level; }));
}

void EarningManager::GetRealEarning(Amount& amount) const {
    // The two boosts add up instead of multiplying each other: values of 1 and 2 give 1 + 1 + 2 =
    // 4. With a 10 per cent bonus, 100 coins become 110 and then 440.
    const double multiplier = 1.0 + static_cast<double>(Contains::MultiRewardFromCoins) +
                              static_cast<double>(Contains::MultiRewardFromLuckyWheel);
    amount = Times(WithPercents(amount, bonus_), multiplier);
}

void EarningManager::RefreshRealProfit() {
    // Starts again from the plain sum each time, so bonuses are never applied on top of an earlier
    // result.
    realProfit_ = profitPerSec_;
    GetRealEarning(realProfit_);
    if (IPlayerHud* hud = Seam<IPlayerHud>::Instance()) hud->UpdateTextProfitPerSec();
}

void EarningManager::OnUpdateEarningCoins() {
    const GameData* data = GameData::InstanceAwake();
    // Without GameData the bonus is a zero Amount, leaving only the multipliers.
    bonus_ = data != nullptr ? data->GetProfit(AbilityId::IncreaseEarnCoins) : Amount{};
    RefreshRealProfit();
}

std::string EarningManager::GetProfitPerSec() const { return RateText(realProfit_); }

std::string EarningManager::RateText(Amount rate) {
    ApplicationManager* application = ApplicationManager::InstanceAwake();
    // The text is empty when there is no ApplicationManager to format it.
    if (application == nullptr) return {};
    return application->AppendFromCashRate(rate);
}

}  // namespace convoy
