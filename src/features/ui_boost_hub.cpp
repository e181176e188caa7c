/*
 * Shows a boost's countdown on its button while more than one second is left, and reads the
 * countdown object's active flag to tell whether it is showing.
 */
#include "features/ui_boost_hub.h"

#include "economy/helper.h"

namespace convoy {

void UIBoostHub::ShowTime(int left) {
    const bool running = left > 1;
    if (transformTimeProcess_) transformTimeProcess_->setActive(running);
    if (running && textProcessTimeOnHud_) textProcessTimeOnHud_->setText(Helper::ConvertToTime(left));
}

bool UIBoostHub::IsShowingTime() const {
    return transformTimeProcess_ && transformTimeProcess_->activeSelf();
}

}  // namespace convoy
