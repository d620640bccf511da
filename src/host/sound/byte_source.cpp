/*
 * Copies out of the in-memory byte vector by position, refusing any range that does not lie wholly
 * inside it.
 */
#include "host/sound/byte_source.h"

#include <algorithm>

namespace host::sound {

bool MemorySource::read(std::size_t offset, std::span<std::uint8_t> into) const {
    // Compared as the room left after offset, never as offset plus size, so no sum can wrap; e.g.
    // size 10, offset 8 allows at most 2 bytes.
    if (offset > bytes_.size() || into.size() > bytes_.size() - offset) return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    return true;
}

} // namespace host::sound
