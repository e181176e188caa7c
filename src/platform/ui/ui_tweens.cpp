/*
 * Builds float tweens for interface and sound values by handing the engine's tween system a
 * getter, a setter, the end value, the duration and an owning object. Plain float fields share one
 * helper, while values behind accessors get lambdas of their own.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"

namespace convoy::platform {
namespace {

// A plain float field of a component, tweened on the component's own object.
template <class Owner>
Tween FloatField(Owner& target, float Owner::*field, float to, float duration) {
    // Both lambdas hold the target by reference, so the tween must not outlive it; passing the
    // target's object as owner ties the two together.
    return target.engine().tweens().floatTo([&target, field] { return target.*field; },
                                            [&target, field](float value) { target.*field = value; }, to,
                                            duration, &target.sceneObject());
}

}  // namespace

// Each step goes through setFillAmount() because the fill is reached by accessors, not as a plain
// field.
Tween Fill(UiImage& image, float to, float duration) {
    return image.engine().tweens().floatTo([&image] { return image.fillAmount(); },
                                           [&image](float value) { image.setFillAmount(value); }, to,
                                           duration, &image.sceneObject());
}

Tween Fade(CanvasGroup& group, float to, float duration) {
    return group.engine().tweens().floatTo([&group] { return group.alpha(); },
                                           [&group](float value) { group.setAlpha(value); }, to, duration,
                                           &group.sceneObject());
}

Tween Fade(SpriteRenderer& sprite, float to, float duration) {
    return FloatField(sprite, &SpriteRenderer::opacity, to, duration);
}

Tween Fade(TextLabel& label, float to, float duration) {
    return FloatField(label, &TextLabel::opacity, to, duration);
}

Tween Fade(UiImage& image, float to, float duration) {
    return FloatField(image, &UiImage::opacity, to, duration);
}

// The owner bounds the tween but not the audio output, which is captured by reference and must
// outlive it.
Tween Volume(AudioOutput& audio, AudioChannel channel, float to, float duration, SceneObject& owner) {
    return owner.engine().tweens().floatTo(
        [&audio, channel] { return audio.volume(channel); },
        [&audio, channel](float value) { audio.setVolume(channel, value); }, to, duration, &owner);
}

}  // namespace convoy::platform
