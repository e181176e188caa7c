/*
 * Forwards register, remove and post calls to the ActionEventDispatcher, which is looked up afresh
 * on each call and not kept. The returned pointer tells the caller whether there was a dispatcher
 * to take the call.
 */
#include "core/action_manager_extension.h"

namespace convoy {

ActionEventDispatcher* ActionManagerExtension::RegisterActionEvent(const platform::Component*,
                                                                   ActionEnums::ActionID actionID,
                                                                   const EventCallback& callback) {
    ActionEventDispatcher* dispatcher = Singleton<ActionEventDispatcher>::InstanceAwake();
    // Without a dispatcher the callback is dropped, not queued, so after a null answer the caller
    // has to register again.
    if (dispatcher != nullptr) dispatcher->RegisterEvent(actionID, callback);
    return dispatcher;
}

ActionEventDispatcher* ActionManagerExtension::RemoveActionEvent(const platform::Component*,
                                                                 ActionEnums::ActionID actionID,
                                                                 const EventCallback& callback) {
    ActionEventDispatcher* dispatcher = Singleton<ActionEventDispatcher>::InstanceAwake();
    if (dispatcher != nullptr) dispatcher->RemoveEvent(actionID, callback);
    return dispatcher;
}

ActionEventDispatcher* ActionManagerExtension::PostActionEvent(const platform::Component*,
                                                               ActionEnums::ActionID actionID,
                                                               const EventPayload& param) {
    ActionEventDispatcher* dispatcher = Singleton<ActionEventDispatcher>::InstanceAwake();
    // The payload is passed on unread, so poster and listener must agree on what an event carries.
    if (dispatcher != nullptr) dispatcher->PostEvent(actionID, param);
    return dispatcher;
}

}  // namespace convoy
