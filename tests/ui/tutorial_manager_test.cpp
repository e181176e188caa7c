// The first lesson's routines in the assembled game.

#include "ui/tutorial_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "board/game_manager.h"
#include "core/player_data_keys.h"
#include "economy/wallet.h"
#include "features/shop_manager.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_router.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"

namespace convoy {
namespace {

class FirstLesson : public testing::GameHostFixture {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame()); }

    // A finger on the button: the tap reaches the lesson, then the button is clicked.
    bool Press(const std::string& name) {
        for (platform::Button* button : platform::PressableButtons(*host.engine())) {
            if (button->name() != name) continue;
            platform::NotifyAnyTap(*host.engine());
            return button->click();
        }
        return false;
    }

    static std::string Target() { return TutorialManager::Instance()->Target(); }

    // Slides a finger from one cell to another, a frame per touch.
    void Drag(const std::string& cells) {
        GameManager* board = GameManager::Instance();
        std::istringstream read(cells);
        int fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0;
        ASSERT_TRUE(read >> fromColumn >> fromRow >> toColumn >> toRow) << cells;
        const platform::Vector3 from = board->GetPositionWithIndex(fromColumn, fromRow);
        const platform::Vector3 to = board->GetPositionWithIndex(toColumn, toRow);
        board->OnWorldTouch(platform::TouchPhase::Down, from);
        host.step(kFrame);
        board->OnWorldTouch(platform::TouchPhase::Move, to);
        host.step(kFrame);
        board->OnWorldTouch(platform::TouchPhase::Up, to);
        host.step(kFrame);
    }

    // Does what the hand shows (a bubble, a button, a drag; the new-level dialog is closed) until it
    // shows `stop`.
    void FollowTheHandUntil(const std::string& stop) {
        const std::string drag = "drag-cell ";
        for (int move = 0; move < 20; ++move) {
            ASSERT_TRUE(RunUntil([this] { return !Target().empty() || Press("unlock.close"); })) << stop;
            const std::string target = Target();
            if (target.empty()) continue;
            if (target == stop) return;
            if (target.starts_with(drag)) {
                Drag(target.substr(drag.size()));
            } else {
                ASSERT_TRUE(Press(target)) << target;
            }
            ASSERT_TRUE(RunUntil([&] { return Target() != target; })) << target;
        }
        FAIL() << "the hand never showed " << stop;
    }

    // Taps through the welcome's bubbles to the first purchase the hand asks for.
    void ReachTheFirstPurchase() {
        const auto target = [] { return TutorialManager::Instance()->Target(); };
        for (int bubble = 0; bubble < 2; ++bubble) {
            ASSERT_TRUE(RunUntil([&] { return target() == "tutorial.next"; }));
            ASSERT_TRUE(Press("tutorial.next"));
            ASSERT_TRUE(RunUntil([&] { return target() != "tutorial.next"; }));
        }
        ASSERT_TRUE(RunUntil([&] { return target() == "hud.buy"; }));
    }
};

TEST_F(FirstLesson, ItsRoutinesEndWithTheManagerThatRanThem) {
    ReachTheFirstPurchase();
    TutorialManager* tutorial = TutorialManager::Instance();
    const std::size_t running = host.engine()->routines().runningCount();
    tutorial->sceneObject().destroy();
    host.step(kFrame);
    ASSERT_EQ(TutorialManager::Instance(), nullptr);
    // The lesson, its step and the hint loop were the manager's.
    EXPECT_LE(host.engine()->routines().runningCount() + 2, running);
    // What the lesson waited for now reaches nobody, and nothing runs against the destroyed hand.
    EXPECT_TRUE(Press("hud.buy"));
    RunUntil([] { return false; }, 3.0);
    EXPECT_NE(services.prefs.getInt("TutorialId-1", 0), 1) << "an unfinished lesson is not stored as done";
}

TEST_F(FirstLesson, ARestartMidStepRunsTheLessonAgainFromItsWelcome) {
    ReachTheFirstPurchase();
    ASSERT_TRUE(Press("hud.buy"));
    host.quit();
    host.start();
    ASSERT_TRUE(RunUntil([this] { return host.isReady(); }));
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(RunUntil([] { return TutorialManager::Instance()->Target() == "tutorial.next"; }));
    EXPECT_EQ(TutorialManager::Instance()->Step(), "message");
}

TEST_F(FirstLesson, TheShopStepLeadsFromTheShopButtonToTheUpgrade) {
    FollowTheHandUntil("hud.shop");
    EXPECT_EQ(TutorialManager::Instance()->Step(), "upgrade_items");
    ASSERT_TRUE(Press("hud.shop"));
    ASSERT_TRUE(RunUntil([] { return Target() == "shop.upgrade_profit"; }));
    EXPECT_TRUE(ShopManager::IsEnabledItemShop);
    ASSERT_TRUE(Press("shop.upgrade_profit"));
    ASSERT_TRUE(RunUntil([] { return Target().empty(); }));
    // The lesson waits for the shop to close, then goes on to the speed-up.
    ASSERT_TRUE(Press("shop.close"));
    FollowTheHandUntil("hud.speed_up");
}

TEST_F(FirstLesson, ATapBesideTheShopButtonEndsTheShopStepWithoutItsTopUp) {
    FollowTheHandUntil("hud.shop");
    ASSERT_TRUE(Wallet::Pay(CurrencyEnums::CurrencyId::Cash, Wallet::Coins()));
    platform::NotifyAnyTap(*host.engine());
    ASSERT_TRUE(RunUntil([] { return Target() == "tutorial.next"; }));
    EXPECT_EQ(TutorialManager::Instance()->Step(), "message");
    EXPECT_FALSE(ShopManager::IsEnabledItemShop);
    EXPECT_LT(Wallet::Coins().value, TutorialManager::ShopCoins) << "the coins come only with the open shop";
    EXPECT_EQ(services.prefs.getInt(PlayerDataKeys::KeyTutorialTopUps) & TutorialManager::TopUpShopCoins, 0);
}

}  // namespace
}  // namespace convoy
