/*
 * Drives one ad slot through its load and show cycle: none, loading, loaded, showing, then back to
 * none and a new load. Every change passes through setLoadStatus, which counts shows, raises the
 * status event and starts the show watchdog. Failures move to failed and come back to Load through
 * a delayed retry or a wait for the network. Timers and coroutines run on the manager handed to
 * Initialize, so they need it to be set and Dispose stops them.
 */
#include "ads/ad_unit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/ad_networks_manager.h"
#include "platform/engine.h"
#include "platform/network_status.h"
#include "platform/services.h"

namespace convoy {

// Writes 64.0 as "64" and 2.5 as "2.500". The 1e15 bound sends larger whole numbers to the fixed
// three-decimal form, and snprintf cuts whatever exceeds the buffer.
std::string AdsNumber(double value) {
    char text[32];
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.3f", value);
    }
    return text;
}

AdUnit::AdUnit(std::string name, std::string identifier)
    : name_(std::move(name)), identifier_(std::move(identifier)) {}

void AdUnit::SetIdentity(std::string unitName, AdUnitType type) {
    unitName_ = std::move(unitName);
    unitType_ = type;
}

double AdUnit::GameTime() const { return platform::Engine::current().time().time(); }

// Builds the key of a stored total: unit name "inter" and name "main" give "c_inter_main_show".
// Renaming either part starts a new total from zero.
std::string AdUnit::CounterKey(std::string_view postfix) const {
    return "c_" + unitName_ + "_" + name_ + "_" + std::string(postfix);
}

void AdUnit::AddToTotal(std::string_view postfix) const {
    platform::PreferenceStore& prefs = platform::Prefs();
    const std::string key = CounterKey(postfix);
    prefs.setInt(key, prefs.getInt(key) + 1);
}

int AdUnit::counterShowTotal() const { return platform::Prefs().getInt(CounterKey("show")); }
int AdUnit::counterClickTotal() const { return platform::Prefs().getInt(CounterKey("click")); }

void AdUnit::AddClick() {
    ++counterClick_;
    AddToTotal("click");
}

void AdUnit::CountersReset(bool isTotal) {
    // An ad on screen was counted when its show began, so a reset in the middle of a show leaves 1
    // instead of losing it.
    const bool showing = loadStatus_ == LoadStatus::showing;
    if (isTotal) {
        platform::Prefs().setInt(CounterKey("click"), 0);
        platform::Prefs().setInt(CounterKey("show"), showing ? 1 : 0);
    } else {
        counterShow_ = showing ? 1 : 0;
        counterClick_ = 0;
    }
}

// Before initialization messages are passed on regardless of the manager's log setting; afterwards
// isLog decides.
void AdUnit::Log(std::string_view message) const {
    if (!isInitialized_) {
        AdNetworksManager::Log("[NOT-INTIED] " + unitName_ + " " + name_ + ": " + std::string(message));
    } else if (caller_ != nullptr && caller_->isLog()) {
        AdNetworksManager::LogParts({unitName_, " ", name_, ": ", message});
    }
}

void AdUnit::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    // Set before the identifier check, because a unit without an identifier still needs the
    // manager to find its default unit in IsLoaded.
    caller_ = &caller;
    if (identifier_.empty()) {
        Log("No identifier on init. Skipping.");
        return;
    }
    isInitialized_ = true;
    GDPRConsent_ = GDPRConsent;
    Log("AdUnit Initialized");
    Load();
}

// Stops the routines while the manager pointer is still set, then clears it. From then on
// StartRoutine and the retry methods do nothing.
void AdUnit::Dispose() {
    if (caller_ != nullptr) {
        for (const auto handle : routines_) caller_->stopRoutine(handle);
    }
    routines_.clear();
    retry_ = {};
    isWaitForShowing_ = false;
    caller_ = nullptr;
    Log("Unit Dispose");
}

void AdUnit::StartRoutine(platform::Routine routine) {
    if (caller_ == nullptr) return;
    // Drops finished handles first, so the list does not grow with every show.
    std::erase_if(routines_, [this](auto handle) { return !caller_->engine().routines().isRunning(handle); });
    routines_.push_back(caller_->startRoutine(std::move(routine)));
}

// A unit without an identifier answers for the default unit of its format. The checks against
// itself and against another empty identifier keep the recursion to one step.
bool AdUnit::IsLoaded() const {
    if (identifier_.empty()) {
        const AdUnit* fallback = caller_ != nullptr ? caller_->DefaultUnit(unitType_) : nullptr;
        if (fallback == nullptr || fallback == this || !fallback->isIdentifierValid()) return false;
        return fallback->IsLoaded();
    }
    return isInitialized_ && !isNotReadyDebug && loadStatus_ == LoadStatus::loaded;
}

LoadStatus AdUnit::loadStatus() const {
    if (loadStatus_ == LoadStatus::loaded && isNotReadyDebug) return LoadStatus::loading;
    return loadStatus_;
}

void AdUnit::setLoadStatus(LoadStatus status) {
    // Setting the same status again does nothing, so one show is counted once even if it is
    // reported twice.
    if (status == loadStatus_) return;
    if (status == LoadStatus::showing) {
        ++counterShow_;
        AddToTotal("show");
        Log("show++  " + std::to_string(counterShow_));
        Log("Show++   " + std::to_string(counterShow_));
    }
    // Stored before the event is raised, so listeners that query the unit see the new status.
    loadStatus_ = status;
    Log("Status changed: " + std::string(LoadStatusName(status)));
    onStatusChanged.Raise(status);
    // Full-screen formats get a watchdog for each show; banners do not.
    if (status == LoadStatus::showing && unitType_ != AdUnitType::banner) {
        displayed_ = false;
        StartRoutine(WatchShow());
    }
}

platform::Routine AdUnit::WatchShow() {
    co_await platform::WaitForSecondsRealtime{kTimeToWait};
    // Stands down if the show has already ended or the SDK confirmed the ad.
    if (loadStatus_ != LoadStatus::showing || displayed_) co_return;
    // The SDK never put the ad up (or ads were not allowed): give up on it and load the next one.
    Log("Showing without an answer - back to loading");
    setLoadStatus(LoadStatus::none);
    AdsNotShowedHandler();
    Load();
}

bool AdUnit::IsCanLoad() {
    if (loadStatus_ == LoadStatus::loading || (loadStatus_ == LoadStatus::loaded && isNotReadyDebug)) {
        Log("Already loading");
        return false;
    }
    if (loadStatus_ == LoadStatus::loaded) {
        Log("Already loaded");
        return false;
    }
    if (caller_ == nullptr || !caller_->IsAdsAllowed()) {
        Log("Ads not allowed!");
        return false;
    }
    return true;
}

// This base version only moves the status to loading; it makes no SDK call. A refusal because ads
// are not allowed leads to a retry, while one for a unit already loading or loaded ends in
// RetryLoadAfter without one.
void AdUnit::Load() {
    if (IsCanLoad()) {
        setLoadStatus(LoadStatus::loading);
    } else {
        RetryLoadAfter();
    }
}

void AdUnit::RetryLoadAfter() {
    if (loadStatus_ == LoadStatus::loading || loadStatus_ == LoadStatus::loaded) return;
    ScheduleRetry(2.0, "Retry Load after a ", " seconds...");
}

bool AdUnit::isRetryPending() const {
    return caller_ != nullptr && caller_->engine().routines().isRunning(retry_);
}

void AdUnit::ScheduleRetry(double firstDelay, std::string_view before, std::string_view after) {
    if (caller_ == nullptr || isRetryPending()) return;
    // With a first delay of 5 the pauses run 5, 10, 20, 40, then 64 instead of 80. The failure
    // count is shared by all callers, so a first delay of 2 after two failures gives 8. Only a
    // successful load resets it.
    const double delay = std::min(firstDelay * std::pow(2.0, failuresInRow_), kMaxRetrySeconds);
    ++failuresInRow_;
    Log(std::string(before) + AdsNumber(delay) + std::string(after));
    retry_ = caller_->helper().ActionDelayed([this] { Load(); }, delay);
    routines_.push_back(retry_);
}

// Waiting for the network leaves the failure count alone, so time offline does not lengthen later
// pauses. It shares the single retry slot with ScheduleRetry.
void AdUnit::WaitNetworkThenLoad() {
    if (caller_ == nullptr || isRetryPending()) return;
    Log("NO INTERNET - waiting");
    retry_ = caller_->helper().WaitInternetConnection([this] { Load(); });
    routines_.push_back(retry_);
}

void AdUnit::OnLoaded() {
    Log("Loaded " + std::string(LoadStatusName(loadStatus_)));
    failuresInRow_ = 0;
    setLoadStatus(LoadStatus::loaded);
}

void AdUnit::OnLoadingFailed() {
    Log("Load failed " + std::string(LoadStatusName(loadStatus_)));
    setLoadStatus(LoadStatus::failed);
    if (platform::IsNetworkReachable()) {
        ScheduleRetry(5.0, "Retry after ", "s...");
    } else {
        WaitNetworkThenLoad();
    }
}

void AdUnit::OnShowFailed() {
    Log("Show Failed - Retry after 5s...");
    setLoadStatus(LoadStatus::failed);
    ScheduleRetry(5.0, "Retry after ", "s...");
}

void AdUnit::Show() { Show(false); }

void AdUnit::Show(bool isForced) {
    if (isWaitForShowing_) {
        Log("Show skip, cuz unit already waiting for showing!");
        return;
    }
    Log("Show " + std::string(LoadStatusName(loadStatus_)) + "  " + AdsNumber(GameTime()));
    isNeedToShow_ = true;
    // The request time doubles as a ticket that a forced wait compares later.
    timeShowWait_ = GameTime();
    if (loadStatus_ == LoadStatus::none) {
        Log("Trying to show but not loaded and non loading - Load.");
        Load();
    } else if (loadStatus_ == LoadStatus::loaded && !isNotReadyDebug) {
        Log("Status OK - Showing");
        // The status changes before the SDK call, so the show is counted and watched first, and a
        // failure reported during ShowAds is not overwritten.
        setLoadStatus(LoadStatus::showing);
        ShowAds();
        return;
    }
    if (platform::IsNetworkReachable() && isForced) {
        Log("Forced showing!");
        const double asked = timeShowWait_;
        StartRoutine(WaitInitAndLoad([this, asked] {
            // The ad shows only if no later request has changed the time stamp since this wait
            // began.
            if (asked == timeShowWait_) {
                Log("SHOW  " + AdsNumber(asked) + " == " + AdsNumber(timeShowWait_));
                Show();
            } else {
                Log("Not show! : " + AdsNumber(asked) + " == " + AdsNumber(timeShowWait_));
            }
        }));
    } else {
        AdsNotShowedHandler();
    }
}

platform::Routine AdUnit::WaitInitAndLoad(std::function<void()> action) {
    if (identifier_.empty()) {
        Log("No identifier. Skip.");
        co_return;
    }
    Log("Wait initAndLoad");
    isWaitForShowing_ = true;
    // One time budget covers both waits: if initialization takes 30 seconds, loading has 60 left.
    double timer = 0.0;
    const platform::FrameTime& time = platform::Engine::current().time();
    while (!isInitialized_ && timer < kTimeToWait) {
        co_await platform::NextFrame{};
        timer += time.deltaTime();
    }
    while ((isNotReadyDebug || loadStatus_ != LoadStatus::loaded) && timer < kTimeToWait) {
        co_await platform::NextFrame{};
        timer += time.deltaTime();
    }
    if (timer <= kTimeToWait) {
        Log("Wait OK!");
        if (!isNeedToShow_) {
            Log("Show dismissed!");
        } else if (isWaitForShowing_) {
            Log("SHOWING after waiting");
            // Has to be cleared before the action, which calls Show again; with the flag still
            // set, that call would be skipped as already waiting.
            isWaitForShowing_ = false;
            action();
        } else {
            Log("Cancelled by NoWaiting!");
        }
    } else {
        Log("Wait FAIL (" + AdsNumber(timer) + ")");
    }
    isWaitForShowing_ = false;
}

void AdUnit::OnAdClosed() {
    Log("Closed " + std::string(LoadStatusName(loadStatus_)));
    // The unit leaves showing before listeners hear of the close, and the next load starts after
    // they have run.
    setLoadStatus(LoadStatus::none);
    OnClosed.Raise();
    Load();
}

void AdUnit::OnAdsShowTrigger() {
    OnShowed.Raise();
    // Listeners on the unit hear first, then those on the manager, who get only the format.
    if (caller_ != nullptr) caller_->OnAdsTypeShowed.Raise(unitType_);
}

}  // namespace convoy
