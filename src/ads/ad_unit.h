#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_signal.h"
#include "ads/ad_unit_enums.h"
#include "platform/routine.h"

namespace convoy {

class AdNetworksManager;

// One placement slot of the mediation SDK for one format, and the load-and-show machine every format
// shares: it loads once initialised, reloads after every close, retries failures (one retry pending at a
// time, backing off), waits for the network, and answers a show at once, after a wait, or with "no ad".
class AdUnit {
  public:
    // Longest wait for a forced show, and for the SDK to answer a show.
    static constexpr double kTimeToWait = 90.0;
    // The longest pause between two load retries, however often loading failed in a row.
    static constexpr double kMaxRetrySeconds = 64.0;

    AdUnit(std::string name, std::string identifier);
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    virtual void CountersReset(bool isTotal);
    virtual void Initialize(bool GDPRConsent, AdNetworksManager& caller);
    virtual void Show();
    virtual void Show(bool isForced);
    virtual void Dispose();
    virtual void Load();
    virtual void OnLoadingFailed();
    virtual void OnShowFailed();
    virtual void OnLoaded();

    bool IsLoaded() const;
    // A loaded unit that is debug-blocked reads as loading.
    LoadStatus loadStatus() const;
    void setLoadStatus(LoadStatus status);
    bool isIdentifierValid() const { return !identifier_.empty(); }
    bool isInitialized() const { return isInitialized_; }
    bool isWaitForShowing() const { return isWaitForShowing_; }
    bool isRetryPending() const;

    const std::string& name() const { return name_; }
    const std::string& identifier() const { return identifier_; }
    const std::string& unitName() const { return unitName_; }
    AdUnitType type() const { return unitType_; }
    AdNetworksManager* caller() const { return caller_; }

    int counterShow() const { return counterShow_; }
    int counterClick() const { return counterClick_; }
    int counterShowTotal() const;
    int counterClickTotal() const;
    // The SDK reported a click on this unit.
    void AddClick();

    bool isNotReadyDebug = false;
    AdSignal<> OnClosed;
    AdSignal<> OnShowed;
    AdSignal<LoadStatus> onStatusChanged;

  protected:
    // Hands the show to the SDK; the unit is showing.
    virtual void ShowAds() = 0;
    // A show request ended without an ad.
    virtual void AdsNotShowedHandler() = 0;
    virtual void OnAdClosed();
    // Just before the show goes to the SDK.
    virtual void OnAdsShowTrigger();

    // The SDK reported the ad on screen: the show watchdog stands down.
    void MarkDisplayed() { displayed_ = true; }
    void SetIdentity(std::string unitName, AdUnitType type);
    bool IsCanLoad();
    void RetryLoadAfter();
    void Log(std::string_view message) const;
    double GameTime() const;
    std::string CounterKey(std::string_view postfix) const;
    void AddToTotal(std::string_view postfix) const;
    // Runs on the manager's object and stops when the unit is disposed.
    void StartRoutine(platform::Routine routine);

    bool isNeedToShow_ = false;
    double timeShowWait_ = 0.0;
    bool GDPRConsent_ = false;

  private:
    // One pending retry at a time: the first after `firstDelay`, doubling up to kMaxRetrySeconds.
    void ScheduleRetry(double firstDelay, std::string_view before, std::string_view after);
    void WaitNetworkThenLoad();
    platform::Routine WaitInitAndLoad(std::function<void()> action);
    platform::Routine WatchShow();

    std::string unitName_;
    AdUnitType unitType_ = AdUnitType::none;
    AdNetworksManager* caller_ = nullptr;
    std::string name_;
    std::string identifier_;
    bool isInitialized_ = false;
    int counterShow_ = 0;
    int counterClick_ = 0;
    LoadStatus loadStatus_ = LoadStatus::none;
    bool isWaitForShowing_ = false;
    bool displayed_ = false;
    int failuresInRow_ = 0;
    platform::RoutineHandle retry_;
    std::vector<platform::RoutineHandle> routines_;
};

// A number in a log line: whole numbers without a fraction, others with up to three decimals.
std::string AdsNumber(double value);

}  // namespace convoy
