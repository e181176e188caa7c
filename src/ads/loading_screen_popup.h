#pragma once

#include <functional>
#include <optional>

#include "ads/ads_loading_screen_timings.h"
#include "core/singleton.h"
#include "platform/object_ref.h"
#include "platform/ui/text_label.h"

namespace convoy {

class AdUnit;
class RemoteValues;

// The screen that covers the game before a full-screen ad: it may count an ad break down, then waits a
// few seconds for the ad to be loaded and hands the show back to the unit, or reports that it failed.
class LoadingScreenPopup : public Singleton<LoadingScreenPopup> {
  public:
    struct Parts {
        platform::ObjectRef<platform::SceneObject> panel;
        platform::ObjectRef<platform::TextLabel> textCountdown;
        platform::ObjectRef<platform::TextLabel> textTitle;
    };
    // The longest wait for the ad to be loaded.
    static constexpr double kTimeToShow = 4.0;

    LoadingScreenPopup(Parts parts, const RemoteValues* remote, std::function<std::string()> titleText);

    // `onShow` runs when the unit is loaded in time; `onFail` runs whenever the spinner ends without
    // showing: the ad did not load, or the spinner was taken down first.
    void Show(AdUnit& unit, std::function<void()> onShow, std::function<void()> onFail);
    void Hide();
    bool State() const;
    void SetState(bool on);
    void SetTimings(std::optional<AdsLoadingScreenTimings> perShow) { timingsCurrent_ = std::move(perShow); }
    double TimeSinceShowed() const;
    double timeAdsBreakCounting() const;
    int startingCount() const;
    bool isShowing() const { return isShowing_; }

    bool isAdsBreak = false;
    bool isSetLegacy = true;
    double legacyTimeAdsBreakCounting = 2.5;
    int legacyAdsBreakCountingTicks = 3;
    bool isTimeStop = false;
    AdsLoadingScreenTimings timings;

  protected:
    void update() override;

  private:
    platform::Routine Showing(double preShowSeconds, bool withCountdown);
    void TakeDown();

    Parts parts_;
    const RemoteValues* remote_;
    std::function<std::string()> titleText_;
    std::optional<AdsLoadingScreenTimings> timingsCurrent_;
    AdUnit* adUnit_ = nullptr;
    std::function<void()> actionOnShow_;
    std::function<void()> onFail_;
    bool isShowing_ = false;
    double timer_ = 0.0;
    double timeEnabled_ = 0.0;
    float timescale_ = 1.0f;
    platform::RoutineHandle showing_;
};

}  // namespace convoy
