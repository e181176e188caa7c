/*
 * Drives the HUD through a small but complete game scene: purchases, the free box countdown, panel
 * buttons, labels that follow events, and timed banners. The fixture builds the scene over a store
 * and a fake board that outlive it, so calling Open again acts as a restart. Tests change
 * balances, static player data or the board, then press a button, post an event or run frames, and
 * read the result from the HUD's parts, the board's counters or the message journal. Much of the
 * state is static, so a test sets what it depends on before acting.
 */
#include "ui/ui_game_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/contains.h"
#include "core/play_journal.h"
#include "core/time_manager.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"
#include "ui/hud_layout.h"
#include "ui/message_manager.h"

namespace convoy {
namespace {

using ActionID = ActionEnums::ActionID;
constexpr double kFrame = 1.0 / 60.0;

// Level 1 costs 100 and grows by half per purchase; level 2 costs 1K and doubles.
Catalogue Vehicles() {
    ItemNodeData one;
    one.Level = 1;
    one.ItemPoolId = FirstItemPoolId;
    one.Prices = 100.0f;
    one.PricesCoefficient = 1.5f;
    // Starts as a copy of level 1, so a field added above also applies to level 2 unless it is set
    // again here.
    ItemNodeData two = one;
    two.Level = 2;
    two.ItemPoolId = FirstItemPoolId + 1;
    two.Prices = 1.0f;
    // The price is an amount plus a unit: 1.0 in unit 1, which the fixture's unit table names K,
    // is shown as "$1K".
    two.PricesUnit = 1;
    two.PricesCoefficient = 2.0f;
    Catalogue catalogue;
    catalogue.ItemDataGroup = ItemNodeGroupData({one, two});
    catalogue.ItemNodeIdleImage = ItemNodeImage({{1, "vehicle_01"}, {2, "vehicle_02"}});
    return catalogue;
}

// The board as the HUD sees it: a number of free cells, and the boxes dropped into them.
struct FakeBoard {
    int free = 6;
    std::vector<int> shopBoxes;
    int freeBoxes = 0;

    // The callbacks keep a pointer to this board, so it must stay at the same address for as long
    // as a HUD uses them. Assigning a new FakeBoard over it is fine: the address stays and the
    // callbacks see the new values.
    HudBoard Seam() {
        return {[this] { return free > 0; },
                [this](int level) {
                    // Nothing here checks for room, so a HUD that dropped a box without asking
                    // first would show up as an extra entry.
                    shopBoxes.push_back(level);
                    --free;
                },
                [this] {
                    ++freeBoxes;
                    --free;
                }};
    }
};

// The game scene's pieces the HUD talks to, over a store that outlives restarts.
class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApplicationLanguage::Text_description_require_level = "need level {0}";
        ApplicationLanguage::Text_description_more_come_soon = "coming soon";
        ApplicationLanguage::Text_description_earning_each_sec = "{0}/sec";
        ApplicationLanguage::Text_description_not_enough_cash = "no cash";
        ApplicationLanguage::Text_description_no_more_park = "no park";
        Open();
    }

    // A fresh process on the same store: the save is read again and the scene is built anew.
    void Open() {
        // The old scene is destroyed before the save is read and the new one is built, so two
        // scenes never exist together. `app` and `hud` dangle from here until they are assigned
        // again below, and references a test took from the old scene are dead as well.
        scene.reset();
        PlayerData::Load();
        scene.emplace();
        platform::Engine& engine = scene->engine;
        engine.createObject("bus").addComponent<ActionEventDispatcher>();
        engine.createObject("GameData").addComponent<GameData>(Vehicles());
        auto& messages = engine.createObject("MessageManager")
                             .addComponent<MessageManager>(platform::ObjectRef<UIMessageManager>{}, &journal);
        ApplicationOutlets outlets;
        outlets.units = &units;
        outlets.messages = &messages;
        app = &engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        engine.createObject("TimeManager").addComponent<TimeManager>();
        engine.createObject("EarningManager").addComponent<EarningManager>();
        // Built after the event bus, the game data and the managers, so these already exist when
        // the HUD is set up and runs its first frame.
        hud = &BuildHud(engine);
        hud->SetBoard(board.Seam());
        // This frame counts towards timers: a test that then runs 12.0 seconds has stepped 721
        // frames, not 720.
        Run(kFrame);
    }

    void Run(double seconds) {
        // Steps whole frames, so a length between two frames is rounded up. The small tolerance
        // absorbs the rounding left by repeated subtraction, which could otherwise add a frame:
        // 0.25 seconds is meant to be 15 steps, not 16.
        for (double left = seconds; left > 1e-9; left -= kFrame) scene->engine.step(kFrame);
    }
    // Besides clicking, this requires that the button can be pressed at that moment. The ASSERT
    // ends only this helper, so the test itself carries on after a failure.
    void Press(std::string_view name) {
        platform::Button* button = platform::FindPressableButton(scene->engine, name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    static std::string Shown(const platform::ObjectRef<platform::TextLabel>& label) { return label->text(); }
    void SetCoins(double coins) { testing::HoldCoins({coins, 0}); }

    // The services, units, journal and board are declared before `scene`, so they are destroyed
    // after it and the pointers handed to the scene stay valid to its end.
    testing::TestServices services;
    Unit units{{{1, "K"}, {2, "M"}}};
    PlayJournal journal;
    FakeBoard board;
    std::optional<testing::TestEngine> scene;
    ApplicationManager* app = nullptr;
    UIGameManager* hud = nullptr;
};

TEST_F(HudTest, ThePurchaseCountCarriesOnFromTheStoreAfterARestart) {
    // The two purchases cost 100 and 150, so 1000 coins cover both.
    SetCoins(1000.0);
    Press("hud.buy");
    Press("hud.buy");
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 2);

    Open();
    EXPECT_EQ(hud->NumberBuyTimes(), 2);
    // Two purchases at a factor of 1.5 give 100, 150, then 225. A count lost in the restart would
    // show 100 again.
    EXPECT_DOUBLE_EQ(hud->Price().value, 100.0 * 1.5 * 1.5);
    EXPECT_EQ(Shown(hud->Parts().item_price_buy), "$225");

    SetCoins(1000.0);
    Press("hud.buy");
    EXPECT_EQ(PlayerData::GetNumberBuyItemProfitCoefficient(1), 3);
    // The key counts levels from zero, so level 1 is stored under 0. The default of -1 tells a
    // missing key from a stored count.
    EXPECT_EQ(services.prefs.getInt("ShopBuyTimeItem-0", -1), 3);
    EXPECT_DOUBLE_EQ(hud->Price().value, 100.0 * 1.5 * 1.5 * 1.5);
}

TEST_F(HudTest, TheExactPriceBuysAndOneCoinLessDoesNot) {
    SetCoins(99.0);
    Press("hud.buy");
    EXPECT_TRUE(board.shopBoxes.empty());
    // A refused purchase must not raise the price either, since the price grows with the number of
    // purchases made.
    EXPECT_DOUBLE_EQ(hud->Price().value, 100.0);
    EXPECT_EQ(journal.TakeMessages(), std::vector<std::string>{"no cash"});

    SetCoins(100.0);
    Press("hud.buy");
    EXPECT_EQ(board.shopBoxes, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, 0.0);
    EXPECT_DOUBLE_EQ(hud->Price().value, 150.0);
}

TEST_F(HudTest, AFullBoardRefusesThePurchaseAndKeepsTheCoins) {
    SetCoins(1000.0);
    // Money is plentiful here, so the refusal can come only from the board. The HUD was given its
    // callbacks earlier and has to ask them again at the press.
    board.free = 0;
    Press("hud.buy");
    EXPECT_TRUE(board.shopBoxes.empty());
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, 1000.0);
    EXPECT_EQ(journal.TakeMessages(), std::vector<std::string>{"no park"});
}

TEST_F(HudTest, TheBuyButtonSwitchesLevelAndShowsItsPictureAndPrice) {
    hud->InitDataBuy(2);
    EXPECT_EQ(hud->Parts().item_icon->picture, "vehicle_02");
    EXPECT_EQ(Shown(hud->Parts().item_price_buy), "$1K");
    EXPECT_EQ(Shown(hud->Parts().item_level_buy), "2");
    // Level 0 is not in the catalogue, and the button is expected to settle on level 1.
    hud->InitDataBuy(0);
    EXPECT_EQ(hud->LevelBuying(), 1);
}

TEST_F(HudTest, FreeBoxCountdown) {
    // Each case starts from a rebuilt scene, so countdowns do not carry over. With the frame run
    // by Open, 11.8 seconds make 709 frames, short of the 720 in twelve seconds, while 24.1
    // seconds make 1447, past the 1440 needed for two boxes. In the last case the first box uses
    // up the single cell, so the second falls due on a full board and is held.
    struct Case {
        const char* why;
        int freeCells;
        double seconds;
        int wantDrops;
        bool wantHeldBack;
    };
    // The scene already ran one frame when each case starts.
    const Case cases[] = {
        {"not yet just short of twelve seconds", 6, 11.8, 0, false},
        {"one box at twelve seconds", 6, 12.0, 1, false},
        {"reloads for the next", 6, 24.1, 2, false},
        {"a full board holds the box back", 0, 12.5, 0, true},
        {"the last free cell takes the first box, then the board is full", 1, 24.5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        board = FakeBoard{};
        // Set before Open, because Open already runs a frame against this board.
        board.free = c.freeCells;
        Open();
        Run(c.seconds);
        EXPECT_EQ(board.freeBoxes, c.wantDrops);
        EXPECT_EQ(hud->IsMaxTimeTouch(), c.wantHeldBack);
    }
}

TEST_F(HudTest, AFreedCellTakesTheHeldBackBoxOnTheNextFrame) {
    board.free = 0;
    Run(13.0);
    ASSERT_TRUE(hud->IsMaxTimeTouch());
    // Waiting longer must neither drop the held box nor pile up more of them.
    Run(5.0);
    EXPECT_EQ(board.freeBoxes, 0);

    board.free = 1;
    hud->RefreshRandomRewardCondition();
    Run(kFrame);
    EXPECT_EQ(board.freeBoxes, 1);
    // The countdown is back at its full length, so the frame that drops the box takes no time off
    // the next one.
    EXPECT_FLOAT_EQ(hud->CurrentProcessTimeGetReward(), UIGameManager::FreeBoxSeconds);
}

TEST_F(HudTest, PanelButtonsAnswerWithTheirLevelGateOrTheirPanel) {
    struct Case {
        const char* button;
        int level;
        bool door;  // whether the panel is in the game
        std::vector<std::string> wantMessages;
        bool wantOpened;
    };
    // The level gate comes before the door: missions at level 2 answer "need level 3" although
    // their panel is present. Once the gate is passed, a panel without a door answers "coming
    // soon". The shop and settings rows show no gate at level 1.
    const Case cases[] = {
        {"hud.wheel", 1, true, {"need level 2"}, false},
        {"hud.wheel", 2, false, {"coming soon"}, false},
        {"hud.wheel", 2, true, {}, true},
        {"hud.missions", 2, true, {"need level 3"}, false},
        {"hud.boost", 2, true, {"need level 3"}, false},
        {"hud.missions", 3, false, {"coming soon"}, false},
        {"hud.shop", 1, false, {"coming soon"}, false},
        {"hud.settings", 1, true, {}, true},
    };
    const std::pair<const char*, HudPanel> panels[] = {{"hud.wheel", HudPanel::WheelLucky},
                                                       {"hud.missions", HudPanel::Mission},
                                                       {"hud.boost", HudPanel::BoostShop},
                                                       {"hud.shop", HudPanel::Shop},
                                                       {"hud.settings", HudPanel::Settings}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        PlayerData::Level = c.level;
        bool opened = false;
        for (const auto& [name, panel] : panels) {
            // All five doors are set again in each case, so a door from the previous round, which
            // refers to that round's `opened`, is replaced before the next press. An empty
            // function stands for a panel that is not in the game.
            hud->SetPanelDoor(panel, c.door && std::string_view(name) == c.button
                                         ? std::function<bool()>([&opened] { return opened = true; })
                                         : std::function<bool()>());
        }
        Press(c.button);
        // Comparing with one case's messages alone works because taking them also empties the
        // journal.
        EXPECT_EQ(journal.TakeMessages(), c.wantMessages);
        EXPECT_EQ(opened, c.wantOpened);
    }
}

TEST_F(HudTest, WhileTheTutorialLocksTheButtonsOnlyTheBuyButtonAnswers) {
    ActionManagerExtension::PostActionEvent(hud, ActionID::SetStateInteractUI, false);
    // Press still finds these buttons pressable, so the lock shows as a click without an answer,
    // not as a disabled button. Unlocked, the shop has no door and would say "coming soon", as it
    // does at the end.
    Press("hud.shop");
    Press("hud.wheel");
    EXPECT_TRUE(journal.TakeMessages().empty());
    SetCoins(100.0);
    Press("hud.buy");
    EXPECT_EQ(board.shopBoxes, std::vector<int>{1});

    ActionManagerExtension::PostActionEvent(hud, ActionID::SetStateInteractUI, true);
    Press("hud.shop");
    EXPECT_EQ(journal.TakeMessages(), std::vector<std::string>{"coming soon"});
}

TEST_F(HudTest, TextsFollowTheirRefreshEvents) {
    struct Case {
        const char* why;
        ActionID event;
        std::function<void()> change;
        // A pointer to member, so one loop can read a different label of the HUD for each row.
        platform::ObjectRef<platform::TextLabel> HudParts::*label;
        std::string want;
    };
    const Case cases[] = {
        {"coins", ActionID::RefreshUICoins,
         [] {
             testing::HoldCoins({1500.0, 0});
         },
         &HudParts::_TextCoins, "$1500"},
        {"coca", ActionID::RefreshUICoca,
         [] {
             testing::HoldCoca({12.0, 0});
         },
         &HudParts::_TextCoca, "12"},
        {"diamonds", ActionID::RefreshUIDiamonds, [] { testing::HoldDiamonds(42); }, &HudParts::_TextDiamonds,
         "42"},
        {"income in the new language", ActionID::RefreshLanguage,
         [] { ApplicationLanguage::Text_description_earning_each_sec = "{0} each second"; },
         &HudParts::_TextProfitPerSec, "$0 each second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.change();
        // The change alone must leave the label as it was; this proves that the event, and not the
        // setter, brings the new text.
        EXPECT_NE(Shown(hud->Parts().*c.label), c.want);
        ActionManagerExtension::PostActionEvent(hud, c.event);
        EXPECT_EQ(Shown(hud->Parts().*c.label), c.want);
    }
}

TEST_F(HudTest, TheCoinBalanceJumpsOnlyWhenCoinsArrive) {
    struct Case {
        const char* why;
        double coins;
        bool wantJump;
    };
    // The order matters, because each balance is compared with the one before it: up to 500, down
    // to 200, then 200 again.
    const Case cases[] = {
        {"coins arrive", 500.0, true}, {"coins are spent", 200.0, false}, {"no change", 200.0, false}};
    platform::SceneObject& coins = hud->Parts()._TextCoins->sceneObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetCoins(c.coins);
        ActionManagerExtension::PostActionEvent(hud, ActionID::RefreshUICoins);
        // Three frames are enough to catch the jump under way; the full second afterwards lets it
        // finish, so the next case starts from a scale of 1.
        Run(kFrame * 3);
        EXPECT_EQ(coins.transform().localScale().x != 1.0f, c.wantJump);
        Run(1.0);
        EXPECT_FLOAT_EQ(coins.transform().localScale().x, 1.0f);
    }
}

TEST_F(HudTest, ExperienceShowsProgressOrMaxAtTheTopLevel) {
    Contains::ExpNeedReach = 10;
    PlayerData::Exp = 3;
    hud->UpdateTextExp();
    EXPECT_EQ(Shown(hud->Parts()._TextExp), "3/10");
    Run(0.25);
    EXPECT_FLOAT_EQ(hud->Parts()._LevelProcess->fillAmount(), 0.3f);

    // A need of zero marks the top level. No frame runs before the checks, so the bar must be full
    // at once, without a share computed from 3 out of 0.
    Contains::ExpNeedReach = 0;
    hud->UpdateTextExp();
    EXPECT_EQ(Shown(hud->Parts()._TextExp), "MAX");
    EXPECT_FLOAT_EQ(hud->Parts()._LevelProcess->fillAmount(), 1.0f);
}

TEST_F(HudTest, TheExperienceBarIsRightFromTheFirstFrameAndAcrossALevelUp) {
    // The bar starts full; the first experience shown puts it in place at once.
    Contains::ExpNeedReach = 6;
    PlayerData::Exp = 0;
    hud->UpdateTextExp();
    Run(kFrame);
    EXPECT_FLOAT_EQ(hud->Parts()._LevelProcess->fillAmount(), 0.0f) << "0/6 shows as empty";

    PlayerData::Exp = 5;
    hud->UpdateTextExp();
    Run(0.25);
    // An ASSERT, because the jump to zero below proves something only if the bar really stood at
    // 5/6 first.
    ASSERT_NEAR(hud->Parts()._LevelProcess->fillAmount(), 5.0f / 6.0f, 1e-6);
    // A level-up starts the bar again from its new share at once, never gliding back through the old one.
    Contains::ExpNeedReach = 8;
    PlayerData::Exp = 0;
    hud->UpdateTextExp();
    EXPECT_EQ(Shown(hud->Parts()._TextExp), "0/8");
    EXPECT_FLOAT_EQ(hud->Parts()._LevelProcess->fillAmount(), 0.0f);
}

TEST_F(HudTest, TheDiamondIconShakesOnlyWhenDiamondsArrive) {
    struct Case {
        const char* why;
        int diamonds;
        bool wantShake;
    };
    // As with the coins, each row is judged against the balance left by the row before it.
    const Case cases[] = {
        {"diamonds arrive", 30, true}, {"diamonds are spent", 10, false}, {"no change", 10, false}};
    platform::SceneObject& icon = *hud->Parts().transform_diamonds.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testing::HoldDiamonds(c.diamonds);
        ActionManagerExtension::PostActionEvent(hud, ActionID::RefreshUIDiamonds);
        EXPECT_EQ(Shown(hud->Parts()._TextDiamonds), std::to_string(c.diamonds));
        Run(kFrame * 2);
        EXPECT_EQ(icon.transform().localScale().x != 1.0f, c.wantShake);
        Run(0.5);
        EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.0f);
    }
}

TEST_F(HudTest, TheNewWaveBannerShowsForItsTimeThenHides) {
    platform::SceneObject* banner = hud->Parts().transform_new_wave.get();
    scene->engine.startRoutine(hud->EnableNewWave("Wave 3"));
    // No frame has run yet: starting the routine carries it up to its first wait, so the banner is
    // already visible.
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(Shown(hud->Parts().text_new_wave), "Wave 3");
    Run(2.1);
    EXPECT_TRUE(banner->activeSelf());
    // This brings the total to 2.3 seconds, so the banner has to hide somewhere between 2.1 and
    // 2.3.
    Run(0.2);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(HudTest, TheGameOverBannerRevealsItsDescriptionAfterTheTitle) {
    // With a single tip in the table, whichever one is picked is known in advance.
    ApplicationLanguage::Text_tips_game = {"Merge two vehicles of the same level to get a stronger one."};
    scene->engine.startRoutine(hud->EnableGameOver("Wave 2 broke through!", "-$20"));
    platform::SceneObject& description = hud->Parts().text_description_game_over->sceneObject();
    EXPECT_FALSE(description.activeSelf());
    Run(1.3);
    EXPECT_TRUE(description.activeSelf());
    // The tip is split over two labels at a space, and neither part keeps that space, so joining
    // them with one gives back the whole sentence.
    EXPECT_EQ(Shown(hud->Parts().text_description_tips_game) + " " +
                  Shown(hud->Parts().text_description_tips_game_rest),
              ApplicationLanguage::Text_tips_game[0]);
    Run(2.8);
    EXPECT_FALSE(hud->Parts().transform_game_over->activeSelf());
    // The table is static and SetUp does not reset it, so it is emptied here for the tests that
    // follow.
    ApplicationLanguage::Text_tips_game.clear();
}

}  // namespace
}  // namespace convoy
