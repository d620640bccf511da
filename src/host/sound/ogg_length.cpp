/*
 * Walks the Ogg pages from the start of the source, adding each whole page's length. It stops
 * after the page flagged last, or before bytes without the capture pattern, a header or segment
 * table cut short, or a page reaching past the end.
 */
#include "host/sound/ogg_length.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace host::sound {
namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kFlagsAt = 5;
constexpr std::uint8_t kLastPage = 0x04;

} // namespace

std::optional<std::size_t> oggLength(const ByteSource& source) {
    // A page header and the largest segment table, read at once.
    std::array<std::uint8_t, kHeaderSize + 255> header{};
    std::size_t offset = 0;
    while (source.size() - offset >= kHeaderSize) {
        // Near the end the read is shortened to what is left, so a short tail is still checked
        // rather than failing the read.
        const std::span<std::uint8_t> read(header.data(), std::min(header.size(), source.size() - offset));
        if (!source.read(offset, read) || std::memcmp(header.data(), "OggS", 4) != 0) break;
        const std::size_t segments = header[kSegmentCountAt];
        if (read.size() < kHeaderSize + segments) break;
        std::size_t length = kHeaderSize + segments;
        for (std::size_t i = 0; i < segments; ++i)
            length += header[kHeaderSize + i];
        // A page's length is its header, its segment table and the sum of its lacing values; e.g.
        // segments 255, 255 and 10 give 27 + 3 + 520 = 550.
        if (length > source.size() - offset) break;
        offset += length;
        if ((header[kFlagsAt] & kLastPage) != 0) break;
    }
    // Zero means not even the first page was whole.
    if (offset == 0) return std::nullopt;
    return offset;
}

} // namespace host::sound
