/*
 * Runs the manager's life in the scene: awake sets the start configuration and launches the
 * periodic clean-up, start deals with the banner and old reminders, and onDestroy ends the
 * clean-up. In between it tracks the open dialog and reacts to pause and resume. Nearly everything
 * outside is reached through outlets_, whose optional parts are checked before use.
 */
#include "economy/application_manager.h"

#include <stdexcept>

#include "core/contains.h"
#include "core/game_config.h"
#include "core/i_dialog.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace convoy {
namespace {

// Called while the members are being initialised, so a missing unit table throws before text_
// could hold a reference to nothing.
const Unit& RequiredUnits(const ApplicationOutlets& outlets) {
    if (outlets.units == nullptr) throw std::invalid_argument("ApplicationManager needs the unit table");
    return *outlets.units;
}

}  // namespace

// outlets_ is declared before text_ and so is initialised first; text_ must read the member, since
// the parameter has been moved from by then.
ApplicationManager::ApplicationManager(ApplicationOutlets outlets)
    : outlets_(std::move(outlets)), text_(RequiredUnits(outlets_)) {}

void ApplicationManager::awake() {
    Singleton::awake();
    // A second manager that did not become the instance stops here, so it neither resets the
    // shared configuration nor starts another clean-up loop.
    if (Instance() != this) return;
    // Must come before the routine starts: it sets isUpdate_, without which the clean-up loop
    // would end at its first check.
    InitConfig();
    LoadLevelParameter();
    startRoutine(CleanUpMemory());
}

void ApplicationManager::start() {
    if (outlets_.showBanner) outlets_.showBanner(true);
    // Reminders left from the last time the game went away must not come while it is being played.
    if (outlets_.cancelRetention) outlets_.cancelRetention();
}

void ApplicationManager::onDestroy() {
    isUpdate_ = false;
    Singleton::onDestroy();
}

void ApplicationManager::InitConfig() {
    GameConfig::_DefaultNumberBaseActive = 1;
    GameConfig::_NumberBasePlusForEachLevel = 1;
    GameConfig::_MaxNumberBaseActiveForEarning = 15;
    GameConfig::_DiamondBuySpeedUp = 3;
    if (outlets_.levels.GetMaxLevel) {
        GameConfig::_MaxLevel = outlets_.levels.GetMaxLevel();
    } else {
        GameConfig::_MaxLevel = 0;
        platform::LogWarning("level table not loaded: the highest level falls back to 0");
    }
    engine().time().setTargetFrameRate(Contains::IsBatteryOn() ? 30 : 60);
    if (outlets_.device != nullptr) {
        outlets_.device->multiTouchEnabled = false;
        outlets_.device->screenNeverSleeps = true;
    }
    isUpdate_ = true;
    IsGameReady = false;
}

void ApplicationManager::LoadLevelParameter() {
    if (outlets_.levels.GetExpWithLevel) {
        Contains::ExpNeedReach = outlets_.levels.GetExpWithLevel(PlayerData::Level);
    } else {
        Contains::ExpNeedReach = -1;
        platform::LogWarning("level table not loaded: the experience needed falls back to -1");
    }
}

platform::Routine ApplicationManager::CleanUpMemory() {
    // At a fixed beat, so the pause of letting go of assets never lands at a random moment.
    while (isUpdate_) {
        // Waiting comes first, so the first release happens one full interval after awake.
        co_await platform::WaitForSeconds{CleanUpInterval};
        if (outlets_.caches != nullptr) outlets_.caches->releaseUnused();
    }
}

void ApplicationManager::SetDialog(IDialog* iDialog) {
    if (dialog_ != nullptr) dialog_->DisableHud();
    IsDialogEnable = true;
    dialog_ = iDialog;
    if (outlets_.showBanner) outlets_.showBanner(false);
}

void ApplicationManager::UnSetDialog(IDialog* dialog) {
    // Only the current dialog clears the pointer; one that was already replaced leaves its
    // successor in place.
    if (dialog_ == dialog) dialog_ = nullptr;
    IsDialogEnable = false;
}

void ApplicationManager::onApplicationPause(bool paused) {
    if (paused) {
        PlayerData::_LastTimeOnline = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeOnline();
        if (outlets_.scheduleRetention) outlets_.scheduleRetention();
        // Stops scaled game time until the resume branch sets it back to 1.
        engine().time().setTimeScale(0.0f);
    } else {
        engine().time().setTimeScale(1.0f);
        if (outlets_.cancelRetention) outlets_.cancelRetention();
        if (outlets_.showBanner) outlets_.showBanner(false);
    }
}

}  // namespace convoy
