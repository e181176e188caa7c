#pragma once

#include <optional>
#include <string>

namespace convoy {

class RemoteValues;

// The interval clock of one run: when the game started and when the last full-screen ad closed, on the
// monotonic clock, so a device clock set back or forward neither blocks ads for hours nor skips an interval.
// It also remembers whether an interstitial has shown in this run.
class AdsIntervals {
  public:
    explicit AdsIntervals(const RemoteValues* remote = nullptr) : remote_(remote) {}

    void CheckInit();
    // A full-screen ad closed now.
    void OnAdsWatch();
    double secondsAfterLastAds();
    double secondsAfterInit();

    bool isShowedOnce = false;
    const RemoteValues* remote() const { return remote_; }

  private:
    static double Now();

    const RemoteValues* remote_;
    std::optional<double> initTime_;
    double lastShowTime_ = 0.0;
};

// One interval that remote configuration may override.
struct RemoteInterval {
    std::string remote_key_default;
    bool isRemote = false;
    std::string remoteKeyCustom;
    float delay = 0.0f;

    const std::string& remoteDelayKeyCurrent() const {
        return remoteKeyCustom.empty() ? remote_key_default : remoteKeyCustom;
    }
    float Delay(const RemoteValues* remote) const;
};

// The interval rule of one interstitial unit: a normal interval, and one before the first interstitial.
struct IntervalsSetting {
    static constexpr const char* KEY_REMOTE_INTER_DELAY = "inter_delay";
    static constexpr const char* KEY_REMOTE_INTER_DELAY_FIRST = "first_inter_delay";

    float delayBetweenAds = 0.0f;
    bool isRemote = false;
    std::string remoteKeyCustom;
    float delayFirst = -1.0f;  // negative: the normal interval
    bool isRemoteFirst = false;
    std::string remoteKeyFirstCustom;

    double DelayCurrent(AdsIntervals& clock) const;
    bool isAllowedToShow(AdsIntervals& clock) const;
};

struct IntervalsSettings {
    IntervalsSetting intervals;

    double DelayCurrent(AdsIntervals& clock) const { return intervals.DelayCurrent(clock); }
    bool isAdsAllowed(AdsIntervals& clock) const { return intervals.isAllowedToShow(clock); }
    static void SetAdsShowed(AdsIntervals& clock);
    const IntervalsSetting& GetCurrentRule() const { return intervals; }
};

}  // namespace convoy
