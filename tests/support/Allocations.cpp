/*
 * Replaces the global `new` and `delete` with ones over malloc and free, counting the calls of
 * `new` per thread.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

} // namespace

#ifndef DOLLFORGE_SANITIZED

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

int Testing::CountAllocations(const std::function<void()>& work) {
    const int before = allocations;
    work();
    // The counter is never reset, so one count may run inside another's `work`.
    return allocations - before;
}
