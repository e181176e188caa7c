#include "platform/routine_frames.h"

#include <array>
#include <new>
#include <vector>

namespace convoy::platform {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare and not

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer must see every frame freed, or a routine used after its end would go unnoticed.
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

// Per thread, and never torn down: a frame may end after the thread's other objects are gone.
std::array<std::vector<void*>, kClasses + 1>& Kept() {
    thread_local auto* kept = new std::array<std::vector<void*>, kClasses + 1>();
    return *kept;
}

}  // namespace

void* TakeRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!kKeepFrames || sizeClass > kClasses) return ::operator new(size);
    std::vector<void*>& free = Kept()[sizeClass];
    if (free.empty()) return ::operator new(sizeClass* kGrain);
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void GiveBackRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (!kKeepFrames || sizeClass > kClasses) {
        ::operator delete(frame, size);
        return;
    }
    std::vector<void*>& free = Kept()[sizeClass];
    try {
        free.push_back(frame);
    } catch (const std::bad_alloc&) {
        ::operator delete(frame, sizeClass* kGrain);
    }
}

}  // namespace convoy::platform
