#pragma once

#include "platform/vector3.h"

namespace convoy {

// Shared fade, shake and wait timings (seconds) and the player volumes.
struct VariablesEnums {
    static constexpr float AnimationDurationFade = 0.5f;
    static constexpr float FillAmountDurationFade = 0.2f;
    static constexpr float AnimationDurationShake = 0.3f;
    static constexpr float VolumeMusicPlayer = 1.0f;
    static constexpr float VolumeSoundPlayer = 0.7f;
    static constexpr float WaitForSeconds = 1.0f;
    static constexpr float WaitForHalfSeconds = 0.5f;
    static constexpr float WaitForDoubleFrame = 0.25f;
    static constexpr platform::Vector3 AnimationShakeLength{0.1f, 0.1f, 0.1f};
};

}  // namespace convoy
