/*
 * Listens for remote configuration changes, copies the notification time into shared state and
 * starts a single update check per run. The check waits until the game is ready, then compares
 * three version numbers and calls the prompt if the remote one is ahead.
 */
#include "services/remote_manager.h"

#include "core/contains.h"
#include "economy/application_manager.h"
#include "platform/log.h"
#include "services/firebase_remote_config_controller.h"
#include "services/remote_values.h"

namespace convoy {
namespace {

const platform::LogChannel kLog{"###RemoteManager: "};

}  // namespace

void RemoteManager::start() {
    if (Instance() != this) return;
    if (auto* remote = FirebaseRemoteConfigController::InstanceAwake())
        listener_ = remote->OnValuesChanged([this] { OnCompleted(); });
}

void RemoteManager::onDestroy() {
    if (auto* remote = FirebaseRemoteConfigController::Instance()) remote->RemoveListener(listener_);
    Singleton::onDestroy();
}

void RemoteManager::OnCompleted() {
    const auto* remote = FirebaseRemoteConfigController::Instance();
    if (remote == nullptr) return;
    // The current value doubles as the fallback, so a missing or unreadable remote value leaves it
    // as it was.
    Contains::time_to_push = remote->GetValue<int>(KeyNotificationTime, Contains::time_to_push);
    if (is_check_update) return;
    // Set before the routine starts, so a further change arriving during the wait does not start a
    // second one.
    is_check_update = true;
    startRoutine(CheckUpdateWhenReady());
}

platform::Routine RemoteManager::CheckUpdateWhenReady() {
    co_await platform::WaitUntil{[] { return ApplicationManager::IsGameReady; }};
    CheckUpdate();
}

void RemoteManager::CheckUpdate() {
    const auto* remote = FirebaseRemoteConfigController::Instance();
    const auto bundle = ParseRemoteInt(bundleVersion_);
    if (remote == nullptr || !bundle) return;
    const auto version = remote->GetValue<std::int64_t>(KeyUpdateVersion, 0);
    const std::int64_t skipped = ParseRemoteInt(Contains::LastVersionUpdate()).value_or(0);
    // With build 12 and remote version 14, a skipped version of 13 still prompts and 14 does not.
    // A missing remote version reads as 0, which no build number from 0 up falls below.
    if (*bundle >= version || skipped >= version) return;
    kLog.Debug("version " + std::to_string(version) + " is out");
    if (promptUpdate_ != nullptr) promptUpdate_(version, remote->GetValue<bool>(KeyUpdateSkip, false));
}

}  // namespace convoy
