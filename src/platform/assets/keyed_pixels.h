#pragma once

#include "host/gdi/device_context.h"

#include <cstdint>
#include <memory>
#include <vector>

// Where a picture held its key colour, one bit a pixel: what its mask is made
// of when the mask is first asked for.
class KeyedPixels {
  public:
    // Notes the picture's pixels equal to key and turns them black.
    KeyedPixels(host::gdi::Bitmap& picture, host::gdi::COLORREF key);

    // The mask, of the picture's size and format: white where the key was,
    // black elsewhere.
    std::unique_ptr<host::gdi::DeviceContext> Mask() const;

  private:
    bool keyed(std::size_t pixel) const { return (bits_[pixel / 64] >> (pixel % 64)) & 1U; }

    int width_;
    int height_;
    bool monochrome_;
    std::vector<std::uint64_t> bits_;
};
