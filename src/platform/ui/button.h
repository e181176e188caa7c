#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ui/ui_rect.h"

namespace convoy::platform {

class Engine;

// A button on screen. Its name is stable, so scripts and tests press it by name; it can be pressed while
// it is interactable (and so is every canvas group above it) and visible (its object active in the
// hierarchy and the button enabled). Fingers find it through the UiRect of its object or the nearest one
// above; a button with none can only be pressed by name.
class Button : public ComponentOf<Button> {
  public:
    explicit Button(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool visible() const { return isActiveAndEnabled(); }
    bool pressable() const;
    // Where a finger can press it, in logical screen pixels.
    std::optional<ScreenRect> hitRect() const;

    void addOnClick(std::function<void()> action) { onClick_.push_back(std::move(action)); }
    // Runs the click handlers in the order they were added; false (nothing runs) when not pressable.
    bool click();

  private:
    std::string name_;
    bool interactable_ = true;
    std::vector<std::function<void()>> onClick_;
};

// The buttons that can be pressed now, sorted by name.
std::vector<Button*> PressableButtons(const Engine& engine);
// The first pressable button with that name, or none.
Button* FindPressableButton(const Engine& engine, std::string_view name);

}  // namespace convoy::platform
