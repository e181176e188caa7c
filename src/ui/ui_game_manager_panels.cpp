/*
 * Opens the feature panels from the HUD's buttons. The button handlers go through OpenPanel, which
 * checks the tutorial lock, then the player's level, and then calls the door stored by
 * SetPanelDoor. Its result tells whether the press got past the lock and the level gate, not
 * whether a panel appeared. The item shop, equipment shop and speed-up handlers use that result to
 * decide on clearing a badge or reporting to the tutorial.
 */
#include <array>

#include "core/application_language.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/tutorial_manager_extension.h"
#include "ui/message_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The player level each panel opens at; 0 for none.
constexpr std::array<int, HudPanelCount> kRequireLevel = [] {
    // The braces set all entries to 0, so a panel not named below has no level gate.
    std::array<int, HudPanelCount> levels{};
    levels[static_cast<std::size_t>(HudPanel::WheelLucky)] = GameConfig::UnlockLuckyWheelLevel;
    levels[static_cast<std::size_t>(HudPanel::Mission)] = GameConfig::UnlockMissionLevel;
    levels[static_cast<std::size_t>(HudPanel::BoostShop)] = GameConfig::UnlockBoosterLevel;
    return levels;
}();

}  // namespace

// A locked or level-gated button did nothing, so it tells the lesson nothing either.
void UIGameManager::PostTutorialProgress() {
    TutorialManagerExtension::PostCompletedTutorial(TutorialEnums::TutorialId::HowToPlayGame);
}

bool UIGameManager::OpenPanel(HudPanel panel) {
    // Returns before the sound, so a locked button stays silent, while a level-gated one clicks
    // and shows an alert.
    if (!interactReady_) return false;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    const int required = kRequireLevel[static_cast<std::size_t>(panel)];
    // Reaching the level is enough: with a required level of 5, a player at 4 gets the alert and a
    // player at 5 goes through.
    if (PlayerData::Level < required) {
        if (ApplicationManager* application = ApplicationManager::Instance())
            application->AlertLevelRequire(required);
        return false;
    }
    // A panel that is not in the game yet says so instead of staying silent.
    const auto& open = doors_[static_cast<std::size_t>(panel)];
    // The empty check has to come first, as calling an empty std::function throws.
    if (!open || !open())
        MessageManagerExtension::ShowMessage(ApplicationLanguage::Text_description_more_come_soon);
    // Also true after the coming-soon message, so a shop's notice badge goes out even when its
    // door did not open.
    return true;
}

void UIGameManager::OpenShop() { OpenPanel(HudPanel::Shop); }

void UIGameManager::OpenKittyShop() {
    if (!OpenPanel(HudPanel::ItemShop)) return;
    SetStateNoticeShop(false);
    PostTutorialProgress();
}

void UIGameManager::OpenUpgradeShop() {
    if (!OpenPanel(HudPanel::EquipmentShop)) return;
    SetStateNoticeEquipments(false);
    PostTutorialProgress();
}

void UIGameManager::OpenSpeedUp() {
    if (OpenPanel(HudPanel::SpeedUp)) PostTutorialProgress();
}

void UIGameManager::InteractMoreCash() { OpenPanel(HudPanel::MoreCash); }

void UIGameManager::OpenTradeCoca() { OpenPanel(HudPanel::TradeCoca); }

void UIGameManager::OpenDiamondsShop() { OpenPanel(HudPanel::DiamondsShop); }

void UIGameManager::OpenSettings() { OpenPanel(HudPanel::Settings); }

void UIGameManager::OpenWheelLucky() { OpenPanel(HudPanel::WheelLucky); }

void UIGameManager::OpenMission() { OpenPanel(HudPanel::Mission); }

void UIGameManager::InteractBoostShop() { OpenPanel(HudPanel::BoostShop); }

}  // namespace convoy
