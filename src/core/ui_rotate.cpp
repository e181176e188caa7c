/*
 * Scales speed by frame time, so turning ignores the frame rate.
 */
#include "core/ui_rotate.h"

#include "platform/engine.h"

namespace convoy {

void UIRotate::update() {
    transform().setLocalRotation(transform().localRotation() + speed * engine().time().deltaTime());
}

}  // namespace convoy
