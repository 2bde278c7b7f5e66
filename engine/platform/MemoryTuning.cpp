/*
 * Sets two limits of glibc's allocator, once per process; with another C library Apply does
 * nothing.
 */
#include "engine/platform/MemoryTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void MemoryTuning::Apply() {
#if defined(__GLIBC__)
    static const bool applied = [] {
        mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
        mallopt(M_ARENA_MAX, HEAPS);
        return true;
    }();
    (void)applied;
#endif
}

}  // namespace engine
