/*
 * Tracks the wait for the free-diamond offer. RefreshTime works out the truth from the stored
 * stamp, while CountDown only lowers the shown seconds between such recounts, and only while the
 * panel is open. Opening the panel, resuming the game and reaching zero each trigger a recount.
 * Despite its name, isReadyUpdate_ is true while the player still has to wait.
 */
#include "economy/diamond_manager.h"

#include <algorithm>
#include <chrono>

#include "core/game_config.h"
#include "core/seam.h"
#include "economy/application_manager.h"
#include "economy/helper.h"
#include "economy/i_board.h"
#include "economy/player_data.h"

namespace convoy {

void DiamondManager::awake() {
    Singleton::awake();
    // A second instance stops here and starts no countdown of its own.
    if (Instance() != this) return;
    // Right from the start the offer reflects the stamp the player left last time.
    RefreshTime();
    // Set before the routine starts, because CountDown ends once it finds the flag false.
    isUpdate_ = true;
    startRoutine(CountDown());
}

void DiamondManager::onDestroy() {
    isUpdate_ = false;
    Singleton::onDestroy();
}

void DiamondManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    if (uiDiamondManager_ != nullptr) uiDiamondManager_->EnableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->DisableTouch();
    // The seconds stood still while the panel was closed, so they are recounted on opening.
    RefreshTime();
    isEnable_ = true;
}

void DiamondManager::DisableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
    if (uiDiamondManager_ != nullptr) uiDiamondManager_->DisableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->EnableTouch();
    isEnable_ = false;
}

void DiamondManager::RefreshTime() {
    const std::chrono::duration<double> since =
        Helper::GetUtcTime() - PlayerData::StampTime(PlayerData::_LastTimeWatchAdsForFreeDiamonds);
    const double remaining =
        std::max(0.0, static_cast<double>(GameConfig::MaxTimeWaitingAdsForFreeDiamonds) - since.count());
    // Whole seconds, rounded down: with 0.6 s left the text shows zero, yet the offer stays locked
    // because the next line tests the unrounded value.
    timeForWaiting_ = static_cast<int>(remaining);
    isReadyUpdate_ = remaining > 0.0;
    ShowTime();
    if (uiDiamondManager_ != nullptr) uiDiamondManager_->UpdateState(!isReadyUpdate_);
}

void DiamondManager::ShowTime() {
    if (uiDiamondManager_ != nullptr) uiDiamondManager_->UpdateTime(Helper::ConvertToTime(timeForWaiting_));
}

platform::Routine DiamondManager::CountDown() {
    while (isUpdate_) {
        co_await platform::WaitForSeconds{1.0};
        if (!isReadyUpdate_ || !isEnable_) continue;
        if (timeForWaiting_ > 0) {
            --timeForWaiting_;
            ShowTime();
        }
        if (timeForWaiting_ <= 0) {
            isReadyUpdate_ = false;
            // The rounded count can reach zero up to a second early; the recount then sets
            // isReadyUpdate_ again and the loop retries a second later.
            RefreshTime();
        }
    }
}

void DiamondManager::onApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

}  // namespace convoy
