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
    if (Instance() != this) return;
    // Right from the start the offer reflects the stamp the player left last time.
    RefreshTime();
    IsUpdate = true;
    startRoutine(CountDown());
}

void DiamondManager::onDestroy() {
    IsUpdate = false;
    Singleton::onDestroy();
}

void DiamondManager::EnableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->SetDialog(this);
    if (_UIDiamondManager != nullptr) _UIDiamondManager->EnableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->DisableTouch();
    RefreshTime();
    IsEnable = true;
}

void DiamondManager::DisableHud() {
    if (auto* application = ApplicationManager::InstanceAwake()) application->UnSetDialog(this);
    if (_UIDiamondManager != nullptr) _UIDiamondManager->DisableHud();
    if (auto* board = Seam<IBoard>::InstanceAwake()) board->EnableTouch();
    IsEnable = false;
}

void DiamondManager::RefreshTime() {
    const std::chrono::duration<double> since =
        Helper::GetUtcTime() - PlayerData::StampTime(PlayerData::_LastTimeWatchAdsForFreeDiamonds);
    const double remaining =
        std::max(0.0, static_cast<double>(GameConfig::MaxTimeWaitingAdsForFreeDiamonds) - since.count());
    _TimeForWaiting = static_cast<int>(remaining);
    _IsReadyUpdate = remaining > 0.0;
    ShowTime();
    if (_UIDiamondManager != nullptr) _UIDiamondManager->UpdateState(!_IsReadyUpdate);
}

void DiamondManager::ShowTime() {
    if (_UIDiamondManager != nullptr) _UIDiamondManager->UpdateTime(Helper::ConvertToTime(_TimeForWaiting));
}

platform::Routine DiamondManager::CountDown() {
    while (IsUpdate) {
        co_await platform::WaitForSeconds{1.0};
        if (!_IsReadyUpdate || !IsEnable) continue;
        if (_TimeForWaiting > 0) {
            --_TimeForWaiting;
            ShowTime();
        }
        if (_TimeForWaiting <= 0) {
            _IsReadyUpdate = false;
            RefreshTime();
        }
    }
}

void DiamondManager::onApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

}  // namespace convoy
