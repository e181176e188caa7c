#pragma once

#include "core/action_event_dispatcher.h"

namespace convoy {

// What any component calls to reach the game bus. Each answers the dispatcher, or does nothing and
// answers none when there is no dispatcher. The component argument is the caller and is not used.
class ActionManagerExtension {
  public:
    static ActionEventDispatcher* RegisterActionEvent(const platform::Component* mono,
                                                      ActionEnums::ActionID actionID,
                                                      const EventCallback& callback);
    static ActionEventDispatcher* RemoveActionEvent(const platform::Component* mono,
                                                    ActionEnums::ActionID actionID,
                                                    const EventCallback& callback);
    static ActionEventDispatcher* PostActionEvent(const platform::Component* mono,
                                                  ActionEnums::ActionID actionID,
                                                  const EventPayload& param = {});
};

}  // namespace convoy
