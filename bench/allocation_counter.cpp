#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the program so benchmarks can show theirs per call.
namespace {
std::atomic<long long> allocations{0};
}  // namespace

// GCC reads free() after an inlined operator new as a mismatch; here new is malloc by construction.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace convoy::bench {

long long AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace convoy::bench
