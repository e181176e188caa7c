#include "services/remote_manager.h"

#include "core/application_manager.h"
#include "core/contains.h"
#include "platform/log.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/remote_values.h"
#include "ui/application_language.h"
#include "ui/message_manager.h"

namespace convoy {
namespace {

const platform::LogChannel kLog{"###RemoteManager: "};

// What the player did with the update prompt, for the analytics.
constexpr std::string_view kUpdateShow = "update_dialog_show";
constexpr std::string_view kUpdateAccept = "update_dialog_update_press";
constexpr std::string_view kUpdateClose = "update_dialog_close_press";

void LogPromptEvent(std::string_view event, std::int64_t version) {
    if (auto* analytics = FirebaseLogger::Instance())
        analytics->SubmitCustomStats({{"version", std::to_string(version)}}, event);
}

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
    Contains::time_to_push = remote->GetValue<int>(KeyNotificationTime, Contains::time_to_push);
    if (is_check_update) return;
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
    if (*bundle >= version || skipped >= version) return;
    kLog.Debug("version " + std::to_string(version) + " is out");
    ShowUpdatePrompt(version, remote->GetValue<bool>(KeyUpdateSkip, false));
}

void RemoteManager::ShowUpdatePrompt(std::int64_t version, bool canClose) {
    MessageManager* messages = MessageManager::InstanceAwake();
    if (messages == nullptr) return;
    LogPromptEvent(kUpdateShow, version);
    messages->ShowForceMessage(
        ApplicationLanguage::Text_description_update_android, canClose,
        [version] {
            LogPromptEvent(kUpdateAccept, version);
            if (auto* shown = MessageManager::InstanceAwake()) shown->DisableForceHud();
            if (auto* application = ApplicationManager::Instance()) application->OpenUrlStore();
        },
        [version] {
            LogPromptEvent(kUpdateClose, version);
            Contains::SetLastVersionUpdate(std::to_string(version));
        });
}

}  // namespace convoy
