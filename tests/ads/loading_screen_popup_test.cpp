/*
 * Drives the loading popup against a simulated ad SDK and the engine clock, counting how often a
 * request ends as shown or as failed. The ad tests bring the SDK to a given state by advancing
 * time, call Show with an ad unit, then step frames and read the two counters. One further test
 * switches the popup's state directly to check the game clock.
 */
#include "ads/loading_screen_popup.h"

#include <gtest/gtest.h>

#include "ads/loading_screen_layout.h"
#include "ads_test_world.h"

namespace convoy {
namespace {

using testing::AdsWorld;

// The callbacks passed to Show capture this world, so it has to stay in place until the request
// has ended.
struct SpinnerWorld : AdsWorld {
    explicit SpinnerWorld(platform::SimulatedSdkSettings sdkSettings = testing::TestSdkSettings())
        : AdsWorld(std::move(sdkSettings)) {
        spinner = &AddLoadingScreenPopup(world.engine, &remote, [] { return std::string("Ad break"); });
    }
    LoadingScreenPopup* spinner = nullptr;
    int shows = 0;
    int fails = 0;
    void Show(AdUnit& unit) {
        spinner->Show(
            unit, [this] { ++shows; }, [this] { ++fails; });
    }
};

TEST(LoadingScreenPopup, TakenDownBeforeTheAdShowsItAlwaysReportsTheFailure) {
    SpinnerWorld ads;
    ads.Advance(1.2);
    ads.Show(ads.interstitial());
    ads.Frames(3);
    ads.spinner->Hide();
    EXPECT_EQ(ads.fails, 1);
    EXPECT_EQ(ads.shows, 0);
    EXPECT_FALSE(ads.spinner->State());
}

TEST(LoadingScreenPopup, AnAdThatNeverLoadsFailsAfterTheWaitBeforeTheSafetyTimeout) {
    auto sdk = testing::TestSdkSettings();
    sdk.units[1].fillPercent = 0;
    SpinnerWorld ads(sdk);
    ads.Advance(1.0);
    ads.Show(ads.interstitial());
    // The two advances bracket the end of the wait: no report at 3.9 seconds, exactly one by 4.1.
    ads.Advance(3.9);
    EXPECT_EQ(ads.fails, 0);
    ads.Advance(0.2);
    EXPECT_EQ(ads.fails, 1);
    ads.Advance(1.0);
    EXPECT_EQ(ads.fails, 1) << "the safety timeout takes it down without a second report";
    EXPECT_FALSE(ads.spinner->State());
}

TEST(LoadingScreenPopup, AnAdBreakCountsDownThenShowsTheLoadedAd) {
    SpinnerWorld ads;
    ads.Ready();
    ads.spinner->isAdsBreak = true;
    ads.Show(ads.interstitial());
    // Reads the countdown as the first label whose text differs from the title set in the
    // constructor, or an empty string if there is none.
    const auto countdown = [&] {
        for (const auto* label :
             ads.spinner->sceneObject().getComponentsInChildren<platform::TextLabel>(true)) {
            if (label->text() != "Ad break") return label->text();
        }
        return std::string();
    };
    ads.Frames(2);
    EXPECT_EQ(countdown(), "5");
    // Going from 5 to 1 takes two seconds, so a count lasts about half a second; the further 0.6
    // covers the last one.
    ads.Advance(2.0);
    EXPECT_EQ(countdown(), "1");
    EXPECT_EQ(ads.shows, 0) << "not during the countdown";
    ads.Advance(0.6);
    EXPECT_EQ(ads.shows, 1);
    EXPECT_EQ(ads.fails, 0);
}

TEST(LoadingScreenPopup, StoppingTheGameClockRestoresTheSpeedInForceBefore) {
    SpinnerWorld ads;
    ads.spinner->isTimeStop = true;
    // Half speed rather than 1, so that restoring a fixed normal speed would fail the test.
    ads.world.engine.time().setTimeScale(0.5f);
    ads.spinner->SetState(true);
    EXPECT_EQ(ads.world.engine.time().timeScale(), 0.0f);
    ads.spinner->SetState(false);
    EXPECT_EQ(ads.world.engine.time().timeScale(), 0.5f);
}

}  // namespace
}  // namespace convoy
