#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/geometry.h"

namespace convoy::platform {

// Pixels as 8-bit red, green, blue, alpha, row by row from the top left.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Color at(int x, int y) const {
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    }
};

}  // namespace convoy::platform
