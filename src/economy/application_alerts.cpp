/*
 * Shows the player the common alerts and rate prompts, and opens web pages. The alerts pick a text
 * and pass it to ShowMessage, the rate checks end in ShowRatePrompt, and the store page goes
 * through OpenUrl. Those three are where a missing outlet is handled: they write a debug line
 * instead, so callers need no check of their own.
 */
#include <string>

#include "core/application_language.h"
#include "core/messages.h"
#include "core/text_format.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "platform/log.h"

namespace convoy {
namespace {

// The first tutorial; the level-based rate prompts wait until the player has finished it.
constexpr int kHowToPlayGameTutorial = 1;

// True for 5, 10, 15 and so on. Zero also divides evenly by 5, so it is ruled out first.
bool IsRateLevel(int level) { return level > 0 && level % 5 == 0; }

}  // namespace

void ApplicationManager::ShowMessage(std::string_view text) {
    if (outlets_.messages != nullptr) {
        outlets_.messages->ShowMessage(text);
    } else {
        platform::LogDebug("message with nowhere to show it: " + std::string(text));
    }
}

void ApplicationManager::ShowRatePrompt() {
    if (outlets_.messages != nullptr) {
        outlets_.messages->ShowRate(false);
    } else {
        platform::LogDebug("rate prompt with nowhere to show it");
    }
}

// True means the caller should stop, because the player has already been told why. A player
// exactly at the required level passes: level 10 against a requirement of 10 returns false.
bool ApplicationManager::AlertLevelRequire(int level) {
    if (PlayerData::Level >= level) return false;
    ShowMessage(FormatText(ApplicationLanguage::Text_description_require_level, std::to_string(level)));
    return true;
}

void ApplicationManager::AlertNoAdsAvailable() {
    ShowMessage(ApplicationLanguage::Text_description_no_more_ads);
}

void ApplicationManager::AlertNoMorePark() {
    ShowMessage(ApplicationLanguage::Text_description_no_more_park);
}

void ApplicationManager::AlertCompletedMission() {
    ShowMessage(ApplicationLanguage::Text_description_mission_not_complete);
}

void ApplicationManager::AlertNotEnoughCurrency(CurrencyEnums::CurrencyId id) {
    using enum CurrencyEnums::CurrencyId;
    switch (id) {
        case Diamonds:
            ShowMessage(ApplicationLanguage::Text_description_not_enough_diamonds);
            break;
        case Coca:
            ShowMessage(ApplicationLanguage::Text_description_not_enough_coca);
            break;
        case Cash:
            ShowMessage(ApplicationLanguage::Text_description_not_enough_cash);
            break;
        case Lock:
            ShowMessage(ApplicationLanguage::Text_description_locked);
            break;
        case Ads:  // the price is a video; there is nothing to lack
            break;
    }
}

// Tests the level as it stands, not a change of level, so every call made while the player is at
// level 10 prompts again. Call it once per level gained.
void ApplicationManager::CheckPlayerLevelRate() {
    if (PlayerData::IsTutorialCompleted(kHowToPlayGameTutorial) && IsRateLevel(PlayerData::Level))
        ShowRatePrompt();
}

// The same test on the highest unlocked level instead of the player's own.
void ApplicationManager::CheckUnlockLevelRate() {
    if (PlayerData::IsTutorialCompleted(kHowToPlayGameTutorial) &&
        IsRateLevel(PlayerData::LastLevelUnlocked)) {
        ShowRatePrompt();
    }
}

void ApplicationManager::OpenUrlStore() { OpenUrl(outlets_.storeUrl); }

void ApplicationManager::OpenUrl(std::string_view url) {
    if (outlets_.openUrl) {
        outlets_.openUrl(url);
    } else {
        platform::LogDebug("open page: " + std::string(url));
    }
}

}  // namespace convoy
