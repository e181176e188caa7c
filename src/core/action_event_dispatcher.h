#pragma once

#include <string_view>

#include "core/action_enums.h"
#include "core/event_dispatcher.h"

namespace convoy {

// The game's bus: "this value changed, refresh" notifications by ActionID.
class ActionEventDispatcher : public EventDispatcher<ActionEventDispatcher, ActionEnums::ActionID> {
  public:
    static std::string_view KeyText(ActionEnums::ActionID id) { return ActionEnums::GetKey(id); }
};

}  // namespace convoy
