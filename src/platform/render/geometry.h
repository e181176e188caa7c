#pragma once

#include <cstdint>

namespace convoy::platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// The portrait screen every frame is laid out on; windows of any size show it letterboxed.
inline constexpr int kLogicalWidth = 540;
inline constexpr int kLogicalHeight = 960;

}  // namespace convoy::platform
