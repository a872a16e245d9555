#include "engine/runtime/Memory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace huevella::Memory {

void ReturnFreePages() {
#if defined(__GLIBC__)
    // The allocator by itself only ever gives back the free end of the heap, not the holes in it.
    malloc_trim(0);
#endif
}

}  // namespace huevella::Memory
