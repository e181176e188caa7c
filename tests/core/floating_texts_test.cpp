/*
 * Checks the rising texts shown for coins and level-ups: how far and how long they rise, and what
 * becomes of them afterwards. The coin tests show a text from its pool, step the scene's clock,
 * and then compare the text's position, its active state and the pool's idle count. Those counts
 * come from the one PoolManager, so each is compared with a count noted earlier in the same test.
 * The level-up test works on the burst found in the engine and on its child label, whose rise is
 * measured in local coordinates.
 */
#include "core/floating_texts.h"

#include <gtest/gtest.h>

#include "core/application_language.h"
#include "core/pool_extension.h"
#include "core/pool_manager.h"
#include "platform/ui/text_label.h"
#include "support/reward_scene.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;
using platform::Vector3;

std::size_t Idle(Id pool) { return PoolManager::Instance()->IdleCount(pool); }

TEST(FloatingCoinText, RisesOneUnitInHalfASecondAndGoesBackToItsPool) {
    testing::RewardScene scene;
    const std::size_t idle = Idle(Id::FxUIRaiseGold);
    FXCoin::Show(Id::FxUIRaiseGold, {1.0f, 2.0f, 0.0f}, "+5");
    const auto shown = testing::Playing<FXCoin>(scene.world.engine, Id::FxUIRaiseGold);
    ASSERT_EQ(shown.size(), 1u);
    FXCoin& text = *shown.front();
    EXPECT_EQ(text.getComponent<platform::TextLabel>()->text(), "+5");
    scene.Run(0.25);
    EXPECT_GT(text.transform().position().y, 2.0f);
    EXPECT_LT(text.transform().position().y, 3.0f);
    // 0.25 s and 0.3 s make 0.55 s, just past the half-second rise, so the text has gone from y =
    // 2 to 3 and is back in the pool.
    scene.Run(0.3);
    EXPECT_FALSE(text.sceneObject().activeSelf());
    EXPECT_NEAR(text.transform().position().y, 3.0f, 1e-4f);
    EXPECT_EQ(Idle(Id::FxUIRaiseGold), idle);
}

TEST(FloatingCoinText, ReusedMidFlightStartsOverWithoutTheOldEnding) {
    testing::RewardScene scene;
    FXCoin::Show(Id::FxUIRaiseGold, {0.0f, 0.0f, 0.0f}, "+1");
    FXCoin& text = *testing::Playing<FXCoin>(scene.world.engine, Id::FxUIRaiseGold).front();
    // Noted while the text is out, so one return must raise it by exactly one; an ending left over
    // from the first rise would show up as an extra return.
    const std::size_t idle = Idle(Id::FxUIRaiseGold);
    scene.Run(0.3);

    text.Enable({4.0f, -1.0f, 0.0f}, "+2");
    EXPECT_TRUE(text.sceneObject().activeSelf()) << "the old rise's ending put the new text away";
    EXPECT_EQ(text.transform().position(), (Vector3{4.0f, -1.0f, 0.0f})) << "placed after the old rise ended";
    // Now 0.7 s after the first show but only 0.4 s after the restart: the first rise's ending is
    // overdue, while the new one is still on its way from -1 to 0.
    scene.Run(0.4);
    EXPECT_TRUE(text.sceneObject().activeSelf());
    EXPECT_GT(text.transform().position().y, -1.0f);
    EXPECT_LT(text.transform().position().y, 0.0f);
    scene.Run(0.15);
    EXPECT_FALSE(text.sceneObject().activeSelf());
    EXPECT_NEAR(text.transform().position().y, 0.0f, 1e-4f);
    EXPECT_EQ(Idle(Id::FxUIRaiseGold), idle + 1) << "back in its pool once";
}

TEST(FloatingCoinText, PutAwayEarlyItStopsAndIsNotReturnedTwice) {
    testing::RewardScene scene;
    FXCoin::Show(Id::FxUIRaiseGold, {}, "+1");
    FXCoin& text = *testing::Playing<FXCoin>(scene.world.engine, Id::FxUIRaiseGold).front();
    scene.Run(0.2);
    PoolExtension::SetPool(Id::FxUIRaiseGold, text.sceneObject());
    // Noted after the early return. The wait below runs to 0.7 s, past the 0.5 s at which the rise
    // would have ended and filed the text again.
    const std::size_t idle = Idle(Id::FxUIRaiseGold);
    const float stoppedAt = text.transform().position().y;
    scene.Run(0.5);
    EXPECT_EQ(Idle(Id::FxUIRaiseGold), idle);
    EXPECT_FLOAT_EQ(text.transform().position().y, stoppedAt);
}

TEST(LevelUpText, RisesOutOfItsBurstAndHides) {
    testing::RewardScene scene;
    ApplicationLanguage::Text_label_level_up_upgrade = "Level up!";
    scene.effects->InstanceFxLevelUp({2.0f, 3.0f, 0.0f});
    const auto bursts = scene.world.engine.findObjectsOfType<FxLevelUp>();
    ASSERT_EQ(bursts.size(), 1u);
    FxLevelUp& burst = *bursts.front();
    EXPECT_EQ(burst.transform().position(), (Vector3{2.0f, 3.0f, 0.0f}));
    auto* label = burst.getComponentInChildren<platform::TextLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Level up!");
    EXPECT_TRUE(label->sceneObject().activeSelf());
    EXPECT_EQ(label->transform().localPosition(), (Vector3{}));

    scene.Run(0.2);
    burst.Init({0.0f, 0.0f, 0.0f});  // the same burst again, mid-rise
    EXPECT_EQ(burst.transform().position(), (Vector3{}));
    EXPECT_EQ(label->transform().localPosition(), (Vector3{})) << "the new rise starts from the burst";
    scene.Run(0.4);
    EXPECT_FALSE(label->sceneObject().activeSelf());
    EXPECT_NEAR(label->transform().localPosition().y, FxLevelUp::RiseTo, 1e-4f);
}

}  // namespace
}  // namespace convoy
