/*
 * Follows a single ad unit through loading, loaded, showing and failed, and checks what moves it
 * between them. Most tests bring up an AdsWorld, change one condition such as fill, latency,
 * network or permission, let time pass and read the unit's state, counters and log. Some set the
 * state or report a failure by hand to reach a case directly. The timings rest on the test SDK's
 * 0.5 s initialisation and 1 s load.
 */
#include "ads/ad_unit.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads_test_world.h"

namespace convoy {
namespace {

using platform::MediationFormat;
using testing::AdsWorld;

// Counts log lines, not occurrences: a line that holds the fragment twice adds one.
int CountLines(const testing::LogCapture& log, std::string_view fragment) {
    int count = 0;
    for (const auto& line : log.lines) count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

TEST(AdUnit, LoadsOnceInitialisedAndCountsAShowUnderItsStoredKey) {
    AdsWorld ads;
    EXPECT_EQ(ads.manager->GetInterstitial(""), nullptr) << "nothing before the SDK answers";
    ads.Ready();
    InterstitialAdUnit& unit = ads.interstitial();
    ASSERT_EQ(unit.loadStatus(), LoadStatus::loaded);

    unit.Show(nullptr, false, true);
    EXPECT_EQ(unit.loadStatus(), LoadStatus::showing);
    EXPECT_EQ(unit.counterShow(), 1);
    // The stored key joins the unit's name and the counter's name, so renaming either would lose
    // the counts already saved on a device.
    EXPECT_EQ(ads.services.prefs.getInt("c_interstitial__show"), 1);
    EXPECT_EQ(ads.sdk.ShowingFormat(), MediationFormat::Interstitial);

    ads.sdk.WatchToEnd();
    ads.Frames(3);
    EXPECT_EQ(unit.loadStatus(), LoadStatus::loading) << "a close loads the next ad";
    // 1.5 s covers the 1 s load that the close started.
    ads.Advance(1.5);
    EXPECT_EQ(unit.loadStatus(), LoadStatus::loaded);
}

TEST(AdUnit, TheStateSetterRaisesOnlyOnAChangeAndCountsOneShowPerEntry) {
    AdsWorld ads;
    ads.Ready();
    InterstitialAdUnit& unit = ads.interstitial();
    std::vector<LoadStatus> heard;
    unit.onStatusChanged.Add([&](LoadStatus status) { heard.push_back(status); });
    // The unit is loaded already after Ready, so this sets the same state again and must stay
    // silent.
    unit.setLoadStatus(LoadStatus::loaded);
    EXPECT_TRUE(heard.empty());
    unit.setLoadStatus(LoadStatus::showing);
    unit.setLoadStatus(LoadStatus::showing);
    EXPECT_EQ(heard, std::vector<LoadStatus>{LoadStatus::showing});
    // Two calls with showing are one entry into that state, hence one show.
    EXPECT_EQ(unit.counterShow(), 1);

    unit.CountersReset(true);
    EXPECT_EQ(unit.counterShowTotal(), 1) << "reset while showing keeps the show on screen";
    unit.CountersReset(false);
    EXPECT_EQ(unit.counterShow(), 1);
}

TEST(AdUnit, ADebugBlockedUnitReadsLoadingRefusesToLoadAndNeverShows) {
    AdsWorld ads;
    ads.Ready();
    // Set after Ready, so the unit really has an ad, and the block has to hide it.
    ads.manager->setBlockLoading(true);
    InterstitialAdUnit& unit = ads.interstitial();
    EXPECT_EQ(unit.loadStatus(), LoadStatus::loading);
    EXPECT_FALSE(unit.IsLoaded());
    unit.Load();
    EXPECT_TRUE(ads.log.contains("interstitial : Already loading"));
    unit.Show(nullptr, false, true);
    EXPECT_FALSE(ads.sdk.ShowingFormat().has_value());
}

TEST(AdUnit, AForcedShowOfAnUnloadedUnitWaitsForTheLoadAndRefusesASecondRequest) {
    auto sdk = testing::TestSdkSettings();
    // Units are listed as banner, interstitial, rewarded, so index 1 is the interstitial. Its ad
    // arrives at about 0.5 + 6 = 6.5 s: still loading at 2 s, loaded well before the 9 s reached
    // below.
    sdk.units[1].latencySeconds = 6.0;
    AdsWorld ads(sdk);
    ads.Advance(2.0);
    InterstitialAdUnit& unit = ads.interstitial();
    ASSERT_EQ(unit.loadStatus(), LoadStatus::loading);
    unit.Show(nullptr, true, true);
    EXPECT_TRUE(unit.isWaitForShowing());
    // The second request must not replace or double the one that is waiting.
    unit.Show(nullptr, true, true);
    EXPECT_TRUE(ads.log.contains("Show skip, cuz unit already waiting for showing!"));
    ads.Advance(7.0);
    EXPECT_TRUE(ads.log.contains("SHOWING after waiting"));
    EXPECT_EQ(ads.sdk.ShowingFormat(), MediationFormat::Interstitial);
}

TEST(AdUnit, FailedLoadsKeepOneRetryPendingAndBackOffUntilALoadSucceeds) {
    auto sdk = testing::TestSdkSettings();
    // With a fill of 0 every interstitial load fails, which keeps the retries going.
    sdk.units[1].fillPercent = 0;
    AdsWorld ads(sdk);
    ads.Advance(200.0);
    // 5, 10, 20, 40, 64, 64 s between attempts, never two chains at once.
    for (const char* line : {"Retry after 5s...", "Retry after 10s...", "Retry after 20s...",
                             "Retry after 40s...", "Retry after 64s..."}) {
        EXPECT_TRUE(ads.log.contains(std::string("interstitial : ") + line)) << line;
    }
    // The first five waits add up to 5 + 10 + 20 + 40 + 64 = 139 s, so a sixth attempt fits into
    // the 200 s, while a seventh needs at least 203 s. A second chain running beside the first
    // would go past the limit.
    EXPECT_LE(CountLines(ads.log, "interstitial : LOAD Inter max"), 7);
    ads.interstitial().Load();
    // Two failures are reported back to back, without a frame between them, and a retry must still
    // be pending afterwards.
    ads.interstitial().OnLoadingFailed();
    ads.interstitial().OnLoadingFailed();
    EXPECT_TRUE(ads.interstitial().isRetryPending());

    ads.sdk.SetFill(MediationFormat::Interstitial, 100);
    // Longer than the greatest wait of 64 s plus the 1 s load, so the pending retry is sure to
    // have run.
    ads.Advance(70.0);
    ASSERT_EQ(ads.interstitial().loadStatus(), LoadStatus::loaded);
    // The 5 s line is in the log from the first failure. Without clearing it, the check below
    // would pass even if the delay had not started over.
    ads.log.lines.clear();
    ads.interstitial().OnLoadingFailed();
    EXPECT_TRUE(ads.log.contains("interstitial : Retry after 5s...")) << "a successful load starts over";
}

TEST(AdUnit, WithoutNetworkAUnitWaitsAndLoadsWhenItReturns) {
    AdsWorld ads;
    platform::SetNetworkReachable(false);
    ads.Advance(10.0);
    EXPECT_EQ(ads.interstitial().loadStatus(), LoadStatus::failed);
    EXPECT_TRUE(ads.log.contains("interstitial : NO INTERNET - waiting"));
    platform::SetNetworkReachable(true);
    // Nothing calls Load here: the unit has to notice the network by itself and then finish its 1
    // s load.
    ads.Advance(8.0);
    EXPECT_EQ(ads.interstitial().loadStatus(), LoadStatus::loaded);
}

TEST(AdUnit, AShowThatIsNotAllowedGoesBackToLoadingAfterTheWait) {
    AdsWorld ads;
    ads.Ready();
    bool allowed = false;
    ads.manager->AddAdsAllowChecker([&] { return allowed; });
    ads.interstitial().Show(nullptr, false, true);
    EXPECT_TRUE(ads.log.contains("MaxInter NotAllowed"));
    // The unit enters showing even though the show was refused, so it depends on the timeout to
    // get out of that state.
    ASSERT_EQ(ads.interstitial().loadStatus(), LoadStatus::showing);
    allowed = true;
    // The 3 s on top of the wait leave room for the new load.
    ads.Advance(AdUnit::kTimeToWait + 3.0);
    EXPECT_EQ(ads.interstitial().loadStatus(), LoadStatus::loaded);
}

TEST(AdUnit, ARewardedShowTheSdkNeverAnswersTellsItsCallerNoAfterTheWait) {
    AdsWorld ads;
    ads.Ready();
    std::vector<bool> answers;
    // With no listener the SDK's events reach nobody, so the unit's own timeout is the one thing
    // left that can end this show.
    ads.sdk.SetListener(nullptr);
    ads.rewarded().Show([&](bool watched) { answers.push_back(watched); }, false);
    ASSERT_EQ(ads.rewarded().loadStatus(), LoadStatus::showing);
    ads.Advance(AdUnit::kTimeToWait + 1.0);
    EXPECT_NE(ads.rewarded().loadStatus(), LoadStatus::showing);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// What a show request does, by the unit's state, whether it is forced and whether the device is online.
struct ShowCase {
    LoadStatus state;
    bool forced;
    bool online;
    const char* line;
    const char* why;
};
// The rows for loading and failed show that waiting needs both force and network: with both the
// unit waits, and with one of them missing the request ends without an ad.
const ShowCase kShowCases[] = {
    {LoadStatus::loaded, false, true, "Status OK - Showing", "a loaded unit shows at once"},
    {LoadStatus::loading, true, true, "Forced showing!", "forced and online: wait for the load"},
    {LoadStatus::loading, false, true, "interstitial : not showed!", "not forced: no ad"},
    {LoadStatus::failed, true, false, "interstitial : not showed!", "offline: no wait, no ad"},
    {LoadStatus::none, true, true, "Trying to show but not loaded and non loading - Load.",
     "none loads first"},
};

TEST(AdUnit, AShowRequestByStateForceAndNetwork) {
    for (const auto& c : kShowCases) {
        SCOPED_TRACE(c.why);
        AdsWorld ads;
        ads.Ready();
        InterstitialAdUnit& unit = ads.interstitial();
        // The state is forced by hand on a unit that has loaded normally, and the network is
        // switched only afterwards, so every row starts from the same point.
        unit.setLoadStatus(c.state);
        platform::SetNetworkReachable(c.online);
        unit.Show(nullptr, c.forced, true);
        EXPECT_TRUE(ads.log.contains(c.line));
        platform::SetNetworkReachable(true);
    }
}

}  // namespace
}  // namespace convoy
