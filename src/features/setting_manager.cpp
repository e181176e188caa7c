/*
 * Opens and closes the settings view, keeping the application's open dialog and the board's
 * touches in step with it.
 */
#include "features/setting_manager.h"

#include "economy/application_manager.h"
#include "economy/board_touch.h"

namespace convoy {

void SettingManager::EnableHud() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (app != nullptr && app->OpenDialog() != this) app->SetDialog(this);
    if (_UiSettingManager) _UiSettingManager->EnableHud();
    SetBoardTouchReady(false);
}

void SettingManager::DisableHud() {
    if (_UiSettingManager) _UiSettingManager->DisableHud();
    SetBoardTouchReady(true);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        // Clears the slot only if it still holds this panel, so another dialog's entry stays.
        if (app->OpenDialog() == this) app->UnSetDialog(this);
    }
}

}  // namespace convoy
