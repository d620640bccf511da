#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace host::sys {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Whether a buffer of this many bytes is worth huge pages: at least half a
// huge page, and no more than an eighth of the pages it takes left unused
// (the unused rest of a huge page is memory all the same).
constexpr bool fitsHugePages(std::size_t bytes) {
    const std::size_t mapped = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    return bytes >= kHugePageBytes / 2 && mapped - bytes <= mapped / 8;
}

// A block of bytes mapped on its own, aligned to 2 MiB
// and advised as huge pages, so first touching it costs one fault per 2 MiB
// instead of one per 4 KiB page. An inaccessible page sits just before it.
// Freed blocks are kept for reuse up to a small total. Throws std::bad_alloc.
void* allocateLargeBlock(std::size_t bytes);
// Gives back a block of allocateLargeBlock with the size it was asked for.
void freeLargeBlock(void* block, std::size_t bytes) noexcept;

// An allocator for large pixel and sample buffers: blocks that fit huge
// pages as above, others from the ordinary heap.
template <class T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> explicit HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        if (!fitsHugePages(count * sizeof(T))) return std::allocator<T>{}.allocate(count);
        return static_cast<T*>(allocateLargeBlock(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (!fitsHugePages(count * sizeof(T))) {
            std::allocator<T>{}.deallocate(block, count);
            return;
        }
        freeLargeBlock(block, count * sizeof(T));
    }

    template <class U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace host::sys
