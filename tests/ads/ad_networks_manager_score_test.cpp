/*
 * Checks that the facade passes a show request on to the current ad manager when an ad is loaded,
 * and does so one engine frame after the call. The fixture registers a fake manager, then a test
 * sets the fake's loaded flags, calls the facade, steps a frame and reads what reached the fake
 * and the log. The last test registers no manager itself and runs into the built-in answer.
 */
#include "ads/ad_networks_manager_score.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/ad_networks_manager.h"
#include "support/fake_ad_networks.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::FakeAdNetworks;

class AdNetworksManagerScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake = &world.engine.createObject("ads").addComponent<FakeAdNetworks>();
        AdNetworksManager::SetCurrentManager(*fake);
        facade = &world.engine.createObject("facade").addComponent<AdNetworksManagerScore>();
    }
    void Frame() { world.engine.step(1.0 / 60.0); }

    // Members are destroyed in reverse order, so the engine goes before the services declared
    // above it.
    testing::TestServices services;
    testing::TestEngine world;
    testing::LogCapture log;
    FakeAdNetworks* fake = nullptr;
    AdNetworksManagerScore* facade = nullptr;
};

TEST_F(AdNetworksManagerScoreTest, ARewardedRequestWithNothingLoadedNeverCallsBack) {
    std::vector<bool> answers;
    facade->ShowRewardedVideo([&](bool watched) { answers.push_back(watched); });
    Frame();
    EXPECT_TRUE(fake->pendingVideos.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.contains("### ADSC rewarded not ready"));
}

TEST_F(AdNetworksManagerScoreTest, ALoadedRewardedVideoIsHandedOverOneFrameLaterWithTheCallback) {
    fake->rewardedLoaded = true;
    std::vector<bool> answers;
    facade->ShowRewardedVideo([&](bool watched) { answers.push_back(watched); });
    EXPECT_TRUE(log.contains("### ADSC rewarded show"));
    EXPECT_TRUE(fake->pendingVideos.empty()) << "not inside the caller's frame";
    Frame();
    ASSERT_EQ(fake->pendingVideos.size(), 1U);
    // Plays the manager's part: answering the pending video must reach the very callback the
    // caller gave to the facade.
    fake->Answer(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdNetworksManagerScoreTest, InterstitialsShowOnlyWhenLoaded) {
    facade->ShowInterstitial("");
    Frame();
    EXPECT_TRUE(fake->interstitialsShown.empty());
    EXPECT_TRUE(log.contains("### ADSC inter not ready"));

    fake->interstitialLoaded = true;
    facade->ShowInterstitial("merge");
    EXPECT_TRUE(fake->interstitialsShown.empty());
    Frame();
    // Exactly one entry also proves that the earlier request, made while nothing was loaded, was
    // dropped and not kept for later.
    EXPECT_EQ(fake->interstitialsShown, std::vector<std::string>{"merge"});
    EXPECT_TRUE(log.contains("### ADSC inter show"));
}

TEST(AdNetworksManagerScoreBuiltIn, TheBuiltInManagerAnswersNotReady) {
    testing::TestServices services;
    testing::TestEngine world;
    testing::LogCapture log;
    auto& facade = world.engine.createObject("facade").addComponent<AdNetworksManagerScore>();
    bool called = false;
    facade.ShowRewardedVideo([&](bool) { called = true; });
    world.engine.step(1.0 / 60.0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.contains("### ADSC rewarded not ready"));
}

}  // namespace
}  // namespace convoy
