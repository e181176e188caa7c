// The quest panel and the HUD's badge in the assembled game.

#include "features/ui_mission_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/game_manager.h"
#include "core/game_config.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "features/mission_badge.h"
#include "features/mission_manager.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Keeps pointers into the running game, which SetUp finds once it has started. The tests drive the
// quests through `missions` or the named buttons and read the outcome from `panel`, `badge` and
// the stored preferences.
class QuestPanel : public testing::GameHostFixture {
  protected:
    void SetUp() override {
        SkipFirstLesson();
        services.prefs.setInt("PlayerLevel", GameConfig::UnlockMissionLevel);
        services.prefs.setString("PlayerTimeDailyQuest", "01/01/2026 09:00:00");
        ASSERT_NO_FATAL_FAILURE(StartGame());
        panel = UIMissionManager::Instance();
        missions = MissionManager::Instance();
        badge = host.engine()->findObjectOfType<MissionBadge>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(missions, nullptr);
        ASSERT_NE(badge, nullptr);
    }

    // Posts one event for each unit of the target that the quest has at the time of the call. The
    // target is read once, so a call after a claim works towards the next level. The count is
    // taken to start at 0; a target of 0 posts nothing.
    void Finish(MissionId id) {
        for (int left = missions->GetQuantityTarget(id); left > 0; --left)
            MissionManagerExtension::PostMissionEvent(nullptr, id);
    }

    std::vector<MissionId> ShownKinds() const {
        std::vector<MissionId> kinds;
        for (const MissionItems* row : panel->ShownRows()) kinds.push_back(row->GetMissionId());
        return kinds;
    }

    // Where the panel's part of that name is drawn; none while it is not there.
    const platform::UiRect* Part(const std::string& name) const {
        for (const platform::UiRect* rect :
             panel->sceneObject().getComponentsInChildren<platform::UiRect>(true)) {
            if (rect->sceneObject().name() == name) return rect;
        }
        return nullptr;
    }

    // The blank between the foot of what the panel shows (its last row, or the countdown) and the foot of
    // its window, in screen pixels; checks that what it shows lies inside the window.
    float BlankUnderTheContent() const {
        const platform::UiRect* window = Part("Window");
        const platform::UiRect* countdown = Part("TimeDailyReset");
        EXPECT_NE(window, nullptr);
        EXPECT_NE(countdown, nullptr);
        // A function that returns a value can't use the ASSERT macros, so missing parts are
        // recorded as failures above and 0 is returned before either pointer is followed.
        if (window == nullptr || countdown == nullptr) return 0.0f;
        const platform::ScreenRect face = window->screenRect();
        platform::ScreenRect last = countdown->screenRect();
        if (const auto rows = panel->ShownRows(); !rows.empty()) last = rows.back()->Rect()->screenRect();
        // Screen y grows downwards, so top plus height is the lower edge: a window at 100, 400
        // high, with its last row at 420, 60 high, has feet at 500 and 480 and leaves a blank of
        // 20.
        const float foot = last.top + last.height;
        EXPECT_GE(last.top, face.top);
        EXPECT_LE(foot, face.top + face.height);
        return face.top + face.height - foot;
    }

    UIMissionManager* panel = nullptr;
    MissionManager* missions = nullptr;
    MissionBadge* badge = nullptr;
};

TEST_F(QuestPanel, AFinishedQuestMovesToTheTopAndLightsTheBadgeUntilItIsClaimed) {
    panel->EnableHud();
    const std::vector<MissionId> before = ShownKinds();
    ASSERT_EQ(before.size(), missions->Tables().DailyQuest.size()) << "one pooled row per daily quest";
    EXPECT_FALSE(badge->IsShown());

    const MissionId last = before.back();
    Finish(last);
    Run(0.1);
    EXPECT_EQ(ShownKinds().front(), last);
    EXPECT_TRUE(badge->IsShown());

    // The button's name carries the row's own Index(), which is asked of the row now in front and
    // not taken to be 0.
    const int index = panel->ShownRows().front()->Index();
    ASSERT_TRUE(Press("missions.claim." + std::to_string(index)));
    Run(0.1);
    EXPECT_FALSE(badge->IsShown()) << "nothing is left to claim";
    EXPECT_EQ(services.prefs.getInt("MissionLevel-" + std::to_string(static_cast<int>(last)), 0), 1)
        << "the quest climbed a level";
    EXPECT_EQ(missions->GetQuantity(last), 0);
    EXPECT_EQ(panel->ShownRows().size(), before.size());
}

TEST_F(QuestPanel, TheBoxQuestDropsItsTwoBoxesOnTheBoard) {
    const GameManager& board = *GameManager::Instance();
    const int free = board.FreeCount();
    // With fewer than two free cells the boxes couldn't both land, and the count below would say
    // nothing about the claim.
    ASSERT_GE(free, 2);
    Finish(MissionId::TapOnBox);
    ASSERT_TRUE(missions->OnGetReward(MissionId::TapOnBox));
    EXPECT_EQ(board.FreeCount(), free - 2);
    EXPECT_EQ(services.prefs.getInt("PlayerPendingPrizeBoxes", 0), 0) << "nothing owed with room to spare";
}

TEST_F(QuestPanel, AClaimOfAnUnfinishedQuestPaysNothing) {
    panel->EnableHud();
    const MissionId first = ShownKinds().front();
    // The press itself is taken, as Press returns true; the proof that nothing was paid is the
    // stored level, which also reads 0 when its key is missing.
    ASSERT_TRUE(Press("missions.claim." + std::to_string(panel->ShownRows().front()->Index())));
    EXPECT_EQ(services.prefs.getInt("MissionLevel-" + std::to_string(static_cast<int>(first)), 0), 0);
    ASSERT_TRUE(Press("missions.close"));
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(QuestPanel, WithEveryQuestClaimedThePanelShowsTheCountdown) {
    panel->EnableHud();
    for (const MissionData& daily : missions->Tables().DailyQuest) {
        // Levels run from 0 to LastLevel() inclusive, so a last level of 2 takes three rounds.
        // Finish comes first in each round because an unfinished quest pays nothing.
        for (int level = 0; level <= daily.LastLevel(); ++level) {
            Finish(daily.GetMissionId());
            missions->OnGetReward(daily.GetMissionId());
        }
    }
    Run(0.1);
    EXPECT_TRUE(panel->ShownRows().empty());
    EXPECT_TRUE(panel->IsEnableNoticeOutOfDailyQuest());
    EXPECT_TRUE(missions->IsCountingDown());
    EXPECT_FALSE(badge->IsShown());
}

TEST_F(QuestPanel, ItsWindowIsAsTallAsWhatItShows) {
    panel->EnableHud();
    Run(0.1);
    // Three quarters of a row is less than the pitch that a departed quest frees, so a window that
    // kept its old height after losing a row would fail the check.
    const float margin = UIMissionManager::RowPitch * 0.75f;
    EXPECT_LT(BlankUnderTheContent(), margin) << "every quest shown";
    // The quests leave the list one by one as their last level is claimed.
    const auto& daily = missions->Tables().DailyQuest;
    // The condition compares before it decrements, so the body sees size - 1 down to 0. That makes
    // `left` both the index of the quest to finish and the number of rows that remain afterwards:
    // with three quests it is 2, 1, 0.
    for (std::size_t left = daily.size(); left-- > 0;) {
        for (int level = 0; level <= daily[left].LastLevel(); ++level) {
            Finish(daily[left].GetMissionId());
            missions->OnGetReward(daily[left].GetMissionId());
        }
        Run(0.1);
        ASSERT_EQ(panel->ShownRows().size(), left);
        EXPECT_LT(BlankUnderTheContent(), margin) << left << " quests shown";
    }
    EXPECT_TRUE(panel->IsEnableNoticeOutOfDailyQuest());
}

}  // namespace
}  // namespace convoy
