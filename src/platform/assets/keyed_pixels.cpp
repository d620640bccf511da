/*
 * Records, one bit a pixel in row-major order, where a picture held its key colour, and blackens
 * those pixels in the picture itself. Mask later rebuilds a white-on-black bitmap of the same size
 * and format from those bits.
 */
#include "platform/assets/keyed_pixels.h"

using host::gdi::Bitmap;
using host::gdi::COLORREF;

KeyedPixels::KeyedPixels(Bitmap& picture, COLORREF key)
    : width_(picture.width()), height_(picture.height()), monochrome_(picture.monochrome()),
      bits_((static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) + 63) / 64) {
    // Only the low 24 colour bits of key are compared against each pixel.
    key &= 0xFFFFFF;
    std::size_t pixel = 0;
    for (int y = 0; y < height_; ++y) {
        COLORREF* row = picture.row(y);
        for (int x = 0; x < width_; ++x, ++pixel) {
            if (row[x] != key) continue;
            // Pixel 70 lands in word 1, bit 6.
            bits_[pixel / 64] |= std::uint64_t{1} << (pixel % 64);
            row[x] = host::gdi::kBlack;
        }
    }
}

std::unique_ptr<host::gdi::DeviceContext> KeyedPixels::Mask() const {
    // Every pixel is set below.
    auto mask = monochrome_ ? std::make_unique<Bitmap>(width_, height_, Bitmap::Format::Monochrome)
                            : std::make_unique<Bitmap>(width_, height_, Bitmap::Unfilled{});
    std::size_t pixel = 0;
    for (int y = 0; y < height_; ++y) {
        COLORREF* row = mask->row(y);
        for (int x = 0; x < width_; ++x, ++pixel)
            row[x] = keyed(pixel) ? host::gdi::kWhite : host::gdi::kBlack;
    }
    return std::make_unique<host::gdi::DeviceContext>(std::move(mask));
}
