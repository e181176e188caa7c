/*
 * Tests the limit on how often an ad unit may be shown. CapsWorld adds the cap component to the
 * common ads world, and caps arrive as remote values set before Ready(). The tests follow a unit
 * from its counter key through counted shows to a refusal, and then check when the counters go
 * back to zero.
 */
#include "ads/ad_networks_manager_cap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "ads_test_world.h"
#include "economy/player_prefs_manager.h"

namespace convoy {
namespace {

using testing::AdsWorld;

struct CapsWorld : AdsWorld {
    // The AdsWorld base is built first, so the engine exists here. The null initializer of caps
    // also runs before this body and does not undo the assignment.
    CapsWorld() { caps = &world.engine.createObject("caps").addComponent<AdNetworksManagerCap>(true); }
    AdNetworksManagerCap* caps = nullptr;
};

// "abcdef" gives "ab" and then "fe", the last two reversed. In "ab" both ends are the same two
// characters, hence "abba". Anything shorter than two characters shares the "unknown" key.
TEST(AdNetworksManagerCap, CounterKeysTakeTheFirstTwoAndTheLastTwoCharactersLastFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcdef", "cnt_abfe"}, {"a", "cnt_unknown"}, {"", "cnt_unknown"}, {"ab", "cnt_abba"}};
    for (const auto& [id, key] : cases) EXPECT_EQ(AdNetworksManagerCap::GetSaveIdentifier(id), key) << id;
    EXPECT_EQ(AdNetworksManagerCap::GetSaveIdentifier("ab-one-xy"),
              AdNetworksManagerCap::GetSaveIdentifier("ab-two-xy"))
        << "ids alike at both ends share one counter";
}

TEST(AdNetworksManagerCap, WithoutARemoteCapAUnitShowsWithoutLimit) {
    CapsWorld ads;
    EXPECT_EQ(ads.caps->GetCapCount(testing::kInterId), AdNetworksManagerCap::CAP_DEFAULT);
}

TEST(AdNetworksManagerCap, TheCapRefusesTheThirdInterstitialAndReportsItNotLoaded) {
    CapsWorld ads;
    ads.remote.Set(std::string("adShowCap_") + testing::kInterId, "2");
    ads.Ready();
    // Two shows watched to the end use up the cap of 2, so the next request is the first to be
    // refused.
    for (int show = 0; show < 2; ++show) {
        ads.caps->ShowInterstitial("");
        ads.Frames(2);
        ASSERT_TRUE(ads.sdk.WatchToEnd());
        ads.Advance(3.0);
    }
    EXPECT_EQ(ads.caps->GetAdShowCounter(testing::kInterId), 2);
    EXPECT_FALSE(ads.caps->IsInterstitialLoaded(""));
    ads.caps->ShowInterstitial("");
    EXPECT_TRUE(
        ads.log.contains(std::string("###ADSCOUNTER Can't show inter ") + testing::kInterId + " cuz cap 2"));
    EXPECT_FALSE(ads.sdk.ShowingFormat().has_value());
    EXPECT_EQ(PlayerPrefsManager::GetString(AdNetworksManagerCap::KEY_KEYSCACHELIST), "cnt_ba1-,cnt_in2-");
}

TEST(AdNetworksManagerCap, ARewardedShowRefusedByTheCapTellsItsCallerNo) {
    CapsWorld ads;
    // A cap of 0 refuses the very first show.
    ads.remote.Set(std::string("adShowCap_") + testing::kRewardedId, "0");
    ads.Ready();
    std::vector<bool> answers;
    ads.caps->ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }, "", false, "", nullptr);
    // No frame runs between the request and this check, so the answer must come at once. Comparing
    // the whole vector also fails if the caller is answered twice.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ads.caps->IsRewardedVideoReady(""));
}

// The day check compares whole UTC dates.
struct ResetCase {
    const char* lastReset;
    const char* now;
    bool wiped;
};
// It is the date that counts, not the time passed: two minutes across midnight wipe the counters,
// almost 24 hours within one date do not.
const ResetCase kResetCases[] = {
    {"2025-12-31T23:59:00Z", "2026-01-01T00:01:00Z", true},
    {"2025-03-02T10:00:00Z", "2026-03-02T10:00:00Z", true},  // the same day of the year, a year later
    {"2026-03-02T00:00:01Z", "2026-03-02T23:59:59Z", false},
};

TEST(AdNetworksManagerCap, CountersAreWipedWhenTheUtcDateChanges) {
    for (const auto& c : kResetCases) {
        SCOPED_TRACE(c.now);
        CapsWorld ads;
        ads.Ready();
        ads.caps->IncrementShowCounter(testing::kInterId);
        // Set after the count, so that CheckReset alone decides between 0 and 1 from these two
        // times.
        ads.caps->SetLastReset(testing::At(c.lastReset));
        ads.services.clock.setUtc(testing::At(c.now));
        ads.caps->CheckReset();
        EXPECT_EQ(ads.caps->GetAdShowCounter(testing::kInterId), c.wiped ? 0 : 1);
    }
}

// The build decides which half is compiled. With NDEBUG only the absence of the key is checked;
// otherwise the key must make CheckReset wipe the counter although the test never moves the clock.
TEST(AdNetworksManagerCap, TheDebugResetKeyExistsOnlyInDebugBuilds) {
#ifdef NDEBUG
    EXPECT_FALSE(AdNetworksManagerCap::kHasDebugResetKey);
#else
    EXPECT_TRUE(AdNetworksManagerCap::kHasDebugResetKey);
    CapsWorld ads;
    ads.caps->IncrementShowCounter(testing::kInterId);
    ads.caps->OnDebugResetKey();
    ads.caps->CheckReset();
    EXPECT_EQ(ads.caps->GetAdShowCounter(testing::kInterId), 0);
#endif
}

}  // namespace
}  // namespace convoy
