#include "platform/routine_frames.h"

#include <array>
#include <new>
#include <vector>

namespace convoy::platform {
namespace {

// Frames are kept in steps of 64 bytes up to 2 KiB; bigger ones are rare and go straight to the heap.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer must see every frame freed, or a routine used after its end would go unnoticed.
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
bool IsKept(std::size_t sizeClass) { return kKeepFrames && sizeClass <= kClasses; }

// Per thread, and never torn down: a frame may end after the thread's other objects are gone.
std::array<std::vector<void*>, kClasses + 1>& Kept() {
    thread_local auto* kept = new std::array<std::vector<void*>, kClasses + 1>();
    return *kept;
}

}  // namespace

void* TakeRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!IsKept(sizeClass)) return ::operator new(size);
    std::vector<void*>& kept = Kept()[sizeClass];
    if (kept.empty()) {
        const std::size_t bytes = sizeClass * kGrain;
        return ::operator new(bytes);
    }
    void* frame = kept.back();
    kept.pop_back();
    return frame;
}

void GiveBackRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (!IsKept(sizeClass)) {
        ::operator delete(frame);
        return;
    }
    try {
        Kept()[sizeClass].push_back(frame);
    } catch (const std::bad_alloc&) {
        ::operator delete(frame);
    }
}

}  // namespace convoy::platform
