#include "host/sys/huge_page_allocator.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <vector>

namespace host::sys {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = kHugePageBytes;
// Freed blocks kept for the next buffers of the same size (screens and
// pictures come and go in a few sizes).
constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void unmapBlock(void* start, std::size_t mapped) {
    ASAN_UNPOISON_MEMORY_REGION(start, mapped);
    ::munmap(static_cast<char*>(start) - kPage, mapped + kPage);
}

// The most recently freed blocks, newest last, up to kKeptBytes in all.
class KeptBlocks {
  public:
    void* take(std::size_t mapped) {
        const std::lock_guard lock(mutex_);
        const auto it = std::find_if(blocks_.rbegin(), blocks_.rend(),
                                     [mapped](const Block& block) { return block.mapped == mapped; });
        if (it == blocks_.rend()) return nullptr;
        void* start = it->start;
        kept_ -= mapped;
        blocks_.erase(std::next(it).base());
        return start;
    }

    // Keeps the block, giving back the oldest ones it displaces; a block
    // larger than the whole allowance is given back at once.
    void keep(void* start, std::size_t mapped) {
        if (mapped > kKeptBytes) {
            unmapBlock(start, mapped);
            return;
        }
        const std::lock_guard lock(mutex_);
        while (kept_ + mapped > kKeptBytes) {
            unmapBlock(blocks_.front().start, blocks_.front().mapped);
            kept_ -= blocks_.front().mapped;
            blocks_.erase(blocks_.begin());
        }
        blocks_.push_back({start, mapped});
        kept_ += mapped;
    }

  private:
    struct Block {
        void* start;
        std::size_t mapped;
    };
    std::mutex mutex_;
    std::vector<Block> blocks_;
    std::size_t kept_ = 0;
};

KeptBlocks& keptBlocks() {
    static KeptBlocks* blocks = new KeptBlocks; // outlives every static buffer
    return *blocks;
}

// Maps guard page + block, the block starting on a 2 MiB boundary.
void* mapBlock(std::size_t mapped) {
    const std::size_t reserved = mapped + kHugePage;
    void* raw = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    char* first = static_cast<char*>(raw);
    const std::size_t skew = reinterpret_cast<std::uintptr_t>(first + kPage) % kHugePage;
    char* start = first + kPage + (skew == 0 ? 0 : kHugePage - skew);
    char* guard = start - kPage;
    if (guard > first) ::munmap(first, static_cast<std::size_t>(guard - first));
    char* end = start + mapped;
    if (first + reserved > end) ::munmap(end, static_cast<std::size_t>(first + reserved - end));
    ::mprotect(guard, kPage, PROT_NONE);
    ::madvise(start, mapped, MADV_HUGEPAGE);
    return start;
}

} // namespace

void* allocateLargeBlock(std::size_t bytes) {
    const std::size_t mapped = mappedSize(bytes);
    void* block = keptBlocks().take(mapped);
    if (block == nullptr) block = mapBlock(mapped);
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + bytes, mapped - bytes);
    return block;
}

void freeLargeBlock(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    const std::size_t mapped = mappedSize(bytes);
    ASAN_POISON_MEMORY_REGION(block, mapped);
    keptBlocks().keep(block, mapped);
}

} // namespace host::sys
