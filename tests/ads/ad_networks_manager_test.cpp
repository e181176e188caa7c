#include "ads/ad_networks_manager.h"

#include <gtest/gtest.h>

#include "support/fake_ad_networks.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using testing::FakeAdNetworks;

class AdNetworksManagerTest : public ::testing::Test {
  protected:
    FakeAdNetworks& AddFake(const char* name) {
        auto& fake = world.engine.createObject(name).addComponent<FakeAdNetworks>();
        fake.rewardedLoaded = true;
        fake.interstitialLoaded = true;
        return fake;
    }

    testing::TestServices services;
    testing::TestEngine world;
    testing::LogCapture log;
};

TEST_F(AdNetworksManagerTest, WithoutARegisteredManagerNothingIsEverReady) {
    IAdnetworksManager& current = AdNetworksManager::Current();
    EXPECT_EQ(&current, &AdNetworksManager::Unavailable());
    EXPECT_FALSE(current.IsRewardedVideoReady(""));
    EXPECT_FALSE(current.RewardedVideoLoaded(""));
    EXPECT_FALSE(current.IsInterstitialLoaded(""));
}

TEST_F(AdNetworksManagerTest, TheFirstRegistrationWinsAndASecondIsRefusedByName) {
    FakeAdNetworks& first = AddFake("caps");
    FakeAdNetworks& second = AddFake("other");
    EXPECT_TRUE(AdNetworksManager::SetCurrentManager(first));
    EXPECT_FALSE(AdNetworksManager::SetCurrentManager(second));
    EXPECT_EQ(&AdNetworksManager::Current(), &first);
    EXPECT_TRUE(log.contains("Set CurrentManager: caps"));
    EXPECT_TRUE(log.contains("###AdNetworks: CurrentManager alreday set to : caps   Can't set to other"));
}

TEST_F(AdNetworksManagerTest, ADestroyedManagerLeavesTheGameWithNoAds) {
    FakeAdNetworks& fake = AddFake("caps");
    AdNetworksManager::SetCurrentManager(fake);
    fake.sceneObject().destroy();
    world.engine.step(0.016);
    EXPECT_EQ(&AdNetworksManager::Current(), &AdNetworksManager::Unavailable());
}

TEST_F(AdNetworksManagerTest, ARegistrationLeavesWithItsEngine) {
    {
        testing::TestEngine other;
        AdNetworksManager::SetCurrentManager(
            other.engine.createObject("caps").addComponent<FakeAdNetworks>());
    }
    EXPECT_EQ(&AdNetworksManager::Current(), &AdNetworksManager::Unavailable());
}

}  // namespace
}  // namespace convoy
