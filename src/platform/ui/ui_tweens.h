#pragma once

#include <functional>

#include "platform/audio.h"
#include "platform/tween.h"

namespace convoy::platform {

class CanvasGroup;
class SceneObject;
class SpriteRenderer;
class TextLabel;
class UiImage;

// The interface's float tweens. Each belongs to the object of its target and dies with it, so a panel
// destroyed mid-fade leaves nothing writing into freed memory.
Tween Fill(UiImage& image, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
Tween Fade(SpriteRenderer& sprite, float to, float duration);
Tween Fade(TextLabel& label, float to, float duration);
Tween Fade(UiImage& image, float to, float duration);
// A channel's volume, for music fading in and out; it dies with `owner` (the sound manager's object).
Tween Volume(AudioOutput& audio, AudioChannel channel, float to, float duration, SceneObject& owner);

}  // namespace convoy::platform
