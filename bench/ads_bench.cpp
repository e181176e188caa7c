#include <benchmark/benchmark.h>

#include <memory>

#include "ads/ad_networks_manager.h"
#include "ads/ads_scene.h"
#include "allocation_counter.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

using convoy::AdNetworksManager;
using convoy::LoadStatus;
namespace platform = convoy::platform;

constexpr double kFrame = 1.0 / 60.0;

// The ad layer alone in an engine: manager, dispatcher, caps layer, facade, spinner and band, with the
// banner, interstitial and rewarded units all loaded and nothing on screen.
struct IdleAds {
    platform::MemoryPreferenceStore prefs;
    platform::FakeClock clock;
    platform::Random random{1};
    platform::ServicesScope scope{{prefs, clock, random}};
    convoy::AdsServices services{clock, 1};
    platform::Engine engine;
    platform::EngineScope engineScope{engine};
    AdNetworksManager* manager = nullptr;

    IdleAds() {
        manager = &convoy::AddAds(engine, services, [] { return std::string("Ad break"); });
        Step(6.0);
    }
    void Step(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            clock.advance(kFrame);
            engine.step(kFrame);
        }
    }
    bool AllLoaded() {
        return manager->GetInterstitial("")->loadStatus() == LoadStatus::loaded &&
               manager->GetRewardedVideo("")->loadStatus() == LoadStatus::loaded &&
               manager->GetBanner("")->loadStatus() == LoadStatus::loaded;
    }
};

void BM_EmptyEngineFrame(benchmark::State& state) {
    platform::Engine engine;
    for (auto _ : state) engine.step(kFrame);
}
BENCHMARK(BM_EmptyEngineFrame);

// The ad layer's share of a frame is this minus the empty engine's frame; the goal is at most 2 us, and
// no heap allocation in any idle frame ("allocs/frame").
void BM_IdleFrameWithAdsLoaded(benchmark::State& state) {
    IdleAds ads;
    if (!ads.AllLoaded()) {
        state.SkipWithError("the ad units did not load");
        return;
    }
    const platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    const long long before = convoy::bench::AllocationCount();
    long long frames = 0;
    // The clock the SDK answers by stands still: nothing is due from the network in an idle frame.
    for (auto _ : state) {
        ads.engine.step(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(convoy::bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrameWithAdsLoaded);

}  // namespace
