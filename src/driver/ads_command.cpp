/*
 * Splits an "ads" script line into words, checks it, carries it out on the simulated ad SDK or the
 * network switch, and builds the JSON dump of the ad layer. AdsCommandProblem has to accept a line
 * before RunAdsCommand gets it, because the second indexes the words and dereferences the format
 * without testing them again. AdsState takes counters, delays and caps from the ad managers, but
 * the showing ad from the SDK.
 */
#include "driver/ads_command.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_cap.h"
#include "platform/network_status.h"

namespace convoy::driver {
namespace {

using nlohmann::ordered_json;

// Splits on whitespace: a run of blanks counts as one separator, and blank text gives an empty
// list.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::optional<platform::MediationFormat> FormatNamed(const std::string& name) {
    if (name == "banner") return platform::MediationFormat::Banner;
    if (name == "interstitial") return platform::MediationFormat::Interstitial;
    if (name == "rewarded") return platform::MediationFormat::Rewarded;
    return std::nullopt;
}

bool IsSwitch(const std::string& word) { return word == "on" || word == "off"; }

// Two decimals keep the dump short: 12.3456 becomes 1234.56, rounds to 1235 and comes out as
// 12.35.
double Hundredths(double value) { return std::round(value * 100.0) / 100.0; }

// The caller supplies the rewards, since Units reads that counter from rewarded units alone and
// passes 0 for the others.
ordered_json Unit(const AdUnit& unit, int rewards) {
    return {{"state", LoadStatusName(unit.loadStatus())},
            {"shows", unit.counterShowTotal()},
            {"clicks", unit.counterClickTotal()},
            {"rewards", rewards}};
}

// The key a unit has in the dump. Units that share a type need different names, as a second unit
// with the same key would replace the first one's entry.
std::string UnitKey(const AdUnit& unit) {
    const std::string format(AdUnitTypeName(unit.type()));
    return unit.name().empty() ? format : format + ":" + unit.name();
}

ordered_json Units(const AdsSettings& settings) {
    ordered_json units = ordered_json::object();
    settings.bannerUnits.ForEach([&](const AdUnit& unit) { units[UnitKey(unit)] = Unit(unit, 0); });
    settings.interstitialUnits.ForEach([&](const AdUnit& unit) { units[UnitKey(unit)] = Unit(unit, 0); });
    settings.rewardedVideoUnits.ForEach(
        [&](const RewardedAdUnit& unit) { units[UnitKey(unit)] = Unit(unit, unit.counterRewardTotal()); });
    return units;
}

// Resolves both delays of the unit's current rule through RemoteInterval and the remote values, so
// the dump shows the resulting delay and not the bare rule field. The answer is null when no set
// of units is current or the set has no such unit.
ordered_json Interval(AdNetworksManager& manager) {
    const InterstitialAdUnit* unit = manager.adUnitsCurrent() != nullptr
                                         ? manager.adUnitsCurrent()->interstitialUnits.adUnit.get()
                                         : nullptr;
    if (unit == nullptr) return nullptr;
    const IntervalsSetting& rule = unit->intervals.GetCurrentRule();
    const RemoteValues* remote = &manager.remote();
    const RemoteInterval normal{IntervalsSetting::KEY_REMOTE_INTER_DELAY, rule.isRemote, rule.remoteKeyCustom,
                                rule.delayBetweenAds};
    const RemoteInterval first{IntervalsSetting::KEY_REMOTE_INTER_DELAY_FIRST, rule.isRemoteFirst,
                               rule.remoteKeyFirstCustom, rule.delayFirst};
    return {{"first", first.Delay(remote)},
            {"normal", normal.Delay(remote)},
            {"sinceLast", Hundredths(manager.intervals().secondsAfterLastAds())}};
}

ordered_json Caps() {
    ordered_json caps = ordered_json::object();
    if (AdNetworksManagerCap* layer = AdNetworksManagerCap::Instance()) {
        for (const auto& key : layer->Keys()) caps[key] = AdNetworksManagerCap::CountOfKey(key);
    }
    return caps;
}

}  // namespace

// Each test checks the word count before it indexes, so empty or short input drops through to the
// usage text, and so does a line with extra words.
std::optional<std::string> AdsCommandProblem(std::string_view words) {
    const auto parts = Words(words);
    const std::string usage =
        "ads fill interstitial|rewarded|banner on|off, ads net on|off, ads watch|skip|close";
    if (parts.size() == 3 && parts[0] == "fill" && FormatNamed(parts[1]) && IsSwitch(parts[2]))
        return std::nullopt;
    if (parts.size() == 2 && parts[0] == "net" && IsSwitch(parts[1])) return std::nullopt;
    if (parts.size() == 1 && (parts[0] == "watch" || parts[0] == "skip" || parts[0] == "close"))
        return std::nullopt;
    return "expected " + usage;
}

// The last branch takes any word not matched above as "close", which holds only for words that
// were checked first.
std::optional<std::string> RunAdsCommand(AdsServices& ads, std::string_view words) {
    const auto parts = Words(words);
    if (parts[0] == "fill") {
        ads.sdk.SetFill(*FormatNamed(parts[1]), parts[2] == "on" ? 100 : 0);
    } else if (parts[0] == "net") {
        platform::SetNetworkReachable(parts[1] == "on");
    } else if (parts[0] == "watch") {
        if (!ads.sdk.WatchToEnd()) return "no ad is showing";
    } else if (parts[0] == "skip") {
        if (!ads.sdk.Skip()) return "no ad is showing";
    } else if (!ads.sdk.PressClose()) {
        // A refused press has two causes; whether a format is showing tells them apart.
        return ads.sdk.ShowingFormat() ? "the ad's close button is not up yet" : "no ad is showing";
    }
    return std::nullopt;
}

ordered_json AdsState(const AdsServices& ads) {
    AdNetworksManager* manager = AdNetworksManager::Instance();
    // Without a manager the whole section is null, even while the SDK shows an ad.
    if (manager == nullptr) return nullptr;
    ordered_json state;
    state["initialized"] = manager->IsInitialized();
    state["units"] =
        manager->adUnitsCurrent() != nullptr ? Units(*manager->adUnitsCurrent()) : ordered_json::object();
    state["interval"] = Interval(*manager);
    state["caps"] = Caps();
    const auto showing = ads.sdk.ShowingFormat();
    state["showing"] =
        showing ? ordered_json(showing == platform::MediationFormat::Rewarded ? "rewarded" : "interstitial")
                : ordered_json(nullptr);
    return state;
}

}  // namespace convoy::driver
