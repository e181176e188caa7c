// Every text the game draws on its screens, in every shipped language, fits the box it is drawn in: with
// the largest balances, on the HUD, every panel and every message.

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/unlock_manager.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/game_config.h"
#include "core/text_format.h"
#include "economy/coca_manager.h"
#include "economy/diamond_manager.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "features/level_player_manager.h"
#include "features/mission_manager.h"
#include "features/setting_manager.h"
#include "features/ui_bonus_balloon.h"
#include "features/ui_mission_manager.h"
#include "features/wheel_lucky_manager.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/text_cache.h"
#include "platform/ui/button.h"
#include "services/facebook_login_button.h"
#include "services/firebase_remote_config_controller.h"
#include "services/mobile_native_popups_controller.h"
#include "services/vpn_checker_controller.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"
#include "ui/message_manager.h"
#include "ui/tutorial_view.h"
#include "ui/ui_game_manager.h"
#include "ui/ui_language_manager.h"
#include "ui/ui_native_dialog.h"

namespace convoy {
namespace {

using platform::TextAlign;
using platform::TextItem;

// A text may shrink to fit its box, but no further than this share of its size: below it reads poorly.
constexpr float kLegibleShare = 0.65f;
// Text boxes are checked against this width, so it has to be in the units of the renderer's text
// positions.
constexpr float kScreenWidth = 540.0f;

// Line widths in the game's own fonts.
class FontRuler {
  public:
    // ready_ remembers whether TTF_Init succeeded, so that TTF_Quit is called only to match a
    // successful start.
    FontRuler() : ready_(TTF_Init() == 0) {}
    ~FontRuler() {
        // The fonts must be closed before TTF_Quit, which shuts down the library they belong to.
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }
    // A copy would hold the same font pointers and close them a second time.
    FontRuler(const FontRuler&) = delete;
    FontRuler& operator=(const FontRuler&) = delete;

    float width(const std::string& text, float fontSize, bool bold) {
        // TTF_OpenFont takes whole sizes, so the size is rounded and kept at 1 or more: 17.5
        // becomes 18, 0.3 becomes 1.
        const int size = std::max(1, static_cast<int>(std::lround(fontSize)));
        // A reference into the map: a new key starts as null, and the font opened below is stored
        // through it for later calls. A font that failed to open stays null and is tried again
        // next time.
        TTF_Font*& font = fonts_[{size, bold}];
        if (font == nullptr) {
            const platform::sdl::FontFiles files = platform::sdl::DefaultFontFiles();
            font = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), size);
        }
        int width = 0;
        int height = 0;
        // The null check comes first, so TTF_SizeUTF8 is not handed a missing font. The 0 returned
        // here would pass as a perfect fit, which is why the failure is recorded before it.
        if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
            ADD_FAILURE() << "cannot measure " << text;
            return 0.0f;
        }
        return static_cast<float>(width);
    }

  private:
    bool ready_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// The position is the text's left end, right end or middle, depending on its alignment. With x at
// 270 and a box 200 wide, the box starts at 270, 70 or 170.
float BoxLeft(const TextItem& text) {
    if (text.align == TextAlign::Left) return text.position.x;
    if (text.align == TextAlign::Right) return text.position.x - text.maxWidth;
    return text.position.x - text.maxWidth * 0.5f;
}

class TextsFit : public testing::GameHostFixture, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        // The language and the skipped lesson have to be in place before StartGame, so that the
        // game comes up with them.
        services.prefs.setString("PlayerLanguage", GetParam());
        SkipFirstLesson();
        // A fatal failure inside StartGame returns only from that call; the macro carries it on,
        // so SetUp stops before it touches a game that did not start.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // The largest balances the chips must hold.
        testing::HoldCoins({999.99, 11});
        testing::HoldCoca({999999.0, 1});
        testing::HoldDiamonds(999999);
        // The events ask the HUD to show the new balances, and the half second after them gives it
        // time before a test measures.
        for (auto refresh : {ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUICoca,
                             ActionEnums::ActionID::RefreshUIDiamonds}) {
            ActionManagerExtension::PostActionEvent(nullptr, refresh);
        }
        Run(0.5);
    }

    // Every screen text drawn now against its box.
    void ExpectEveryTextFits(const std::string& screen) {
        SCOPED_TRACE(GetParam() + ": " + screen);
        int checked = 0;
        for (const auto& item : renderer.build(*host.engine()).submitted()) {
            const auto* text = std::get_if<TextItem>(&item.shape);
            // Left out are texts that show nothing, being empty or fully transparent, and those
            // without a box width, which have nothing to fit into.
            if (text == nullptr || text->text.empty() || text->maxWidth <= 0.0f || text->opacity <= 0.0f)
                continue;
            ++checked;
            const float width = ruler.width(text->text, text->fontSize, text->bold);
            // With a share of 0.65 a text may be up to about 1.54 times as wide as its box, so 300
            // px needs a box of at least 195.
            EXPECT_GE(platform::FitShare(width, text->maxWidth), kLegibleShare)
                << '"' << text->text << "\" is " << width << " px wide for a box of " << text->maxWidth;
            // The half unit at either side allows for rounding when a box spans the full width, as
            // a centred one at 270 that is 540 wide does.
            EXPECT_GE(BoxLeft(*text), -0.5f) << '"' << text->text << "\" has its box off the screen";
            EXPECT_LE(BoxLeft(*text) + text->maxWidth, kScreenWidth + 0.5f)
                << '"' << text->text << "\" has its box off the screen";
        }
        // Without the count, a screen that failed to open would pass, since the loop would have
        // nothing to check.
        EXPECT_GT(checked, 0) << "nothing drawn";
    }

    platform::SceneRenderer renderer;
    FontRuler ruler;
};

TEST_P(TextsFit, TheHudAndItsBanners) {
    ExpectEveryTextFits("hud");
    UIGameManager& hud = *UIGameManager::Instance();
    // The banner is a routine that the engine drives, so it is started here and measured half a
    // second later, while it is still showing.
    host.engine()->startRoutine(
        hud.EnableNewWave(FormatText(ApplicationLanguage::Text_description_new_wave, "888")));
    Run(0.5);
    ExpectEveryTextFits("new wave");
    host.engine()->startRoutine(
        hud.EnableGameOver(FormatText(ApplicationLanguage::Text_description_wave_failed, "888"),
                           FormatText(ApplicationLanguage::Text_description_wave_lost, {"2", "$999.99B"})));
    Run(1.6);
    ExpectEveryTextFits("game over");
}

TEST_P(TextsFit, TheLevelUpPanel) {
    LevelPlayerManager::Instance()->Init(30);
    Run(2.5);
    ExpectEveryTextFits("level up");
}

TEST_P(TextsFit, TheNewVehiclePanelForEveryVehicle) {
    UnlockManager& unlock = *UnlockManager::Instance();
    for (int level = 1; level <= 30; ++level) {
        unlock.UnlockItemLevel(level);
        Run(0.8);
        ExpectEveryTextFits("new vehicle " + std::to_string(level));
        // Closes the panel before the next unlock, so each round measures the panel of its own
        // level.
        unlock.DisableHud();
    }
}

TEST_P(TextsFit, TheMessagesAndPrompts) {
    MessageManager& messages = *MessageManager::Instance();
    for (const auto& text : ApplicationLanguage::SingleTexts()) {
        // Comparing with 0 asks for the prefix, not for a match anywhere; only texts that begin
        // with one of the two are shown as messages.
        if (text.key.find("Text_description_not_enough") != 0 &&
            text.key.find("Text_description_no_more") != 0)
            continue;
        messages.ShowMessage(*text.field);
        Run(0.3);
        ExpectEveryTextFits(std::string(text.key));
    }
    messages.ShowNotice(ApplicationLanguage::Text_completed_mission, "icon_missions");
    messages.ShowForceMessage(ApplicationLanguage::Text_description_update_android, true, {}, {});
    Run(0.3);
    // The notice and the prompt are on screen together, so one check covers both. The prompt is
    // then closed to make room for the rating one.
    ExpectEveryTextFits("notice and update prompt");
    messages.DisableForceHud();
    messages.ShowRate(true);
    Run(0.3);
    ExpectEveryTextFits("rate prompt");
}

TEST_P(TextsFit, TheFirstLessonsBubbles) {
    // The lesson was skipped in SetUp, so its view may be inactive and the search has to include
    // inactive objects.
    TutorialView& view = *host.engine()->findObjectOfType<TutorialView>(platform::FindMode::IncludeInactive);
    using Texts = ApplicationLanguage;
    // The board, the cars and the bubble are set up once, in this order, before the first text
    // pops; after that only the text changes.
    view.ShowBoard();
    view.PopCars();
    view.PrepareBubble();
    for (const std::string* text :
         {&Texts::Text_description_welcome_racer, &Texts::Text_description_racing,
          &Texts::Text_description_racing_II, &Texts::Text_description_tutorial_upgrade,
          &Texts::Text_description_tutorial_speed_up, &Texts::Text_description_tutorial_start_game}) {
        view.PopBubble(*text);
        Run(0.3);
        ExpectEveryTextFits(*text);
    }
}

TEST_P(TextsFit, TheLanguagePicker) {
    UILanguageManager::InstanceAwake()->EnableHud();
    Run(0.3);
    ExpectEveryTextFits("language picker");
}

// The alert dialogs of the publisher layer (their texts are the same in every language) and the login
// button offered beside them.
TEST_P(TextsFit, TheNativeDialogsAndTheLoginButton) {
    using Vpn = VpnCheckerController;
    auto& popups = *MobileNativePopupsController::Instance();
    const std::string vpnText(Vpn::kWarningText);
    const std::string offline(Vpn::kNoInternetText);
    const std::string timeout(Vpn::kTimeoutText);
    popups.ShowMessage(std::string(Vpn::kWarningTitle), vpnText, std::string(Vpn::kWarningButton));
    popups.ShowMessage(" ", offline, "Ok");
    popups.ShowMessage("", timeout, "Ok");
    popups.ShowDialog("", "Do you like the game?", "No", "Yes");
    popups.ShowRate("Rate Us!", "Please rate us on the Play Store", "Yes", "No", "Later");
    popups.ShowDialog("Log in", "Log in to Convoy with your social account?", "Cancel", "Log in");
    // The six dialogs were requested back to back but open one at a time, in the order of the
    // requests. These names only label failures, so they must keep that order. PressFirst
    // dismisses the open dialog, and the next has 0.4 seconds to appear.
    for (const char* dialog : {"vpn warning", "no internet", "timeout", "opinion", "rate", "login"}) {
        Run(0.4);
        ASSERT_TRUE(UINativeDialog::Instance()->IsOpen()) << dialog;
        ExpectEveryTextFits(dialog);
        UINativeDialog::Instance()->PressFirst();
    }
    // The button depends on a remote setting, so the value is put in as if fetched, and State
    // confirms that it took effect before the text is measured.
    FirebaseRemoteConfigController::Instance()->SetFetchedValue(FacebookLoginButton::KEY_REMOTE_STATE,
                                                                "true");
    Run(0.4);
    ASSERT_TRUE(host.engine()->findObjectOfType<FacebookLoginButton>()->State());
    ExpectEveryTextFits("login button");
}

// Finishes the quest of that kind and claims it: it climbs a level, or leaves the panel after its last.
void FinishAndClaim(MissionManager& missions, MissionId id) {
    // The target is read once, before the first event, so progress made during the loop does not
    // change the count: a target of 5 posts five events, then claims.
    for (int left = missions.GetQuantityTarget(id); left > 0; --left)
        MissionManagerExtension::PostMissionEvent(nullptr, id);
    missions.OnGetReward(id);
}

TEST_P(TextsFit, TheQuestPanel) {
    // The quests open at this player level, so it is set before the panel is shown.
    PlayerData::Level = GameConfig::UnlockMissionLevel;
    MissionManager& missions = *MissionManager::Instance();
    UIMissionManager::Instance()->EnableHud();
    Run(0.3);
    ExpectEveryTextFits("quests at their first levels");
    // The last levels ask for the most, the widest descriptions and counts.
    for (const MissionData& daily : missions.Tables().DailyQuest) {
        // One claim climbs one level, so LastLevel() claims from level 0 end on the last level
        // with its quest still open: a last level of 3 takes three.
        for (int level = 0; level < daily.LastLevel(); ++level)
            FinishAndClaim(missions, daily.GetMissionId());
    }
    Run(0.3);
    ExpectEveryTextFits("quests at their last levels");
    // One more claim each finishes the last levels, which takes the quests off the panel and
    // brings up the countdown checked below.
    for (const MissionData& daily : missions.Tables().DailyQuest)
        FinishAndClaim(missions, daily.GetMissionId());
    Run(0.3);
    ASSERT_TRUE(UIMissionManager::Instance()->IsEnableNoticeOutOfDailyQuest());
    ExpectEveryTextFits("no quest left, the countdown");
}

TEST_P(TextsFit, TheWheelBalloonSettingsAndCurrencyPanels) {
    WheelLuckyManager& wheel = *WheelLuckyManager::Instance();
    wheel.EnableWheelLuckyManager();
    Run(0.3);
    ExpectEveryTextFits("wheel");
    ASSERT_TRUE(platform::FindPressableButton(*host.engine(), "wheel.spin")->click());
    // The wheel needs time to spin and stop before its prize shows; the reward is then taken so
    // that the wheel can be closed.
    Run(8.0);
    ExpectEveryTextFits("wheel prize");
    wheel.TapToGetReward();
    wheel.DisableWheelLuckyManager();

    UIBonusBalloon& balloon =
        *host.engine()->findObjectOfType<UIBonusBalloon>(platform::FindMode::IncludeInactive);
    balloon.ShowPrize("currency_cash", "$999.99B", "reward_x5_coins");
    balloon.OpenDialog(ApplicationLanguage::Text_label_bonus_reward,
                       ApplicationLanguage::Text_description_watch_to_get_free,
                       ApplicationLanguage::Text_label_free);
    Run(0.3);
    ExpectEveryTextFits("balloon dialog");
    // Each panel is closed before the next opens, so that a failure's label names the panel whose
    // text is too wide.
    balloon.CloseDialog();

    SettingManager::Instance()->EnableHud();
    Run(0.3);
    ExpectEveryTextFits("settings");
    SettingManager::Instance()->DisableHud();

    DiamondManager::Instance()->EnableHud();
    Run(0.3);
    ExpectEveryTextFits("diamonds");
    DiamondManager::Instance()->DisableHud();

    CocaManager& coca = *CocaManager::Instance();
    coca.EnableHud();
    // Raises the amount to the most that the coins held since SetUp can buy, which gives the
    // widest numbers.
    coca.MaxValue();
    Run(0.3);
    ExpectEveryTextFits("coca, all the coins can buy");
    coca.DisableHud();
}

std::vector<std::string> ShippedLanguageCodes() {
    std::vector<std::string> codes;
    for (const auto& entry :
         std::filesystem::directory_iterator(ApplicationLanguage::DefaultLanguageFolder())) {
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    }
    // A directory is listed in no fixed order; sorting keeps the order of the test instances the
    // same everywhere.
    std::sort(codes.begin(), codes.end());
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit, ::testing::ValuesIn(ShippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             // The code becomes part of the test's name, so GoogleTest accepts
                             // only letters, digits and underscores in it, and no two files may
                             // give the same one.
                             return language.param;
                         });

}  // namespace
}  // namespace convoy
