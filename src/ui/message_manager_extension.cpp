/*
 * Hands a toast to whichever MessageManager is awake at the time of the call.
 */
#include "ui/message_manager_extension.h"

#include "ui/message_manager.h"

namespace convoy {

void MessageManagerExtension::ShowMessage(std::string_view message) {
    if (MessageManager* manager = MessageManager::InstanceAwake()) manager->ShowMessage(message);
}

}  // namespace convoy
