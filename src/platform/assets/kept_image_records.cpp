/*
 * Keeps each image record as first made and hands out copies. Each copy gets a bitmap of its own,
 * and all copies share the one read-only keyed-pixel record.
 */
#include "platform/assets/kept_image_records.h"

#include "platform/assets/asset_table.h"

#include <algorithm>

namespace {

// A monochrome bitmap is copied whole. A colour one is copied row by row into an unfilled bitmap
// of the same size, since every pixel is overwritten.
std::unique_ptr<host::gdi::Bitmap> copyOf(const host::gdi::Bitmap& picture) {
    if (picture.monochrome()) return std::make_unique<host::gdi::Bitmap>(picture);
    auto copy =
        std::make_unique<host::gdi::Bitmap>(picture.width(), picture.height(), host::gdi::Bitmap::Unfilled{});
    for (int y = 0; y < picture.height(); ++y)
        std::copy_n(picture.row(y), picture.width(), copy->row(y));
    return copy;
}

} // namespace

// One slot per record of the image table, so index must be below the table's size.
KeptImageRecords::KeptImageRecords()
    : records_(std::make_unique<Kept[]>(AssetTable::ImageRecords().size())) {}

PreparedImage KeptImageRecords::Copy(std::size_t index, const std::function<PreparedImage()>& make) {
    Kept& kept = records_[index];
    // Callers asking for the same index at once wait until the first make has finished.
    std::call_once(kept.made, [&] { kept.image = make(); });
    const PreparedImage& image = kept.image;
    PreparedImage copy;
    copy.picture = std::make_unique<host::gdi::DeviceContext>(copyOf(image.picture->bitmap()));
    // The keyed pixels are shared, not copied, since KeyedPixels is held as const.
    copy.keyed = image.keyed;
    copy.width = image.width;
    copy.height = image.height;
    return copy;
}
