#pragma once

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/ui_setting_manager.h"
#include "platform/object_ref.h"

namespace convoy {

// The settings panel as the one open dialog: the HUD's settings button opens it, and while it is open the
// board ignores touches.
class SettingManager final : public Singleton<SettingManager>, public IDialog {
  public:
    explicit SettingManager(platform::ObjectRef<UISettingManager> view)
        : _UiSettingManager(std::move(view)) {}

    void EnableHud() override;
    void DisableHud() override;
    bool IsOpen() const { return _UiSettingManager && _UiSettingManager->IsShown(); }

  private:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the design's name
    platform::ObjectRef<UISettingManager> _UiSettingManager;
};

}  // namespace convoy
