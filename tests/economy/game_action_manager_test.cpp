/*
 * Checks how rewards reach the player: diamonds and coins that fly to a display as pooled pieces,
 * experience, a timed coin boost and short effects. The flying rewards are checked twice, right
 * after launch by counting the objects taken from the pool, and again once the scene has run long
 * enough for them to land. Each table case builds its own reward scene, so balances and pools
 * start afresh. A diamond reward must be counted in full and only once, whether its pieces land,
 * find no object in the pool or are cut short by a pause.
 */
#include "economy/game_action_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/floating_texts.h"
#include "core/pool_component.h"
#include "core/pool_extension.h"
#include "economy/helper.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/ui/label.h"
#include "support/reward_scene.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using platform::Vector3;
using Id = PoolEnums::PoolId;

constexpr Vector3 kStart{0.0f, 0.0f, 0.0f};
constexpr Vector3 kDisplay{1.5f, 7.5f, 0.0f};
// Long enough for the last of ten diamonds to land.
constexpr double kAllLanded = 2.5;

// Objects of the pool out in the scene: the pool was filled with `quantity` and never had to grow.
int Flying(Id pool, int quantity) {
    return quantity - static_cast<int>(PoolManager::Instance()->IdleCount(pool));
}
// The 20 here and the 12 below must match the quantities the reward scene fills these pools with,
// or the counts come out wrong.
int FlyingDiamonds() { return Flying(Id::FxItem_Diamond, 20); }
int FlyingCoins() { return Flying(Id::FxItem_Coins, 12); }

using testing::Playing;

// pieces and atOnce describe the moment right after launch, before a frame has run; atOnce is what
// the wallet already holds by then.
struct DiamondCase {
    int diamonds;
    int pieces;
    int atOnce;
    const char* why;
};
// Up to ten diamonds fly one to a piece. Above that there are ten pieces of diamonds / 10 each,
// and the remainder is counted at once: 25 gives ten pieces of 2 and 5 straight away.
const DiamondCase kDiamondCases[] = {
    {25, 10, 5, "ten pieces worth two, the odd five at once"},
    {20, 10, 0, "ten pieces worth two"},
    {7, 7, 0, "one piece a diamond"},
    {10, 10, 0, "ten still fly one each"},
    {0, 0, 0, "nothing to fly"},
    {-3, 0, 0, "a negative reward flies nothing"},
};

TEST(GameActionManagerDiamonds, SplitsTheRewardIntoPiecesThatAddUpAndSaveOnce) {
    for (const DiamondCase& c : kDiamondCases) {
        SCOPED_TRACE(c.why);
        testing::RewardScene scene;
        scene.effects->InstanceFxDiamonds(kStart, kDisplay, c.diamonds);
        EXPECT_EQ(FlyingDiamonds(), c.pieces);
        EXPECT_EQ(Wallet::Diamonds(), c.atOnce);
        scene.Run(kAllLanded);
        EXPECT_EQ(FlyingDiamonds(), 0);
        // max turns -3 into 0: a negative reward must not take diamonds away.
        EXPECT_EQ(Wallet::Diamonds(), std::max(c.diamonds, 0));
        // A reward that flies no pieces need not save anything, so the store is read only when
        // some flew.
        if (c.pieces > 0) {
            EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), c.diamonds);
        }
        EXPECT_EQ(scene.effects->PiecesInFlight(), 0);
    }
}

TEST(GameActionManagerDiamonds, PiecesLandAtTheDisplayAndSaveOnlyWithTheLast) {
    testing::RewardScene scene;
    scene.effects->InstanceFxDiamonds(kStart, kDisplay, 3);
    scene.Run(1.5);  // the first has landed, the third is still on its way
    EXPECT_GT(Wallet::Diamonds(), 0);
    EXPECT_LT(Wallet::Diamonds(), 3);
    // The wallet in memory runs ahead of the store while pieces fly; -1 is what a key not yet
    // written reads as.
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), -1);
    scene.Run(1.0);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 3);
    // Each landing lit a firework where the display is.
    const std::vector<PoolComponent*> fireworks = Playing(scene.world.engine, Id::FxExplode_Firework);
    EXPECT_FALSE(fireworks.empty());
    for (const PoolComponent* firework : fireworks) EXPECT_EQ(firework->transform().position(), kDisplay);
}

struct CoinCase {
    double coins;
    int unit;
    int pieces;
    double total;  // in unit 0
    const char* why;
};
// There is one piece for each whole coin, six at most. 5.9 flies five pieces that together bring
// 5.9, while 0.5 has no whole coin and is dropped. 2.5 in unit 1 is 2500 coins, so counting pieces
// from the 2.5 alone would wrongly give two.
const CoinCase kCoinCases[] = {
    {3.0, 0, 3, 3.0, "three coins, one a piece"},
    {0.5, 0, 0, 0.0, "less than a coin flies and adds nothing"},
    {5.9, 0, 5, 5.9, "a fraction rides on the five pieces"},
    {100.0, 0, 6, 100.0, "six pieces at most"},
    {2.5, 1, 6, 2500.0, "a small mantissa in a higher unit still flies six"},
};

TEST(GameActionManagerCoins, SplitsTheCoinsIntoAtMostSixPieces) {
    for (const CoinCase& c : kCoinCases) {
        SCOPED_TRACE(c.why);
        testing::RewardScene scene;
        scene.effects->InstanceFxCoins(kStart, kDisplay, c.coins, c.unit);
        EXPECT_EQ(FlyingCoins(), c.pieces);
        scene.Run(kAllLanded);
        double coins = Wallet::Coins().value;
        int unit = Wallet::Coins().unit;
        // FixNumber rewrites both variables in place. The table's totals are written in the form
        // it leaves, where 2500 stays in unit 0 and does not become 2.5 in unit 1.
        Helper::FixNumber(coins, unit);
        EXPECT_NEAR(coins, c.total, 1e-6);
        EXPECT_EQ(unit, 0);
    }
}

// A diamond pool of three that may not grow.
constexpr std::array kThreeDiamonds{
    PoolRecipe{Id::FxItem_Diamond, 3, false,
               [](platform::Engine& engine) -> platform::SceneObject& {
                   return engine.createTemplate(PoolEnums::PoolKey(Id::FxItem_Diamond));
               }},
};

// Seven diamonds want seven pieces, but only three objects exist and the pool may not grow. Four
// are counted at launch and three on landing, so the save has to wait for the last landing and not
// for the last piece handed out.
TEST(GameActionManagerDiamonds, PiecesThePoolCannotSupplyStillCountAndTheLastStillSaves) {
    testing::RewardScene scene(kThreeDiamonds);
    scene.effects->InstanceFxDiamonds(kStart, kDisplay, 7);
    EXPECT_EQ(Flying(Id::FxItem_Diamond, 3), 3);
    EXPECT_EQ(Wallet::Diamonds(), 4) << "the four with no piece count at once";
    scene.Run(kAllLanded);
    EXPECT_EQ(Wallet::Diamonds(), 7);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 7);
}

TEST(GameActionManagerDiamonds, WithNoPoolsAtAllTheRewardIsCountedAndSavedAtOnce) {
    // With an empty recipe list no piece can fly, so both the count and the save have to happen
    // inside the call; the scene is never run here.
    testing::RewardScene scene(std::span<const PoolRecipe>{});
    scene.effects->InstanceFxDiamonds(kStart, kDisplay, 25);
    EXPECT_EQ(Wallet::Diamonds(), 25);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 25);
}

TEST(GameActionManagerPause, GoingToTheBackgroundCountsAndSavesThePiecesInTheAir) {
    testing::RewardScene scene;
    scene.effects->InstanceFxDiamonds(kStart, kDisplay, 7);
    scene.effects->InstanceFxCoins(kStart, kDisplay, 3.0, 0);
    scene.Run(0.3);
    EXPECT_GT(scene.effects->PiecesInFlight(), 0);

    // An app in the background may be closed without running another frame, so the pieces still in
    // the air are counted and saved during this notice.
    platform::NotifyApplicationPause(scene.world.engine, true);
    EXPECT_EQ(scene.effects->PiecesInFlight(), 0);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 7);
    // Coins are stored as text, unlike the diamonds, which are stored as an int.
    EXPECT_EQ(scene.services.prefs.getString(PlayerData::KeyCoins, ""), "3");

    platform::NotifyApplicationPause(scene.world.engine, false);
    scene.Run(kAllLanded);
    EXPECT_EQ(Wallet::Diamonds(), 7) << "pieces landing after the pause count no second time";
    EXPECT_EQ(Wallet::Coins().value, 3.0);
}

struct ExpCase {
    int level;
    int exp;
    int add;
    int wantLevel;
    int wantExp;
    const char* why;
};
// Level 1 needs 10: 6 + 4 reaches it and leaves 0, and 5 + 50 - 10 leaves 45. Those 45 stay as
// experience on level 2, because one call raises one level at most.
const ExpCase kExpCases[] = {
    {1, 0, 4, 1, 4, "below the need the experience only grows"},
    {1, 6, 4, 2, 0, "reaching the need exactly levels up"},
    {1, 5, 50, 2, 45, "more than two levels' worth raises one level and keeps the rest"},
    {2, 0, 19, 2, 19, "the need follows the level"},
    {4, 3, 100, 4, 3, "at the highest level nothing is added"},
};

TEST(GameActionManagerExp, SetExpRaisesAtMostOneLevelAndSaves) {
    for (const ExpCase& c : kExpCases) {
        SCOPED_TRACE(c.why);
        testing::RewardScene scene;
        PlayerData::Level = c.level;
        PlayerData::Exp = c.exp;
        // SetExp takes the need from this global and does not look it up by level, so it has to be
        // set to fit the case's starting level.
        Contains::ExpNeedReach = scene.data->LevelData.GetExpWithLevel(c.level);
        scene.effects->SetExp(c.add);
        EXPECT_EQ(PlayerData::Level, c.wantLevel);
        EXPECT_EQ(PlayerData::Exp, c.wantExp);
        EXPECT_EQ(Contains::ExpNeedReach, scene.data->LevelData.GetExpWithLevel(c.wantLevel));
        // Only values that changed are looked for in the store, since a case that leaves one alone
        // may not write it.
        if (c.level != c.wantLevel) {
            EXPECT_EQ(scene.StoredInt(PlayerData::KeyLevel), c.wantLevel);
        }
        if (c.exp != c.wantExp) {
            EXPECT_EQ(scene.StoredInt(PlayerData::KeyExp), c.wantExp);
        }
    }
}

TEST(GameActionManagerExp, ExperienceAtTheLargestIntStaysThere) {
    testing::RewardScene scene;
    // With no known need there is no level-up to take experience off, so the sum itself is put to
    // the test: adding 5 to the largest int would overflow, and it must stop there instead.
    Contains::ExpNeedReach = -1;
    PlayerData::Exp = std::numeric_limits<int>::max();
    scene.effects->SetExp(5);
    EXPECT_EQ(PlayerData::Exp, std::numeric_limits<int>::max());
}

TEST(GameActionManagerExp, AnUnknownNeedNeverLevelsUp) {
    testing::RewardScene scene;
    // -1 marks an unknown need. Compared as an ordinary number it would be reached by any
    // experience at all.
    Contains::ExpNeedReach = -1;
    scene.effects->SetExp(5);
    EXPECT_EQ(PlayerData::Level, 1);
    EXPECT_EQ(PlayerData::Exp, 5);
}

struct MultiRewardCase {
    int recorded;  // seconds left as of the stamp
    int stampAge;  // seconds between the stamp and now
    int add;
    int wantTotal;
    float wantFactor;  // the table's UpgradeValue + 1 while seconds are left
    const char* why;
};
// The new total is the recorded seconds less the stamp's age, never below 0, plus the prize, up to
// 120. 60 under a stamp 20 seconds old leaves 40, and 60 more make 100. Under a day-old stamp the
// rest is 0 and not -86340, so the prize counts in full. A stamp in the future counts as no age.
const MultiRewardCase kMultiRewardCases[] = {
    {0, 0, 60, 60, 4.0f, "a fresh boost starts with the prize"},
    {30, 0, 60, 90, 4.0f, "a running boost keeps its seconds"},
    {60, 20, 60, 100, 4.0f, "what ran out since the stamp is taken off once"},
    {100, 0, 60, 120, 4.0f, "at most two minutes"},
    {60, 86400, 60, 60, 4.0f, "stale seconds under an old stamp never swallow a new prize"},
    {30, -3600, 0, 30, 4.0f, "a stamp in the future takes nothing off"},
    {0, 0, 0, 0, 0.0f, "nothing left switches the bonus off"},
};

TEST(GameActionManagerMultiReward, AddsSecondsToWhatIsLeftUpToTheCapAndRestamps) {
    for (const MultiRewardCase& c : kMultiRewardCases) {
        SCOPED_TRACE(c.why);
        testing::RewardScene scene;
        // Taken once, for both the old stamp and the expected new one. The stamps are compared as
        // exact text, so the clock must not move before the call.
        const platform::UtcTime now = platform::UtcNow();
        PlayerData::TotalTimeMultiRewardCoins = c.recorded;
        PlayerData::_LastTimeMultiRewardCoins =
            platform::FormatStoredTime(now - platform::SecondsToTicks(c.stampAge));
        scene.effects->SetMultiRewardCoins(c.add);
        EXPECT_EQ(PlayerData::TotalTimeMultiRewardCoins, c.wantTotal);
        // The fallback of -1 differs from all the wanted totals, so a missing key cannot pass for
        // a stored 0.
        EXPECT_EQ(scene.services.prefs.getInt(PlayerData::KeyTotalTimeMultiRewardCoins, -1), c.wantTotal);
        EXPECT_EQ(scene.services.prefs.getString(PlayerData::KeyMultiRewardCoins),
                  platform::FormatStoredTime(now));
        // The factor goes into the lucky wheel's multiplier, although the seconds and the stamp
        // are kept under the coin boost's names.
        EXPECT_EQ(Contains::MultiRewardFromLuckyWheel, c.wantFactor);
    }
}

using Spawner = void (GameActionManager::*)(Vector3);
// Holding the method as a member pointer lets one loop run the same checks on each effect.
struct EffectCase {
    Spawner spawn;
    Id pool;
};
// The fight's sparks and blasts are combat's pools, tested with them.
const EffectCase kEffects[] = {
    {&GameActionManager::InstanceFxFireWork, Id::FxExplode_Firework},
    {&GameActionManager::InstanceFxTap, Id::FxTapUpgrade},
    {&GameActionManager::InstanceFxTapFlower, Id::FxTapFlower},
    {&GameActionManager::InstanceFxTapCoins, Id::FxTapCoins},
    {&GameActionManager::InstanceFxTapBox, Id::FxTapBox},
    {&GameActionManager::InstanceFxTapDiamonds, Id::FxTapDiamonds},
    {&GameActionManager::InstanceFxLevelUp, Id::FxLevelUp},
};

TEST(GameActionManagerEffects, EachEffectPlaysFromItsPoolAtThePointAndGoesBack) {
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(PoolEnums::PoolKey(c.pool));
        testing::RewardScene scene;
        const Vector3 at{2.0f, -1.0f, 0.0f};
        (scene.effects->*c.spawn)(at);
        const std::vector<PoolComponent*> playing = Playing(scene.world.engine, c.pool);
        // This has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(playing.size(), 1U);
        EXPECT_EQ(playing.front()->transform().position(), at);
        // Long enough for these effects to end; the object must then be out of play and idle in
        // its pool again, or repeated effects would drain the pool.
        scene.Run(1.5);
        EXPECT_TRUE(Playing(scene.world.engine, c.pool).empty());
        EXPECT_GE(PoolManager::Instance()->IdleCount(c.pool), 1U);
    }
}

TEST(GameActionManagerEffects, ADryPoolPlaysNothing) {
    // No pool can supply an object here, so both kinds of call, the plain effect and the one with
    // text, have to return without touching one.
    testing::RewardScene scene(std::span<const PoolRecipe>{});
    scene.effects->InstanceFxTapBox({});
    scene.effects->FxDisplayGold({}, "+5");
    EXPECT_TRUE(Playing(scene.world.engine, Id::FxTapBox).empty());
    EXPECT_TRUE(Playing(scene.world.engine, Id::FxUIRaiseGold).empty());
}

TEST(GameActionManagerEffects, FloatingGoldShowsItsText) {
    testing::RewardScene scene;
    scene.effects->FxDisplayGold({1.0f, 2.0f, 0.0f}, "+1.5K");
    const std::vector<FXCoin*> shown = Playing<FXCoin>(scene.world.engine, Id::FxUIRaiseGold);
    ASSERT_EQ(shown.size(), 1U);
    // The label sits on the same object as the FXCoin, and since pooled objects are used again the
    // text has to be set at each spawn.
    EXPECT_EQ(shown.front()->getComponent<platform::Label>()->text(), "+1.5K");
    EXPECT_EQ(shown.front()->transform().position(), (Vector3{1.0f, 2.0f, 0.0f}));
}

}  // namespace
}  // namespace convoy
