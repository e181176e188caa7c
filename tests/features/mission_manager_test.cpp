/*
 * Runs a mission manager on a test engine and follows progress from a posted event to the stored
 * preferences, the claim and the daily reset. Post sends events through MissionManagerExtension,
 * the manager counts them against the targets from Tables, and OnGetReward pays the wallet and
 * moves the quest to its next level. The tests share state through PlayerData and the preferences,
 * so stored values have to be set and loaded before Start builds the bus and the manager. Time
 * comes from two sources: Run steps the engine, while services.clock moves the calendar time that
 * the reset compares.
 */
#include "features/mission_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/mission_event_dispatcher.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Leaving out rewards gives a level without prizes. It can still be claimed, as the TapOnBox test
// does.
MissionProperty Level(int level, int target, std::vector<MissionReward> rewards = {}) {
    MissionProperty property;
    property.Level = level;
    property.QuantityTarget = target;
    property._MissionReward = std::move(rewards);
    return property;
}

// Daily: merges (5 then 15, paying 2 then 4 diamonds) and taps on boxes (a single level of 3).
// Standing: taps on vehicles, 2 of them.
MissionTables Tables() {
    MissionTables tables;
    tables.DailyQuest.emplace_back(
        MissionId::Merge, "mission_merge",
        std::vector{Level(0, 5, {{RewardId::Diamonds, 2, 0}}), Level(1, 15, {{RewardId::Diamonds, 4, 0}})});
    tables.DailyQuest.emplace_back(MissionId::TapOnBox, "box_random", std::vector{Level(0, 3)});
    tables.StandingMissions.emplace_back(MissionId::TapOnItem, "mission_tap", std::vector{Level(0, 2)});
    return tables;
}

// The mission bus and the manager on a fresh store, the player at `level`, the last daily reset an hour
// before the clock's instant.
class MissionManagerTest : public ::testing::Test {
  protected:
    // The stamp must be stored before Load, which reads it. Level is assigned after Load so that
    // nothing loaded can replace it.
    void SetUp() override {
        services.prefs.setString("PlayerTimeDailyQuest", "01/01/2026 09:00:00");
        PlayerData::Load();
        PlayerData::Level = 3;
    }

    // The bus comes first, so it exists when the manager is added. A step of zero seconds runs a
    // frame without moving game time, which lets the new components start before the test uses
    // them.
    MissionManager& Start() {
        world.engine.createObject("Bus").addComponent<MissionEventDispatcher>();
        missions = &world.engine.createObject("Missions").addComponent<MissionManager>(Tables());
        world.engine.step(0.0);
        return *missions;
    }

    static void Post(MissionId id, int times = 1) {
        for (int i = 0; i < times; ++i) MissionManagerExtension::PostMissionEvent(nullptr, id);
    }

    // A quarter second has an exact binary form, so the sum does not drift: Run(1.5) takes exactly
    // 6 steps and Run(2.0) exactly 8.
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.25) world.engine.step(0.25);
    }

    // Members are built in this order and destroyed in reverse, so the services exist before the
    // engine and outlive it.
    testing::TestServices services;
    testing::TestEngine world;
    // Set by Start and not owned here: the scene object holds the component. After that object is
    // destroyed, the pointer must not be used until the next Start.
    MissionManager* missions = nullptr;
};

TEST_F(MissionManagerTest, ActionsCountFromLevelThreeAndStopAtTheTarget) {
    struct Case {
        int playerLevel;
        int posts;
        int want;
        const char* why;
    };
    const Case cases[] = {
        {2, 3, 0, "below level 3 nothing is posted"},
        {3, 3, 3, "from level 3 each merge counts"},
        {3, 9, 5, "progress stops at the target until the claim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Progress is stored as it changes, so without this the third case would begin at the 3
        // the second one left.
        services.prefs.deleteKey("MissionId-1");
        PlayerData::Load();
        PlayerData::Level = c.playerLevel;
        MissionManager& manager = Start();
        Post(MissionId::Merge, c.posts);
        EXPECT_EQ(manager.GetQuantity(MissionId::Merge), c.want);
        EXPECT_EQ(services.prefs.getInt("MissionId-1", 0), c.want) << "progress is kept as it changes";
        // Five is the target of the first merge level, so IsMax is expected just in the third
        // case, where 9 posts are held at 5.
        EXPECT_EQ(manager.GetMissionData(MissionId::Merge)->IsMax, c.want == 5);
        missions->sceneObject().destroy();
        // The zero step lets the destruction take effect before the next case builds its own
        // manager.
        world.engine.step(0.0);
    }
}

TEST_F(MissionManagerTest, AClaimPaysOnceAndClimbsToTheNextLevel) {
    MissionManager& manager = Start();
    EXPECT_FALSE(manager.OnGetReward(MissionId::Merge)) << "nothing to claim yet";
    EXPECT_EQ(Wallet::Diamonds(), 0);

    Post(MissionId::Merge, 5);
    ASSERT_TRUE(manager.OnGetReward(MissionId::Merge));
    EXPECT_EQ(Wallet::Diamonds(), 2);
    EXPECT_EQ(services.prefs.getInt("PlayerDiamonds", 0), 2) << "paid with the claim, not with a flight";
    // The stored level is the zero-based index of the level now being worked on. The number after
    // the dash stands for the mission kind, 1 for Merge and 10 for TapOnBox.
    EXPECT_EQ(services.prefs.getInt("MissionLevel-1", 0), 1);
    // Progress starts again from zero with the new level, so the second target takes 15 further
    // merges, not 10 more on top of the first 5.
    EXPECT_EQ(manager.GetQuantity(MissionId::Merge), 0);
    EXPECT_EQ(manager.GetQuantityTarget(MissionId::Merge), 15);
    EXPECT_FALSE(manager.OnGetReward(MissionId::Merge)) << "a second press pays nothing";
    EXPECT_EQ(Wallet::Diamonds(), 2);
}

TEST_F(MissionManagerTest, ClaimingTheLastLevelTakesTheQuestOffTheList) {
    MissionManager& manager = Start();
    Post(MissionId::TapOnBox, 3);
    ASSERT_TRUE(manager.OnGetReward(MissionId::TapOnBox));
    EXPECT_EQ(manager.GetMissionData(MissionId::TapOnBox), nullptr);
    // TapOnBox has one level, so a stored level of 1 is already past its end. This is what marks
    // the quest as finished.
    EXPECT_EQ(services.prefs.getInt("MissionLevel-10", 0), 1);
    Post(MissionId::TapOnBox);
    // The last claim leaves the stored progress at its target of 3, so a fourth tap that was
    // counted would show up here as 4.
    EXPECT_EQ(services.prefs.getInt("MissionId-10", 0), 3) << "a finished kind counts nothing more";
}

TEST_F(MissionManagerTest, TheBadgeAsksOnlyForWhatThePanelCanClaim) {
    MissionManager& manager = Start();
    EXPECT_FALSE(manager.IsHaveMissionCompleted()) << "nothing done";
    Post(MissionId::TapOnItem, 2);
    ASSERT_TRUE(manager.GetMissionData(MissionId::TapOnItem)->IsMax);
    EXPECT_FALSE(manager.IsHaveMissionCompleted()) << "a standing mission has no row in the quest panel";
    Post(MissionId::Merge, 5);
    EXPECT_TRUE(manager.IsHaveMissionCompleted());
    manager.OnGetReward(MissionId::Merge);
    EXPECT_FALSE(manager.IsHaveMissionCompleted()) << "claimed";
}

TEST_F(MissionManagerTest, EveryQuestClaimedLightsNoBadge) {
    // A stored level equal to the number of levels in Tables, 2 for merges and 1 for taps on
    // boxes, means that the quest is finished.
    services.prefs.setInt("MissionLevel-1", 2);
    services.prefs.setInt("MissionLevel-10", 1);
    services.prefs.setInt("MissionLevel-9", 1);
    MissionManager& manager = Start();
    // The kinds come back as records of no level, whose zero progress meets their zero target.
    EXPECT_FALSE(manager.IsHaveMissionCompleted());
}

TEST_F(MissionManagerTest, TheDailyResetCountsADayFromTheLastOne) {
    struct Case {
        const char* stamp;
        double wantLeft;
        int wantMergeLevel;
        const char* why;
    };
    // The clock stands at 10:00 on 01/01/2026. The first stamp is 3600 seconds old, which leaves
    // 86400 - 3600 = 82800. A reset takes the current time as its new start and leaves the full
    // 86400.
    const Case cases[] = {
        {"01/01/2026 09:00:00", 82800.0, 1, "an hour after the reset, 23 hours are left"},
        {"12/31/2025 09:00:00", 86400.0, 0, "25 hours after it, the reset runs at start"},
        {"12/31/2025 10:00:00", 86400.0, 0, "exactly a day after it, the reset runs"},
        {"not a time", 86400.0, 0, "an unreadable stamp loads as long ago: the reset runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        services.prefs.setString("PlayerTimeDailyQuest", c.stamp);
        // Both values are stored again for each case, because a reset in an earlier case has
        // cleared them.
        services.prefs.setInt("MissionLevel-1", 1);
        services.prefs.setInt("MissionId-1", 4);
        PlayerData::Load();
        PlayerData::Level = 3;
        MissionManager& manager = Start();
        EXPECT_DOUBLE_EQ(manager.SecondsToReset(), c.wantLeft);
        EXPECT_EQ(services.prefs.getInt("MissionLevel-1", 0), c.wantMergeLevel);
        // Level and progress go together: without a reset both the level 1 and the 4 merges
        // survive, and with one both fall to 0.
        EXPECT_EQ(manager.GetQuantity(MissionId::Merge), c.wantMergeLevel == 1 ? 4 : 0);
        missions->sceneObject().destroy();
        world.engine.step(0.0);
    }
}

TEST_F(MissionManagerTest, TheCountdownResetsOnceTheTimeIsUpEvenWhenItJumpsPastZero) {
    services.prefs.setInt("MissionLevel-1", 1);
    PlayerData::Load();
    PlayerData::Level = 3;
    MissionManager& manager = Start();
    manager.RefreshTime(true);
    ASSERT_TRUE(manager.IsCountingDown());
    Run(2.0);
    EXPECT_EQ(services.prefs.getInt("MissionLevel-1", 0), 1) << "a day has not gone by";
    // The device slept through the end of the day: the next tick finds the time long past.
    services.clock.addUtcSeconds(2.0 * 86400.0);
    Run(1.5);
    EXPECT_FALSE(manager.IsCountingDown());
    EXPECT_EQ(services.prefs.getInt("MissionLevel-1", 0), 0);
    // The new day runs from the moment of the reset, not from the end of the old day, so a full
    // day is left although the clock jumped two days.
    EXPECT_DOUBLE_EQ(manager.SecondsToReset(), 86400.0);
}

TEST_F(MissionManagerTest, TheCountdownStopsWithItsOwner) {
    MissionManager& manager = Start();
    manager.RefreshTime(true);
    missions->sceneObject().destroy();
    world.engine.step(0.0);
    // The jump makes a reset due, so a countdown that outlived the manager would have work to do
    // during the run below.
    services.clock.addUtcSeconds(2.0 * 86400.0);
    Run(2.0);  // a routine left running would rebuild a destroyed manager's list here
    EXPECT_EQ(MissionManager::Instance(), nullptr);
}

}  // namespace
}  // namespace convoy
