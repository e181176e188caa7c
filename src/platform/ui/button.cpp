/*
 * Decides whether a button can be pressed, where, and what a press runs; lookup by name uses the
 * same test as click, so a hidden or blocked button is not found.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui/canvas_group.h"

namespace convoy::platform {

bool Button::pressable() const {
    return visible() && interactable_ && InteractableThroughGroups(sceneObject());
}

std::optional<ScreenRect> Button::hitRect() const {
    // Does not depend on pressable: a button that is not interactable still reports its rectangle.
    if (const UiRect* rect = NearestUiRect(sceneObject())) return rect->screenRect();
    return std::nullopt;
}

bool Button::click() {
    if (!pressable()) return false;
    // A handler may add handlers or close the panel that holds this button; run what was there.
    const auto handlers = onClick_;
    for (const auto& handler : handlers) handler();
    return true;
}

std::vector<Button*> PressableButtons(const Engine& engine) {
    auto buttons = engine.findObjectsOfType<Button>();
    std::erase_if(buttons, [](const Button* button) { return !button->pressable(); });
    // Equal names keep the order the engine listed them in, which settles which duplicate
    // FindPressableButton returns.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const Button* a, const Button* b) { return a->name() < b->name(); });
    return buttons;
}

Button* FindPressableButton(const Engine& engine, std::string_view name) {
    for (Button* button : PressableButtons(engine)) {
        if (button->name() == name) return button;
    }
    return nullptr;
}

}  // namespace convoy::platform
