#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/mediation_sdk.h"
#include "platform/object_ref.h"

namespace convoy::platform {

class SceneObject;
class SimulatedAdScreen;

// One ad unit the simulated network serves, and how well.
struct SimulatedAdUnit {
    std::string adUnitId;
    MediationFormat format = MediationFormat::Interstitial;
    int fillPercent = 100;           // share of loads that bring an ad
    double latencySeconds = 1.0;     // from the load request to its answer
    int errorCode = 204;             // the code of a load without fill
    double adSeconds = 5.0;          // how long a full-screen ad runs
    double closeAfterSeconds = 3.0;  // when its close button appears
};

struct SimulatedSdkSettings {
    double initSeconds = 0.5;
    double bannerRefreshSeconds = 30.0;
    // Some networks report the reward after the ad has closed.
    bool rewardAfterHidden = false;
    std::vector<SimulatedAdUnit> units;
};

// A mediation SDK that stands where the vendor's would on a phone: it initialises asynchronously, fills
// loads by its settings (fill, latency, error code, the network), draws full-screen test ads and a test
// banner in the game, and raises every event on a worker thread of its own (on the main thread in a page
// built without threads). Calls come from the main thread; time is the clock's monotonic time, so a
// headless run with a fake clock is reproducible.
class SimulatedMediationSdk final : public MediationSdk {
  public:
    // The code of a load made without network.
    static constexpr int kNoNetworkError = -1009;
    static constexpr int kNotReadyError = -24;
    static constexpr float kBannerHeight = 50.0f;

    SimulatedMediationSdk(SimulatedSdkSettings settings, const Clock& clock, std::uint64_t seed);
    ~SimulatedMediationSdk() override;
    SimulatedMediationSdk(const SimulatedMediationSdk&) = delete;
    SimulatedMediationSdk& operator=(const SimulatedMediationSdk&) = delete;

    void SetListener(MediationListener* listener) override;
    void Initialize() override;
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void ShowMediationDebugger() override {}
    void LoadInterstitial(std::string_view adUnitId) override {
        Load(adUnitId, MediationFormat::Interstitial);
    }
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement) override;
    void LoadRewardedAd(std::string_view adUnitId) override { Load(adUnitId, MediationFormat::Rewarded); }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    void Pump() override;

    // What a test or the driver may change or ask.
    void SetFill(MediationFormat format, int percent);
    // Every loaded full-screen ad expires: a show now fails.
    void ExpireAds();
    bool consent() const { return consent_; }
    int initializeRequests() const { return initializeRequests_; }
    const std::string& lastPlacement() const { return lastPlacement_; }
    std::optional<MediationFormat> ShowingFormat() const;
    bool IsBannerVisible() const;
    // The player watches the showing ad to its end and closes it.
    bool WatchToEnd();
    // The player closes the showing ad now, watched or not.
    bool Skip();
    // The player presses the close button; false while it is not up yet.
    bool PressClose();

    // From the test ad on screen.
    void OnScreenWatched();
    void OnScreenClosed();

  private:
    struct UnitState {
        SimulatedAdUnit config;
        bool ready = false;
        bool loading = false;
        bool bannerCreated = false;
        bool bannerVisible = false;
        BannerPosition position = BannerPosition::BottomCenter;
        std::uint32_t generation = 0;  // a destroyed banner's pending loads answer nothing
        ObjectRef<SceneObject> bannerView;
    };
    enum class Effect { None, LoadDone };
    struct Due {
        double at = 0.0;
        std::uint64_t order = 0;
        Effect effect = Effect::None;
        MediationEvent event;
        std::uint32_t generation = 0;
    };

    static UnitState StateOf(const SimulatedAdUnit& config);
    UnitState* Find(std::string_view adUnitId, MediationFormat format);
    void Load(std::string_view adUnitId, MediationFormat format);
    void Show(std::string_view adUnitId, MediationFormat format, std::string_view placement);
    void Schedule(double delay, MediationEvent event, Effect effect = Effect::None,
                  std::uint32_t generation = 0);
    static MediationEvent Event(MediationEvent::Kind kind, const UnitState& unit, int errorCode = 0);
    // Main thread, at the answer's time: whether the load brought an ad.
    std::optional<MediationEvent> Settle(const Due& due);
    void UpdateBannerView(UnitState& unit);
    void Close(bool watched);
    void WorkerLoop();

    SimulatedSdkSettings settings_;
    const Clock& clock_;
    std::mt19937 random_;
    std::vector<UnitState> units_;
    std::vector<Due> due_;
    std::vector<MediationEvent> batch_;
    std::uint64_t nextOrder_ = 0;
    bool consent_ = false;
    bool initialized_ = false;
    int initializeRequests_ = 0;
    std::string lastPlacement_;
    UnitState* showing_ = nullptr;
    bool rewardEarned_ = false;
    ObjectRef<SimulatedAdScreen> screen_;

    // The worker thread and its hand-over.
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    MediationListener* listener_ = nullptr;
    std::vector<MediationEvent> work_;
    bool hasWork_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace convoy::platform
