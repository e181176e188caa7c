/*
 * Groups the ad units of one format and treats them as one. Bulk work, from initialisation to
 * counter sums, runs through ForEach, which visits the default unit if there is one and then the
 * custom units. Lookup by name goes around it and can answer null only when no default unit is
 * set. The group owns its units, so the pointers it hands out last no longer than they do.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ads/banner_ad_unit.h"
#include "ads/interstitial_ad_unit.h"
#include "ads/rewarded_ad_unit.h"

namespace convoy {

// The units of one format: a default unit and custom ones found by name.
template <class Unit>
class AdUnits {
  public:
    std::unique_ptr<Unit> adUnit;
    std::vector<std::unique_ptr<Unit>> adUnitsCustom;

    // An empty name, or one no custom unit has, answers the default unit.
    Unit* GetAdUnit(std::string_view name) const {
        if (!name.empty()) {
            for (const auto& unit : adUnitsCustom) {
                // With two custom units of the same name, the first one added wins.
                if (unit->name() == name) return unit.get();
            }
        }
        return adUnit.get();
    }
    void Initialize(bool GDPRConsent, AdNetworksManager& caller) {
        ForEach([&](Unit& unit) { unit.Initialize(GDPRConsent, caller); });
    }
    void Dispose() {
        ForEach([](Unit& unit) { unit.Dispose(); });
    }
    bool isShowing() const {
        bool showing = false;
        ForEach([&](const Unit& unit) { showing = showing || unit.loadStatus() == LoadStatus::showing; });
        return showing;
    }
    int countersShow() const { return Sum(&Unit::counterShow); }
    int countersShowTotal() const { return Sum(&Unit::counterShowTotal); }
    int countersClick() const { return Sum(&Unit::counterClick); }
    int countersClickTotal() const { return Sum(&Unit::counterClickTotal); }
    void CountersReset(bool isTotal) {
        ForEach([isTotal](Unit& unit) { unit.CountersReset(isTotal); });
    }
    bool isNotReadyDebug() const { return isNotReadyDebug_; }
    void setNotReadyDebug(bool blocked) {
        isNotReadyDebug_ = blocked;
        // The flag is copied into the units present now; a unit added later doesn't receive it.
        ForEach([blocked](Unit& unit) { unit.isNotReadyDebug = blocked; });
    }

    // Default unit first, then the custom ones in order.
    template <class Action>
    void ForEach(Action&& action) const {
        // A const unique_ptr still gives a mutable unit, which is why this const method can serve
        // actions that change units.
        if (adUnit) action(*adUnit);
        for (const auto& unit : adUnitsCustom) action(*unit);
    }

  private:
    // The pointer to member selects which counter is read, so one loop serves four totals. A
    // default unit at 2 with custom units at 1 and 3 gives 6; an empty group gives 0.
    int Sum(int (Unit::*counter)() const) const {
        int sum = 0;
        ForEach([&](const Unit& unit) { sum += (unit.*counter)(); });
        return sum;
    }

    bool isNotReadyDebug_ = false;
};

using AdUnitsBanners = AdUnits<BannerAdUnit>;
using AdUnitsInterstitials = AdUnits<InterstitialAdUnit>;

class AdUnitsRewardeds : public AdUnits<RewardedAdUnit> {
  public:
    int countersReward() const {
        int sum = 0;
        ForEach([&](const RewardedAdUnit& unit) { sum += unit.counterReward(); });
        return sum;
    }
};

}  // namespace convoy
