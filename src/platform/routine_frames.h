#pragma once

#include <cstddef>

namespace convoy::platform {

// Where routine frames live. Pooled effects start a routine every time they show, so frames that end
// are kept by size and handed to the next routine of that size: steady play allocates no frames.
void* TakeRoutineFrame(std::size_t size);
void GiveBackRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace convoy::platform
