#include "host/sys/huge_page_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using host::sys::allocateLargeBlock;
using host::sys::freeLargeBlock;
using host::sys::HugePageAllocator;

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(HugePageAllocator, ALargeBlockStartsOnAHugePageAndHoldsEveryByte) {
    const std::size_t bytes = 3 * kMiB + 123;
    auto* block = static_cast<std::uint8_t*>(allocateLargeBlock(bytes));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % (2 * kMiB), 0u);
    for (std::size_t i = 0; i < bytes; ++i)
        block[i] = static_cast<std::uint8_t>(i * 7);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        wrong += block[i] != static_cast<std::uint8_t>(i * 7);
    EXPECT_EQ(wrong, 0u);
    freeLargeBlock(block, bytes);
}

TEST(HugePageAllocator, AFreedBlockServesTheNextOfItsSize) {
    const std::size_t bytes = 5 * kMiB;
    void* first = allocateLargeBlock(bytes);
    freeLargeBlock(first, bytes);
    void* second = allocateLargeBlock(bytes);
    EXPECT_EQ(second, first);
    void* third = allocateLargeBlock(bytes);
    EXPECT_NE(third, second) << "a block in use is not given twice";
    freeLargeBlock(second, bytes);
    freeLargeBlock(third, bytes);
}

TEST(HugePageAllocator, FreedBlocksBeyondTheAllowanceAreGivenBack) {
    // Many more freed bytes than are kept: the newest stay usable, the
    // oldest are unmapped (the sanitizer build sees any touch of them).
    std::vector<void*> blocks;
    const std::size_t bytes = 3 * kMiB;
    for (int i = 0; i < 24; ++i)
        blocks.push_back(allocateLargeBlock(bytes));
    for (void* block : blocks)
        freeLargeBlock(block, bytes);
    void* reused = allocateLargeBlock(bytes);
    EXPECT_EQ(reused, blocks.back());
    freeLargeBlock(reused, bytes);
}

TEST(HugePageAllocator, AVectorKeepsItsValuesAsItGrowsPastTheLargeSize) {
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> values;
    for (std::uint32_t i = 0; i < 3 * kMiB / sizeof(std::uint32_t); ++i)
        values.push_back(i);
    std::vector<std::uint32_t> expected(values.size());
    std::iota(expected.begin(), expected.end(), 0u);
    EXPECT_TRUE(std::equal(values.begin(), values.end(), expected.begin()));
    values.resize(16);
    values.shrink_to_fit();
    EXPECT_EQ(values.back(), 15u);
}

TEST(HugePageAllocator, OnlyBuffersThatFillTheirHugePagesTakeThem) {
    struct Case {
        const char* name;
        std::size_t bytes;
        bool fits;
    };
    const Case cases[] = {
        {"an 800 x 600 screen", 800 * 600 * 4, true},
        {"two screens", 2 * 800 * 600 * 4, true},
        {"exactly two huge pages", 4 * kMiB, true},
        {"a byte over two huge pages", 4 * kMiB + 1, false},
        {"a 640 x 480 picture, 40 % of its page unused", 640 * 480 * 4, false},
        {"a small picture", 64 * 64 * 4, false},
        {"nothing", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::sys::fitsHugePages(c.bytes), c.fits) << c.name;
}

TEST(HugePageAllocator, ThreadsNeverShareABlock) {
    std::vector<std::thread> threads;
    std::vector<int> mixedUp(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mixedUp] {
            const std::size_t bytes = 2 * kMiB;
            for (int round = 0; round < 50; ++round) {
                auto* block = static_cast<std::uint8_t*>(allocateLargeBlock(bytes));
                std::fill(block, block + bytes, static_cast<std::uint8_t>(t + 1));
                std::this_thread::yield();
                if (block[0] != t + 1 || block[bytes - 1] != t + 1) ++mixedUp[t];
                freeLargeBlock(block, bytes);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mixedUp, std::vector<int>(4, 0));
}

TEST(HugePageAllocator, ASizeThatCannotBeMappedThrowsBadAlloc) {
    EXPECT_THROW(allocateLargeBlock(std::numeric_limits<std::size_t>::max() / 4), std::bad_alloc);
    HugePageAllocator<std::uint64_t> allocator;
    EXPECT_THROW(static_cast<void>(allocator.allocate(std::numeric_limits<std::size_t>::max() / 4)),
                 std::bad_array_new_length);
}

} // namespace
