/*
 * Holds shared animation lengths as compile-time constants, so they are read without an object and
 * cannot change at run time. Each value stands alone: several equal 0.2, yet changing one leaves
 * the others as they are.
 */
#pragma once

namespace convoy {

// Animation timings, in seconds.
struct Durations {
    static constexpr float DurationMovingMerge = 0.2f;
    static constexpr float DurationMoving = 0.1f;
    static constexpr float DurationMovingLine = 0.5f;
    static constexpr float DurationShakeScale = 0.2f;
    static constexpr float DurationShake = 0.1f;
    static constexpr float DurationFillAmount = 0.2f;
    static constexpr float DurationTimeScale = 0.1f;
    static constexpr float DurationScale = 0.2f;
    static constexpr float DurationDrop = 0.2f;
    static constexpr float DurationMovingUpFx = 0.5f;
    static constexpr float DurationMovingBack = 1.0f;
    static constexpr float DurationFade = 0.35f;
    static constexpr float DurationMovingHand = 1.0f;
};

}  // namespace convoy
