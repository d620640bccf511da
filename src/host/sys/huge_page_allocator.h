#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

namespace host::sys {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// A block of at least half a huge page from the ordinary heap, starting on a
// 2 MiB boundary and advised as huge pages, so first touching it costs one
// fault per 2 MiB instead of one per 4 KiB page. Throws std::bad_alloc.
void* allocateHugePageAligned(std::size_t bytes);
// Gives back a block of allocateHugePageAligned.
void freeHugePageAligned(void* block) noexcept;

// An allocator for large pixel buffers: blocks of half a huge page or more
// as above, smaller ones as usual.
template <class T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> explicit HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        if (count * sizeof(T) < kHugePageBytes / 2) return std::allocator<T>{}.allocate(count);
        return static_cast<T*>(allocateHugePageAligned(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < kHugePageBytes / 2) {
            std::allocator<T>{}.deallocate(block, count);
            return;
        }
        freeHugePageAligned(block);
    }

    template <class U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

} // namespace host::sys
