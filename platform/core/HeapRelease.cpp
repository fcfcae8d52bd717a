/*
 * Asks glibc for the free byte count, trims only above the limit and returns the count from before
 * trimming.
 */
#include "platform/core/HeapRelease.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Tovak::Core {

std::size_t ReleaseFreeHeap(std::size_t keep) {
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    if (heap.fordblks > keep) {
        malloc_trim(keep);
    }
    return heap.fordblks;
#else
    (void)keep;
    return 0;
#endif
}

}  // namespace Tovak::Core
