#pragma once

namespace convoy::platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Progress through a tween (0 to 1) shaped by the curve. Back curves overshoot below 0 or above 1.
float Evaluate(Ease ease, float t);

}  // namespace convoy::platform
