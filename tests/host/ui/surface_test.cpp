#include "host/ui/control.h"
#include "host/ui/surface.h"

#include <gtest/gtest.h>

namespace {

using host::gdi::COLORREF;
using host::gdi::RGB;

constexpr COLORREF kInk = RGB(200, 10, 10);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(240, 240, 240);

struct Resize {
    int width, height;
    COLORREF fill;
};

// A surface inked all over at 40 x 30, then resized one or more times before
// it is drawn on again: the picture stays where every size in between
// covered it, and each new part has the fill of the resize that made it.
TEST(Surface, ResizesKeepThePictureEverySizeCoveredAndFillWhatIsNew) {
    const struct {
        const char* name;
        std::vector<Resize> resizes;
        int width, height;
        struct Probe {
            int x, y;
            COLORREF colour;
        };
        std::vector<Probe> probes;
    } cases[] = {
        {"a grow", {{60, 40, kGrey}}, 60, 40, {{39, 29, kInk}, {45, 10, kGrey}, {10, 35, kGrey}}},
        {"a shrink then a grow back",
         {{10, 10, kGrey}, {40, 30, kGrey}},
         40,
         30,
         {{9, 9, kInk}, {20, 20, kGrey}}},
        {"grows with two fills",
         {{50, 30, kGrey}, {50, 40, kBlue}},
         50,
         40,
         {{20, 20, kInk}, {45, 20, kGrey}, {45, 35, kBlue}}},
        {"back to its size", {{20, 20, kGrey}, {40, 30, kGrey}, {40, 30, kGrey}}, 40, 30, {{30, 25, kGrey}}},
    };
    for (const auto& c : cases) {
        host::ui::Control owner("Test", true);
        host::ui::Surface surface(owner);
        surface.resize(40, 30, kBlue);
        surface.hDC().bitmap().fill({0, 0, 40, 30}, kInk);
        for (const Resize& r : c.resizes)
            surface.resize(r.width, r.height, r.fill);
        EXPECT_EQ(surface.width(), c.width) << c.name;
        EXPECT_EQ(surface.height(), c.height) << c.name;
        const host::gdi::Bitmap& made = surface.hDC().bitmap();
        EXPECT_EQ(made.width(), c.width) << c.name;
        EXPECT_EQ(made.height(), c.height) << c.name;
        for (const auto& p : c.probes)
            EXPECT_EQ(made.pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

} // namespace
