#pragma once

#include "platform/assets/asset_table.h"
#include "platform/assets/keyed_pixels.h"

#include "host/gdi/device_context.h"
#include "host/sys/read_only_file.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// One record of the image archive made ready for the picture store, without
// touching the store, so records can be prepared on any thread.
struct PreparedImage {
    std::unique_ptr<host::gdi::DeviceContext> picture;
    // Where the picture was white, its white-keyed mask made of it on
    // demand; null for a stretched record.
    std::shared_ptr<const KeyedPixels> keyed;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Record index of the image table from the archive, its bytes restored in
// place:
// decoded at its own size, or stretched to the stretch size, into contexts
// made like hRefDC; the masked records note where they were white, and
// their white then turns black. A record that does not decode, or whose header gives a picture
// larger than the table's size for it, becomes a placeholder of that size.
// A record lying past the archive's end raises the subscript error (9).
PreparedImage PrepareImage(std::span<std::uint8_t> archive, std::size_t index,
                           const host::gdi::DeviceContext& hRefDC);

// The two halves of PrepareImage: record index of the archive, checked to
// lie inside it (else the subscript error, 9) and restored in place; then
// those restored bytes made ready, on any thread and at any later time.
std::span<std::uint8_t> RestoreImageRecord(std::span<std::uint8_t> archive, std::size_t index);
// Only the check of RestoreImageRecord, for an archive of archiveSize bytes.
void CheckImageRecord(std::size_t archiveSize, std::size_t index);
// Record index read from the archive file by position and restored, after
// the check against the file's size when opened; empty when the file cannot
// give all of its bytes now (cut short since), which decodes to the placeholder.
std::vector<std::uint8_t> ReadImageRecord(const host::sys::ReadOnlyFile& archive, std::size_t index);
PreparedImage DecodeImageRecord(std::span<const std::uint8_t> restored, std::size_t index,
                                const host::gdi::DeviceContext& hRefDC);
