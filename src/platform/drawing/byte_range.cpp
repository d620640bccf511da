/*
 * Slices inclusive ranges out of archive bytes in place, restoring bytes 4..7 of a record when
 * asked, and decodes a picture from such a slice.
 */
#include "platform/drawing/byte_range.h"

#include "host/gdi/picture.h"
#include "host/runtime/runtime_error.h"

#include <algorithm>
#include <string>

namespace {

std::span<std::uint8_t> record(std::span<std::uint8_t> bytes, std::int32_t startIndex, std::int32_t endIndex,
                               bool unscramble) {
    // Every check runs before any byte is touched: with 10 bytes, an endIndex of 10 throws.
    if (startIndex < 0 || endIndex < startIndex || static_cast<std::size_t>(endIndex) >= bytes.size())
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "bytes " + std::to_string(startIndex) + " to " +
                                              std::to_string(endIndex) + " of " +
                                              std::to_string(bytes.size()));
    // Length is end − start + 1: start 2 and end 5 give 4 bytes.
    const std::span<std::uint8_t> slice = bytes.subspan(static_cast<std::size_t>(startIndex),
                                                        static_cast<std::size_t>(endIndex - startIndex) + 1);
    if (unscramble) RestoreRecordPart(slice, 0);
    return slice;
}

} // namespace

void RestoreRecordPart(std::span<std::uint8_t> part, std::size_t offset) {
    // i walks the record positions from max(offset,4) to 7 that fall inside part. With offset 6
    // and 5 bytes, part[0] is lowered by 6 and part[1] by 7. With offset 0 and 3 bytes, or offset
    // 8, nothing changes. The uint8 cast wraps the result modulo 256.
    for (std::size_t i = std::max<std::size_t>(offset, 4); i <= 7 && i - offset < part.size(); ++i)
        part[i - offset] = static_cast<std::uint8_t>(part[i - offset] - i);
}

std::span<std::uint8_t> GetByteRange(std::span<std::uint8_t> bytes, std::int32_t startIndex,
                                     std::int32_t endIndex, bool unscramble) {
    return record(bytes, startIndex, endIndex, unscramble);
}

std::unique_ptr<host::gdi::Bitmap> CreatePictureFromBytes(std::span<std::uint8_t> bytes,
                                                          std::int32_t startIndex, std::int32_t endIndex,
                                                          bool unscramble, host::gdi::PictureSize largest) {
    // The slice is restored before decoding when unscramble is set, and largest is checked by
    // DecodePicture.
    return host::gdi::DecodePicture(record(bytes, startIndex, endIndex, unscramble), largest);
}
