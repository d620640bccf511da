#include "platform/assets/keyed_pixels.h"
#include "platform/drawing/memory_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using host::gdi::Bitmap;
using host::gdi::COLORREF;
using host::gdi::DeviceContext;

namespace {

// A picture of both formats with white, black and other pixels in a pattern
// that does not repeat along a row, so a pixel's bit must be its own.
std::unique_ptr<DeviceContext> picture(int width, int height, Bitmap::Format format) {
    auto dc = std::make_unique<DeviceContext>(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = (x * 7 + y * 3 + x * y) % 5;
            dc->bitmap().setPixel(x, y,
                                  n == 0   ? host::gdi::kWhite
                                  : n == 1 ? host::gdi::kBlack
                                           : host::gdi::RGB(n * 40, 255, n));
        }
    return dc;
}

void expectSamePixels(const Bitmap& actual, const Bitmap& expected, const std::string& what) {
    ASSERT_EQ(actual.width(), expected.width()) << what;
    ASSERT_EQ(actual.height(), expected.height()) << what;
    EXPECT_EQ(actual.monochrome(), expected.monochrome()) << what;
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            wrong += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(wrong, 0) << what;
}

struct KeyCase {
    const char* name;
    int width;
    int height;
    Bitmap::Format format;
};

// The mask made later from the noted key equals the one made at once, and
// the picture is left as making that mask leaves it.
TEST(KeyedPixels, MaskMadeLaterEqualsTheMaskMadeAtOnce) {
    const KeyCase cases[] = {
        {"one pixel", 1, 1, Bitmap::Format::Colour},
        {"a row crossing a word of bits", 70, 1, Bitmap::Format::Colour},
        {"rows not a whole word wide", 13, 11, Bitmap::Format::Colour},
        {"an effect sheet's width", 200, 9, Bitmap::Format::Colour},
        {"monochrome", 37, 5, Bitmap::Format::Monochrome},
    };
    for (const KeyCase& c : cases) {
        auto atOnce = picture(c.width, c.height, c.format);
        auto later = picture(c.width, c.height, c.format);
        const DeviceContext like(1, 1, c.format);
        const auto mask = CreateMaskDC(*atOnce, c.width, c.height, host::gdi::kWhite, like);
        const KeyedPixels keyed(later->bitmap(), host::gdi::kWhite);
        expectSamePixels(later->bitmap(), atOnce->bitmap(), std::string(c.name) + ": picture");
        expectSamePixels(keyed.Mask()->bitmap(), mask->bitmap(), std::string(c.name) + ": mask");
    }
}

} // namespace
