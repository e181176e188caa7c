#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ads/adnetworks_manager_expansion_base.h"
#include "platform/clock.h"

namespace convoy {

// Daily caps per SDK ad unit, wrapped around the ad manager: shows (banners: loads) are counted in the
// store and wiped when the UTC date changes; a unit over its remote cap reads as not loaded.
class AdNetworksManagerCap : public AdnetworksManagerExpansionBase<AdNetworksManagerCap> {
  public:
    using AdnetworksManagerExpansionBase::AdnetworksManagerExpansionBase;

    static constexpr int CAP_DEFAULT = 999999;
    static constexpr double TIME_CHECK_RESET = 120.0;
    // From this many counted loads on, a banner is refused outright, whatever its remote cap.
    static constexpr int kBannerHardLimit = 999;
    static constexpr const char* KEY_KEYSCACHELIST = "adnmc_keys";
    static constexpr const char* KEY_LAST_RESET = "adnmc_time";
#ifdef NDEBUG
    static constexpr bool kHasDebugResetKey = false;
#else
    // Debug builds only: a key that makes the next check wipe the counters.
    static constexpr bool kHasDebugResetKey = true;
    void OnDebugResetKey();
#endif

    int GetCapCount(std::string_view id) const;
    int GetAdShowCounter(std::string_view id) const;
    // The count stored under a counter key ("cnt_abfe").
    static int CountOfKey(std::string_view key);
    int IncrementShowCounter(std::string_view id);
    static std::string GetSaveIdentifier(std::string_view id);
    platform::UtcTime LastReset() const;
    void SetLastReset(platform::UtcTime time);
    void CheckReset();
    void Wipe();
    // The counter keys in use, as stored.
    const std::vector<std::string>& Keys();

    void ShowBanner(std::string_view identifier, std::string_view placement, bool isForced) override;
    void ShowInterstitial(std::string_view identifier) override { ShowInterstitial(nullptr, identifier); }
    void ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) override;
    void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier, bool isForced,
                           std::string_view placement, std::function<void()> onShowingError) override;
    bool IsInterstitialLoaded(std::string_view identifier) override;
    bool IsRewardedVideoReady(std::string_view name) override { return RewardedVideoLoaded(name); }
    bool RewardedVideoLoaded(std::string_view name) override;

  protected:
    std::string_view typeTargetManager() const override { return "AdNetworksManager"; }
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void Log(std::string_view message) const;
    void LogParts(std::initializer_list<std::string_view> parts) const;
    static bool IsManagerInitialized();
    void OnSdkEvent(const platform::MediationEvent& event);
    void OnBannerLoaded(const std::string& id);
    platform::Routine ShowBannerLater(std::string identifier, std::string placement, bool isForced);

    double timer_ = 0.0;
    bool keysLoaded_ = false;
    std::vector<std::string> keysCache_;
    mutable std::string capKey_;  // the last cap asked for, its text kept for the next
    int eventsToken_ = 0;
    bool bannerRetryPending_ = false;
};

}  // namespace convoy
