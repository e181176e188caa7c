#include "core/sound_channel.h"

#include <utility>

#include "platform/engine.h"

namespace convoy {

platform::Tween SoundChannel::FadeTo(float volume, float seconds, bool unscaled) {
    std::erase_if(fades_, [](const platform::Tween& fade) { return !fade.isActive(); });
    platform::Tween fade =
        owner_->engine().tweens().floatTo([this] { return this->volume(); },
                                          [this](float level) { setVolume(level); }, volume, seconds, owner_);
    fade.setUnscaled(unscaled);
    fades_.push_back(fade);
    return fade;
}

void SoundChannel::FinishFades() {
    // A completion step may start the next fade (music switching fades back in); finish that one as well.
    // Every round strictly shortens the chain of pending steps, so this ends.
    while (!fades_.empty()) {
        std::vector<platform::Tween> running = std::exchange(fades_, {});
        for (platform::Tween& fade : running) fade.complete(true);
    }
}

}  // namespace convoy
