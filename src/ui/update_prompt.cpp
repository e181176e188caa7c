/*
 * Raises the update message through MessageManager and hands it one callback for accepting and one
 * for closing. Showing, accepting and closing each log an event with the version. The callbacks
 * run later, so they capture only the version and look the managers up again.
 */
#include "ui/update_prompt.h"

#include <string>
#include <string_view>

#include "core/application_language.h"
#include "core/contains.h"
#include "economy/application_manager.h"
#include "services/firebase_logger.h"
#include "ui/message_manager.h"

namespace convoy {
namespace {

constexpr std::string_view kUpdateShow = "update_dialog_show";
constexpr std::string_view kUpdateAccept = "update_dialog_update_press";
constexpr std::string_view kUpdateClose = "update_dialog_close_press";

void LogPromptEvent(std::string_view event, std::int64_t version) {
    if (auto* analytics = FirebaseLogger::Instance())
        analytics->SubmitCustomStats({{"version", std::to_string(version)}}, event);
}

}  // namespace

void ShowUpdatePrompt(std::int64_t version, bool canClose) {
    MessageManager* messages = MessageManager::InstanceAwake();
    // Leaving before the log call keeps a show event from being counted when there is no manager
    // to show the message.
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
