#include "economy/earning_manager.h"

#include <algorithm>
#include <cmath>

#include "core/action_manager_extension.h"
#include "core/contains.h"
#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/helper.h"
#include "economy/i_player_hud.h"
#include "economy/player_data.h"

namespace convoy {
namespace {

// The vehicle's profit per second after the upgrades bought for its level, compact.
Amount UpgradedProfit(const ItemNodeData& record) {
    const int upgrades = PlayerData::GetNumberUpgradeItemProfitCoefficient(record.Level);
    // Single precision, as the balance model computes it.
    const float factor = std::pow(record.ProfitPerUpgradeCoefficient, static_cast<float>(upgrades));
    Amount profit{static_cast<double>(record.ProfitPerSec) * static_cast<double>(factor),
                  record.ProfitPerSecUnit};
    Helper::FixUnit(profit.value, profit.unit);
    return profit;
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
    OnUpdateEarningCoins();
}

void EarningManager::onDestroy() {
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
    dataInMining_.push_back({record, profit.value, profit.unit});
    Helper::AddValue(profitPerSec_, profitUnit_, profit.value, profit.unit);
    RefreshRealProfit();
}

void EarningManager::UnRegisterData(const ItemNodeData& record) {
    const auto entry = std::find_if(dataInMining_.begin(), dataInMining_.end(),
                                    [&](const MiningEntry& e) { return e.record.Level == record.Level; });
    if (entry == dataInMining_.end()) return;
    Helper::MinusValue(profitPerSec_, profitUnit_, entry->value, entry->unit, profitPerSec_, profitUnit_);
    dataInMining_.erase(entry);
    // Rounding in the sum must not leave a crumb of income behind the last vehicle.
    if (dataInMining_.empty()) {
        profitPerSec_ = 0.0;
        profitUnit_ = 0;
    }
    RefreshRealProfit();
}

void EarningManager::OnRefreshUpgradeItems(const EventPayload& payload) {
    const int* level = std::get_if<int>(&payload);
    if (level == nullptr) return;
    bool changed = false;
    for (MiningEntry& entry : dataInMining_) {
        if (entry.record.Level != *level) continue;
        // The entry leaves with what it added and comes back at the level's new upgrade count.
        Helper::MinusValue(profitPerSec_, profitUnit_, entry.value, entry.unit, profitPerSec_, profitUnit_);
        const Amount profit = UpgradedProfit(entry.record);
        entry.value = profit.value;
        entry.unit = profit.unit;
        Helper::AddValue(profitPerSec_, profitUnit_, profit.value, profit.unit);
        changed = true;
    }
    if (changed) RefreshRealProfit();
}

int EarningManager::CountInMining(int level) const {
    return static_cast<int>(std::count_if(dataInMining_.begin(), dataInMining_.end(),
                                          [level](const MiningEntry& e) { return e.record.Level == level; }));
}

void EarningManager::GetRealEarning(double& value, int& unit) const {
    Helper::AddPercents(value, unit, bonusValue_, bonusUnit_);
    value *= 1.0 + static_cast<double>(Contains::MultiRewardFromCoins) +
             static_cast<double>(Contains::MultiRewardFromLuckyWheel);
    Helper::FixUnit(value, unit);
}

void EarningManager::RefreshRealProfit() {
    realProfitPerSec_ = profitPerSec_;
    realProfitUnit_ = profitUnit_;
    GetRealEarning(realProfitPerSec_, realProfitUnit_);
    if (IPlayerHud* hud = Seam<IPlayerHud>::Instance()) hud->UpdateTextProfitPerSec();
}

void EarningManager::OnUpdateEarningCoins() {
    const GameData* data = GameData::InstanceAwake();
    const Amount bonus = data != nullptr ? data->GetProfit(AbilityId::IncreaseEarnCoins) : Amount{};
    bonusValue_ = bonus.value;
    bonusUnit_ = bonus.unit;
    RefreshRealProfit();
}

std::string EarningManager::GetProfitPerSec() const { return RateText(realProfitPerSec_, realProfitUnit_); }

std::string EarningManager::RateText(double value, int unit) {
    ApplicationManager* application = ApplicationManager::InstanceAwake();
    if (application == nullptr) return {};
    return application->AppendFromCashRate({value, unit});
}

}  // namespace convoy
