/*
 * Wraps another ad manager and limits how often each ad unit is shown per UTC day. SDK events
 * raise a stored counter for the unit, and the show and ready calls compare it with a cap from the
 * remote values before they pass a request on to ad(). A stored list of counter keys lets a new
 * day delete them all. Full-screen ads are refused before showing, while a banner over its cap is
 * hidden when it loads.
 */
#include "ads/ad_networks_manager_cap.h"

#include <chrono>
#include <cstdio>

#include "ads/remote_values.h"
#include "economy/player_prefs_manager.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace convoy {
namespace {

using Kind = platform::MediationEvent::Kind;
using Format = platform::MediationFormat;

// Rounds down to midnight UTC, so 00:00 and 23:59 of one day give the same date.
std::chrono::year_month_day UtcDate(platform::UtcTime time) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)};
}

std::string DateText(platform::UtcTime time) {
    const auto date = UtcDate(time);
    char text[16];
    // A date such as 2024-03-05 takes ten characters and the terminator, which fits the 16 bytes.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

void AdNetworksManagerCap::Log(std::string_view message) const { LogParts({message}); }

void AdNetworksManagerCap::LogParts(std::initializer_list<std::string_view> parts) const {
    if (isLog) platform::LogDebugJoined("###ADSCOUNTER ", parts);
}

bool AdNetworksManagerCap::IsManagerInitialized() {
    const AdNetworksManager* manager = AdNetworksManager::Instance();
    return manager != nullptr && manager->IsInitialized();
}

void AdNetworksManagerCap::start() {
    // Yesterday's counters are wiped before the subscription, so the first event of the session
    // counts towards today.
    CheckReset();
    if (AdNetworksManager* manager = AdNetworksManager::InstanceAwake()) {
        // events() dereferences the hub that the manager creates in awake, so the manager must
        // have woken before this line.
        eventsToken_ = manager->events().events.Add(
            [this](const platform::MediationEvent& event) { OnSdkEvent(event); });
    }
}

void AdNetworksManagerCap::onDestroy() {
    // The handler captures this and must not outlive the component. A token of 0 is taken to mean
    // that start did not subscribe.
    if (AdNetworksManager* manager = AdNetworksManager::Instance(); manager != nullptr && eventsToken_ != 0) {
        manager->events().events.Remove(eventsToken_);
    }
    AdnetworksManagerExpansionBase::onDestroy();
}

void AdNetworksManagerCap::update() {
    timer_ += engine().time().deltaTime();
    if (timer_ > TIME_CHECK_RESET) {
        timer_ = 0.0;
        CheckReset();
    }
}

#ifndef NDEBUG
// Moves the last reset one day back, so the next CheckReset sees another date and wipes the
// counters.
void AdNetworksManagerCap::OnDebugResetKey() { SetLastReset(platform::UtcNow() - std::chrono::days{1}); }
#endif

// Builds the key from the first two characters and the last two in reverse: "abcdef" gives
// "cnt_abfe". Ids that agree in these four characters share one counter, and ids shorter than two
// share "cnt_unknown". Changing the scheme would leave the counters already stored under their old
// keys.
std::string AdNetworksManagerCap::GetSaveIdentifier(std::string_view id) {
    if (id.size() < 2) return "cnt_unknown";
    std::string key = "cnt_";
    key += id[0];
    key += id[1];
    key += id[id.size() - 1];
    key += id[id.size() - 2];
    return key;
}

int AdNetworksManagerCap::GetCapCount(std::string_view id) const {
    const AdNetworksManager* manager = AdNetworksManager::Instance();
    if (manager == nullptr) return CAP_DEFAULT;
    // Asked at every banner reload: the key is written over the last one's.
    capKey_.assign("adShowCap_").append(id);
    return manager->remote().GetInt(capKey_, CAP_DEFAULT);
}

int AdNetworksManagerCap::GetAdShowCounter(std::string_view id) const {
    return CountOfKey(GetSaveIdentifier(id));
}

int AdNetworksManagerCap::CountOfKey(std::string_view key) { return PlayerPrefsManager::GetInt(key, 0); }

const std::vector<std::string>& AdNetworksManagerCap::Keys() {
    // Read from the preferences once; afterwards the cache is the working copy. Empty pieces are
    // skipped, so "a,,b" gives a and b.
    if (!keysLoaded_) {
        keysLoaded_ = true;
        const std::string stored = PlayerPrefsManager::GetString(KEY_KEYSCACHELIST, "");
        std::size_t begin = 0;
        while (begin < stored.size()) {
            std::size_t end = stored.find(',', begin);
            if (end == std::string::npos) end = stored.size();
            if (end > begin) keysCache_.push_back(stored.substr(begin, end - begin));
            begin = end + 1;
        }
    }
    return keysCache_;
}

int AdNetworksManagerCap::IncrementShowCounter(std::string_view id) {
    const std::string key = GetSaveIdentifier(id);
    const auto& keys = Keys();
    // The key is listed and saved before its counter is first written, because Wipe deletes only
    // listed keys and an unlisted counter would survive the day.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        keysCache_.push_back(key);
        std::string joined;
        for (const auto& each : keysCache_) joined += (joined.empty() ? "" : ",") + each;
        PlayerPrefsManager::SetString(KEY_KEYSCACHELIST, joined);
        PlayerPrefsManager::Save();
    }
    const int counter = PlayerPrefsManager::GetInt(key, 0) + 1;
    PlayerPrefsManager::SetInt(key, counter);
    return counter;
}

platform::UtcTime AdNetworksManagerCap::LastReset() const {
    return PlayerPrefsManager::GetDateTime(KEY_LAST_RESET);
}

void AdNetworksManagerCap::SetLastReset(platform::UtcTime time) {
    PlayerPrefsManager::SetDateTime(KEY_LAST_RESET, time);
}

void AdNetworksManagerCap::CheckReset() {
    const platform::UtcTime last = LastReset();
    const platform::UtcTime now = platform::UtcNow();
    // Built on the stack: this check runs every two minutes of idle play, which allocates nothing.
    char line[64];
    // The text is 38 characters: 14 of prefix, two dates of 10 and 4 between them. Each date also
    // fits the small-string buffer of the common standard libraries, so DateText needs no heap
    // either.
    std::snprintf(line, sizeof line, "###ADSCOUNTER %s != %s", DateText(last).c_str(), DateText(now).c_str());
    if (isLog) platform::LogDebug(line);
    // The whole UTC date: the same day of the year a year later is another day.
    if (UtcDate(last) != UtcDate(now)) Wipe();
}

void AdNetworksManagerCap::Wipe() {
    Log("Wipe");
    // Keys() loads the stored list if nothing has read it yet, so counters from an earlier session
    // are deleted too. This has to come before the list itself is cleared.
    for (const auto& key : Keys()) PlayerPrefsManager::DeleteKey(key);
    keysCache_.clear();
    PlayerPrefsManager::DeleteKey(KEY_KEYSCACHELIST);
    // Stamped with the present time, or the next check would find the old date and wipe again.
    SetLastReset(platform::UtcNow());
    PlayerPrefsManager::Save();
}

void AdNetworksManagerCap::OnSdkEvent(const platform::MediationEvent& event) {
    // Banners count when they load, so every reload adds one; full-screen ads count when they are
    // displayed. The id in the event must equal the unit's identifier(), since the show calls read
    // the counter under that one.
    if (event.kind == Kind::Loaded && event.format == Format::Banner) {
        OnBannerLoaded(event.adUnitId);
    } else if (event.kind == Kind::Displayed && event.format != Format::Banner) {
        const int count = IncrementShowCounter(event.adUnitId);
        Log(std::string(event.format == Format::Interstitial ? "Inter " : "Rewarded ") + event.adUnitId +
            " showed " + std::to_string(count) +
            " times! Cap: " + std::to_string(GetCapCount(event.adUnitId)));
    }
}

void AdNetworksManagerCap::OnBannerLoaded(const std::string& id) {
    const int count = IncrementShowCounter(id);
    const int cap = GetCapCount(id);
    // Every banner reload comes here: the line is put together without allocating.
    LogParts({"Banner ", id, " showed ", std::to_string(count), " times! Cap: ", std::to_string(cap)});
    // The count already includes this load: with a cap of 3 the first three loads stay and the
    // fourth, 3 < 4, hides the banner.
    if (cap < count) {
        Log("Hide banner " + id + " due to its cap! " + std::to_string(cap));
        ad().HideBanner();
    }
}

void AdNetworksManagerCap::ShowBanner(std::string_view identifier, std::string_view placement,
                                      bool isForced) {
    if (!IsManagerInitialized()) {
        // One retry waits at a time. Requests made meanwhile are dropped, so the arguments of the
        // first one are used.
        if (bannerRetryPending_) return;
        bannerRetryPending_ = true;
        // The views are copied into strings because the caller's text may be gone when the routine
        // resumes.
        startRoutine(ShowBannerLater(std::string(identifier), std::string(placement), isForced));
        return;
    }
    const BannerAdUnit* unit = ad().GetBanner(identifier);
    if (unit == nullptr) return;
    const std::string& id = unit->identifier();
    const int count = GetAdShowCounter(id);
    const int cap = GetCapCount(id);
    // Here the limit is kBannerHardLimit and the cap is only logged; OnBannerLoaded applies the
    // cap after each load.
    if (count < kBannerHardLimit) {
        Log("Showing banner " + id + " with counter " + std::to_string(count) +
            " ... cap: " + std::to_string(cap));
        ad().ShowBanner(identifier, placement, isForced);
    } else {
        Log("Can't show banner " + id + " cuz cap " + std::to_string(cap));
    }
}

platform::Routine AdNetworksManagerCap::ShowBannerLater(std::string identifier, std::string placement,
                                                        bool isForced) {
    co_await platform::WaitForSeconds{3.0};
    // Cleared before the call, or ShowBanner would take this retry for one still pending and drop
    // it. With a manager that comes up after 7 s, the tries fall at 3, 6 and 9 s.
    bannerRetryPending_ = false;
    ShowBanner(identifier, placement, isForced);
}

void AdNetworksManagerCap::ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) {
    if (!IsManagerInitialized()) return;
    // Checked at the request as well as by the timer, so the first ad after midnight UTC is not
    // refused because of yesterday's count.
    CheckReset();
    const InterstitialAdUnit* unit = ad().GetInterstitial(identifier);
    if (unit == nullptr) return;
    const std::string& id = unit->identifier();
    const int count = GetAdShowCounter(id);
    const int cap = GetCapCount(id);
    // With a cap of 3, counts 0, 1 and 2 pass and the fourth request is refused. A refusal returns
    // without calling onAdClosed.
    if (count >= cap) {
        Log("Can't show inter " + id + " cuz cap " + std::to_string(cap));
        return;
    }
    Log("Showing inter " + id + " with counter " + std::to_string(count) +
        " ... cap: " + std::to_string(cap));
    // An empty callback goes to the overload without one, so the wrapped manager is not handed an
    // empty function.
    if (onAdClosed) {
        ad().ShowInterstitial(std::move(onAdClosed), identifier);
    } else {
        ad().ShowInterstitial(identifier);
    }
}

void AdNetworksManagerCap::ShowRewardedVideo(RewardedCallback onRewardVideoWatched,
                                             std::string_view identifier, bool /*isForced*/,
                                             std::string_view /*placement*/,
                                             std::function<void()> /*onShowingError*/) {
    if (!IsManagerInitialized()) {
        if (onRewardVideoWatched) onRewardVideoWatched(false);
        return;
    }
    CheckReset();
    const RewardedAdUnit* unit = ad().GetRewardedVideo(identifier);
    // An unknown unit is not turned away here: it is counted under "cnt_unknown", and below the
    // cap the request still goes to the wrapped manager.
    const std::string id = unit != nullptr ? unit->identifier() : std::string();
    const int count = GetAdShowCounter(id);
    const int cap = GetCapCount(id);
    if (count < cap) {
        Log("Showing rewardedVideo " + id + " with counter " + std::to_string(count) +
            " ... cap: " + std::to_string(cap));
        // Only the callback and the identifier are passed on; the caller's other arguments are
        // replaced by fixed values.
        ad().ShowRewardedVideo(std::move(onRewardVideoWatched), identifier, false, "", nullptr);
        return;
    }
    Log("Can't show rewarded " + id + " cuz cap " + std::to_string(cap));
    // The offer that asked must hear the refusal, or its button would wait for an answer forever.
    if (onRewardVideoWatched) onRewardVideoWatched(false);
}

bool AdNetworksManagerCap::IsInterstitialLoaded(std::string_view identifier) {
    CheckReset();
    const InterstitialAdUnit* unit = ad().GetInterstitial(identifier);
    if (unit == nullptr) return false;
    const std::string& id = unit->identifier();
    const int cap = GetCapCount(id);
    // The cap is tested first, so an ad that is loaded but used up for today is reported as not
    // loaded, in line with what ShowInterstitial would do.
    if (GetAdShowCounter(id) < cap) return ad().IsInterstitialLoaded(identifier);
    Log("Inter " + id + " not loaded cuz cap " + std::to_string(cap));
    return false;
}

bool AdNetworksManagerCap::RewardedVideoLoaded(std::string_view name) {
    CheckReset();
    const RewardedAdUnit* unit = ad().GetRewardedVideo(name);
    if (unit == nullptr) {
        Log("CANT FOUND UNIT " + std::string(name));
        return false;
    }
    const std::string& id = unit->identifier();
    const int cap = GetCapCount(id);
    // The same test as in ShowRewardedVideo, so an offer is not made for a video that would then
    // be refused by its cap.
    if (GetAdShowCounter(id) < cap) {
        const bool answer = ad().RewardedVideoLoaded(name);
        Log(std::string("Rewarded is ") + (answer ? "True" : "False"));
        return answer;
    }
    Log("Rewarded " + id + " not loaded cuz cap " + std::to_string(cap));
    return false;
}

}  // namespace convoy
