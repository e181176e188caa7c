/*
 * Reads the ad layer's three data tables: the units, the simulated SDK's behaviour and the remote
 * defaults. Each loader walks its file row by row through a callback and turns the fields into
 * settings. For ad units, the format word picks the concrete class and Place puts the new unit
 * into its group.
 */
#include "ads/ads_tables.h"

#include <array>
#include <memory>
#include <string_view>

#include "ads/max_ads_units.h"
#include "ads/remote_values.h"
#include "core/data_table.h"

namespace convoy {
namespace {

// The order matters: Choice results are used as indexes, both as case labels and in the cast to
// MediationFormat. "interstitial" is 1, so it must stay second.
constexpr std::array<std::string_view, 3> kFormats{"banner", "interstitial", "rewarded"};
constexpr std::array<std::string_view, 2> kPositions{"bottom", "top"};

template <class Unit, class Group>
Unit& Place(Group& group, const DataEntry& entry) {
    const bool isDefault = entry.Bool("default");
    // A default row needs no name. Its unit gets an empty one, in line with GetAdUnit, where an
    // empty name means the default.
    std::string name = isDefault ? std::string() : entry.NonEmptyText("name");
    auto unit = std::make_unique<Unit>(std::move(name), entry.NonEmptyText("identifier"));
    // Taken before the move. The reference stays valid because the unit lives on the heap and only
    // its owning pointer moves, even when the vector grows.
    Unit& placed = *unit;
    if (isDefault) {
        if (group.adUnit) entry.Fail("a second default unit of its format");
        group.adUnit = std::move(unit);
    } else {
        group.adUnitsCustom.push_back(std::move(unit));
    }
    return placed;
}

void ReadIntervals(const DataEntry& entry, IntervalsSetting& rule) {
    rule.delayBetweenAds = entry.FloatAtLeast("delayBetweenAds", 0.0f);
    rule.isRemote = entry.Bool("isRemote");
    // Has no lower bound, unlike delayBetweenAds, because a negative value such as -1 selects the
    // normal interval.
    rule.delayFirst = entry.Float("delayFirst");
    rule.isRemoteFirst = entry.Bool("isRemoteFirst");
}

}  // namespace

AdsSettings LoadAdsSettings(const std::filesystem::path& file) {
    AdsSettings settings;
    ReadDataTable(file, [&](const DataEntry& entry) {
        switch (entry.Choice("format", kFormats)) {
            case 0: {
                auto& banner = Place<MaxAdsBannerUnit>(settings.bannerUnits, entry);
                banner.adPosition = entry.Choice("position", kPositions) == 1
                                        ? BannerAdUnit::Position::Top
                                        : BannerAdUnit::Position::Bottom;
                banner.isShowOnLoad = entry.Bool("showOnLoad");
                break;
            }
            case 1: {
                auto& interstitial = Place<MaxAdsInterstitialAdUnit>(settings.interstitialUnits, entry);
                interstitial.isShowAdsBreakPopup = entry.Bool("adsBreak");
                ReadIntervals(entry, interstitial.intervals.intervals);
                break;
            }
            // Index 2, "rewarded", lands here.
            default:
                Place<MaxAdsRewardedAdUnit>(settings.rewardedVideoUnits, entry).isShowAdsBreakPopup =
                    entry.Bool("adsBreak");
                break;
        }
    });
    // Checked after the whole table is read, so rows may come in any order. GetAdUnit falls back
    // to the default unit and would answer null without one.
    if (!settings.bannerUnits.adUnit || !settings.interstitialUnits.adUnit ||
        !settings.rewardedVideoUnits.adUnit) {
        FailDataTable(file, "needs a default unit of every format (banner, interstitial, rewarded)");
    }
    return settings;
}

platform::SimulatedSdkSettings LoadSimulatedSdk(const std::filesystem::path& file) {
    platform::SimulatedSdkSettings settings;
    ReadDataTable(file, [&](const DataEntry& entry) {
        platform::SimulatedAdUnit unit;
        unit.adUnitId = entry.NonEmptyText("adUnitId");
        // The cast is right only while MediationFormat numbers its formats from 0 in the order of
        // kFormats.
        unit.format = static_cast<platform::MediationFormat>(entry.Choice("format", kFormats));
        unit.fillPercent = entry.IntWithin("fill", 0, 100);
        unit.latencySeconds = entry.FloatAtLeast("latencySeconds", 0.0f);
        unit.errorCode = entry.Int("errorCode");
        unit.adSeconds = entry.FloatAtLeast("adSeconds", 0.0f);
        unit.closeAfterSeconds = entry.FloatAtLeast("closeAfterSeconds", 0.0f);
        settings.units.push_back(std::move(unit));
    });
    return settings;
}

void LoadRemoteDefaults(const std::filesystem::path& file, RemoteValues& values) {
    ReadDataTable(file, [&](const DataEntry& entry) {
        // Only stores the values; marking them as updated is left to the caller, as AdsServices
        // does.
        values.Set(entry.NonEmptyText("key"), entry.NonEmptyText("value"));
    });
}

}  // namespace convoy
