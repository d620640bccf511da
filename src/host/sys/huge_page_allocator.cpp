#include "host/sys/huge_page_allocator.h"

#include <sys/mman.h>

namespace host::sys {

void* allocateHugePageAligned(std::size_t bytes) {
    void* block = ::operator new (bytes, std::align_val_t{kHugePageBytes});
    // The advice covers every huge page the block reaches into; it only
    // changes how those pages are backed.
    const std::size_t advised = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    ::madvise(block, advised, MADV_HUGEPAGE);
    return block;
}

void freeHugePageAligned(void* block) noexcept {
    ::operator delete (block, std::align_val_t{kHugePageBytes});
}

} // namespace host::sys
