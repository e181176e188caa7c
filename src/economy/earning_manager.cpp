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
    OnUpdateEarningCoins();
}

void EarningManager::onDestroy() {
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::UpdateEarningCoins,
        EventCallback::Bind<&EarningManager::OnUpdateEarningCoins>(this));
    Singleton::onDestroy();
}

void EarningManager::RegisterData(const ItemNodeData& record) {
    const Amount profit = UpgradedProfit(record);
    _DataInMining.push_back({record, profit.value, profit.unit});
    Helper::AddValue(_ProfitPerSec, _ProfitUnit, profit.value, profit.unit);
    RefreshRealProfit();
}

void EarningManager::UnRegisterData(const ItemNodeData& record) {
    const auto entry = std::find_if(_DataInMining.begin(), _DataInMining.end(),
                                    [&](const MiningEntry& e) { return e.record.Level == record.Level; });
    if (entry == _DataInMining.end()) return;
    Helper::MinusValue(_ProfitPerSec, _ProfitUnit, entry->value, entry->unit, _ProfitPerSec, _ProfitUnit);
    _DataInMining.erase(entry);
    // Rounding in the sum must not leave a crumb of income behind the last vehicle.
    if (_DataInMining.empty()) {
        _ProfitPerSec = 0.0;
        _ProfitUnit = 0;
    }
    RefreshRealProfit();
}

int EarningManager::CountInMining(int level) const {
    return static_cast<int>(std::count_if(_DataInMining.begin(), _DataInMining.end(),
                                          [level](const MiningEntry& e) { return e.record.Level == level; }));
}

void EarningManager::GetRealEarning(double& value, int& unit) const {
    Helper::AddPercents(value, unit, profit_data, profit_unit);
    value *= 1.0 + static_cast<double>(Contains::MultiRewardFromCoins) +
             static_cast<double>(Contains::MultiRewardFromLuckyWheel);
    Helper::FixUnit(value, unit);
}

void EarningManager::RefreshRealProfit() {
    _RealProfitPerSec = _ProfitPerSec;
    _RealProfitUnit = _ProfitUnit;
    GetRealEarning(_RealProfitPerSec, _RealProfitUnit);
    if (IPlayerHud* hud = Seam<IPlayerHud>::Instance()) hud->UpdateTextProfitPerSec();
}

void EarningManager::OnUpdateEarningCoins() {
    const GameData* data = GameData::InstanceAwake();
    const Amount bonus = data != nullptr ? data->GetProfit(AbilityId::IncreaseEarnCoins) : Amount{};
    profit_data = bonus.value;
    profit_unit = bonus.unit;
    RefreshRealProfit();
}

std::string EarningManager::GetProfitPerSec() const { return RateText(_RealProfitPerSec, _RealProfitUnit); }

std::string EarningManager::RateText(double value, int unit) {
    ApplicationManager* application = ApplicationManager::InstanceAwake();
    if (application == nullptr) return {};
    return application->AppendFromCashRate({value, unit});
}

}  // namespace convoy
