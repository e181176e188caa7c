#include "features/ui_boost_hub.h"

#include "economy/helper.h"

namespace convoy {

void UIBoostHub::ShowTime(int left) {
    const bool running = left > 1;
    if (_TransformTimeProcess) _TransformTimeProcess->setActive(running);
    if (running && _TextProcessTimeOnHud) _TextProcessTimeOnHud->setText(Helper::ConvertToTime(left));
}

bool UIBoostHub::IsShowingTime() const {
    return _TransformTimeProcess && _TransformTimeProcess->activeSelf();
}

}  // namespace convoy
