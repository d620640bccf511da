/*
 * Prepares image-archive records in two steps: the record's bytes are first restored, either in
 * place in a byte array or after a read by position from the file. Those bytes are then decoded
 * into a context made like a reference context. Ranges come from the asset table as inclusive
 * first and last bytes. A picture that does not decode becomes a placeholder. Every unstretched
 * record then has its white pixels keyed and blackened.
 */
#include "platform/assets/prepared_image.h"

#include "platform/assets/placeholder.h"
#include "platform/drawing/byte_range.h"
#include "platform/drawing/memory_dc.h"

#include "host/gdi/blit.h"
#include "host/gdi/picture.h"
#include "host/runtime/runtime_error.h"

#include <limits>
#include <string>

using host::gdi::DeviceContext;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

namespace {

// Sizes must fit a 16-bit signed integer: 40000 or −1 raises the overflow error naming the size.
std::int16_t toInteger(std::int32_t value) {
    if (value < 0 || value > std::numeric_limits<std::int16_t>::max()) {
        throw RuntimeError(ErrorNumber::Overflow, "picture size " + std::to_string(value));
    }
    return static_cast<std::int16_t>(value);
}

} // namespace

PreparedImage PrepareImage(std::span<std::uint8_t> archive, std::size_t index, const DeviceContext& hRefDC) {
    return DecodeImageRecord(RestoreImageRecord(archive, index), index, hRefDC);
}

std::span<std::uint8_t> RestoreImageRecord(std::span<std::uint8_t> archive, std::size_t index) {
    const auto records = AssetTable::ImageRecords();
    const std::int32_t last = AssetTable::LastByte(records, index, AssetTable::kImageArchiveSize);
    // Restored in place, so restoring the same record again would lower bytes 4..7 a second time.
    return GetByteRange(archive, records[index].first, last, true);
}

void CheckImageRecord(std::size_t archiveSize, std::size_t index) {
    const auto records = AssetTable::ImageRecords();
    const std::int32_t last = AssetTable::LastByte(records, index, AssetTable::kImageArchiveSize);
    // The last byte must lie inside the archive: with 1000 bytes, a last of 999 passes and 1000
    // throws.
    if (static_cast<std::size_t>(last) >= archiveSize)
        throw RuntimeError(ErrorNumber::SubscriptOutOfRange, "bytes " + std::to_string(records[index].first) +
                                                                 " to " + std::to_string(last) + " of " +
                                                                 std::to_string(archiveSize));
}

std::vector<std::uint8_t> ReadImageRecord(const host::sys::ReadOnlyFile& archive, std::size_t index) {
    CheckImageRecord(archive.size(), index);
    const auto records = AssetTable::ImageRecords();
    const std::int32_t first = records[index].first;
    // Inclusive range: first 100 and last 199 make 100 bytes.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(AssetTable::LastByte(records, index, AssetTable::kImageArchiveSize) -
                                 first) +
        1);
    // A short read gives an empty record, which decodes to the placeholder.
    if (!archive.read(static_cast<std::size_t>(first), bytes)) return {};
    // The vector starts at the record's first byte, so its offset within the record is 0.
    RestoreRecordPart(bytes, 0);
    return bytes;
}

PreparedImage DecodeImageRecord(std::span<const std::uint8_t> restored, std::size_t index,
                                const DeviceContext& hRefDC) {
    const AssetTable::ImageRecord& record = AssetTable::ImageRecords()[index];
    // The table's size for the record is the largest the header may give; larger yields null.
    auto decoded = host::gdi::DecodePicture(restored, {record.width, record.height});

    PreparedImage image;
    if (!decoded) {
        image.width = record.width;
        image.height = record.height;
        // The placeholder takes the table's size for the record.
        image.picture = CreatePlaceholderDC(hRefDC, toInteger(image.width), toInteger(image.height));
    } else {
        const std::int32_t sourceWidth = decoded->width();
        const std::int32_t sourceHeight = decoded->height();
        // Stretched records always take the stretch size, whatever size they decode at.
        image.width = record.stretched ? AssetTable::kStretchWidth : sourceWidth;
        image.height = record.stretched ? AssetTable::kStretchHeight : sourceHeight;
        // A monochrome reference or a change of size needs a copy into a context made like hRefDC.
        if (!hRefDC.bitmap().monochrome() && sourceWidth == image.width && sourceHeight == image.height) {
            // Already what a copy would make: the decoded bitmap is kept as it is.
            image.picture = std::make_unique<DeviceContext>(std::move(decoded));
        } else {
            const DeviceContext source(std::move(decoded));
            image.picture = CreateMemoryDC(hRefDC, toInteger(image.width), toInteger(image.height));
            // Stretched records scale the whole source onto the target. Others are copied at their
            // own size, which here happens only for a monochrome reference.
            if (record.stretched) {
                host::gdi::StretchBlt(*image.picture, 0, 0, image.width, image.height, source, 0, 0,
                                      sourceWidth, sourceHeight, host::gdi::SRCCOPY);
            } else {
                host::gdi::BitBlt(*image.picture, 0, 0, image.width, image.height, source, 0, 0,
                                  host::gdi::SRCCOPY);
            }
        }
    }
    // Keyed after the picture is final, so a placeholder's white is keyed and blackened too.
    if (!record.stretched)
        image.keyed = std::make_shared<const KeyedPixels>(image.picture->bitmap(), host::gdi::kWhite);
    return image;
}
