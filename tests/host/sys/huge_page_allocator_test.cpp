#include "host/sys/huge_page_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using host::sys::HugePageAllocator;
using host::sys::kHugePageBytes;

// A vector that grows from small to large blocks keeps its values, and its
// large blocks start on a huge page.
TEST(HugePageAllocator, AGrowingVectorKeepsItsValuesAndItsLargeBlocksStartOnAHugePage) {
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> values;
    for (std::uint32_t i = 0; i < 3 * kHugePageBytes / sizeof(std::uint32_t); ++i) {
        values.push_back(i);
        if (values.capacity() * sizeof(std::uint32_t) >= kHugePageBytes / 2) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % kHugePageBytes, 0u) << i;
        }
    }
    for (std::uint32_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(values[i], i);
}
