#pragma once

#include <string>
#include <vector>

#include "core/event_callback.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "economy/item_node_data.h"

namespace convoy {

// The coins the earning vehicles bring in per second: their base profits summed, then the equipment
// bonus and the boost multipliers on top. Vehicles register when they start earning and unregister when
// they stop, so the sum is rebuilt every run and never stored.
class EarningManager : public Singleton<EarningManager> {
  public:
    // Adds the vehicle's profit at its level's current upgrade count.
    void RegisterData(const ItemNodeData& record);
    // Removes the first entry of the vehicle's level and exactly the profit that entry added, however
    // many upgrades were bought since. Nothing happens when no entry has that level.
    void UnRegisterData(const ItemNodeData& record);

    // In place: the equipment bonus in per cent, then the more-cash and lucky-wheel multipliers; compact.
    void GetRealEarning(Amount& amount) const;
    // The real profit per second as rate text ("$12.5K"), in the same form however the sum was made.
    std::string GetProfitPerSec() const;
    // Any rate of coins per second as the income line writes it, so that every screen reads the same.
    static std::string RateText(Amount rate);

    // The real profit per second, whole and as its two members.
    Amount RealProfit() const { return realProfit_; }
    double ProfitPerSec() const { return realProfit_.value; }
    int ProfitUnit() const { return realProfit_.unit; }
    // How many vehicles of that level are earning.
    int CountInMining(int level) const;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    struct MiningEntry {
        ItemNodeData record;
        Amount profit;  // what it added, so taking it out never depends on later upgrades
    };

    void OnUpdateEarningCoins();
    // An upgrade of a level: its earning vehicles count at the new profit from now on.
    void OnRefreshUpgradeItems(const EventPayload& payload);
    void RefreshRealProfit();

    Amount bonus_;
    std::vector<MiningEntry> dataInMining_;
    Amount profitPerSec_;
    Amount realProfit_;
};

}  // namespace convoy
