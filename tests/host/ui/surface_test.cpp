/*
 * Checks the drawing surface a control paints on. Resizing keeps the existing pixels wherever
 * every size in between covered them, and fills each newly exposed part with the fill colour of
 * the resize that exposed it. Clearing to a colour with a shared picture shows that picture until
 * the surface is drawn on or cut smaller, without changing the picture or another surface that
 * shares it. Clearing also moves the pen back to 0,0, and when it is done without a picture it
 * fills the context already handed out.
 */
#include "host/ui/control.h"
#include "host/ui/surface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using host::gdi::COLORREF;
using host::gdi::RGB;

constexpr COLORREF kInk = RGB(200, 10, 10);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(240, 240, 240);
// Green appears only at the picture's top-left pixel, so a probe there tells the picture apart
// from plain ink.
constexpr COLORREF kGreen = RGB(0, 200, 0);

// A 20 x 10 picture, ink all over but green at its top left pixel.
std::shared_ptr<const host::gdi::Bitmap> inkedPicture() {
    auto picture = std::make_shared<host::gdi::Bitmap>(20, 10);
    picture->fill({0, 0, 20, 10}, kInk);
    picture->setPixel(0, 0, kGreen);
    return picture;
}

// One resize step: the new size and the colour given to any part it exposes.
struct Resize {
    int width, height;
    COLORREF fill;
};

// A surface inked all over at 40 x 30, then resized one or more times before
// it is drawn on again: the picture stays where every size in between
// covered it, and each new part has the fill of the resize that made it.
TEST(Surface, ResizesKeepThePictureEverySizeCoveredAndFillWhatIsNew) {
    // In the shrink case the 10 x 10 step drops everything outside it, so after growing back 20,20
    // is grey while 9,9 keeps its ink. In the two-fill case 45,20 was exposed by the first grow
    // (grey) and 45,35 by the second (blue).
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
        // The blue fill is painted over at once, so every pixel of the starting 40 x 30 is ink.
        surface.resize(40, 30, kBlue);
        surface.hDC().bitmap().fill({0, 0, 40, 30}, kInk);
        for (const Resize& r : c.resizes)
            surface.resize(r.width, r.height, r.fill);
        // Both the size the surface reports and its bitmap's size are checked.
        EXPECT_EQ(surface.width(), c.width) << c.name;
        EXPECT_EQ(surface.height(), c.height) << c.name;
        const host::gdi::Bitmap& made = surface.hDC().bitmap();
        EXPECT_EQ(made.width(), c.width) << c.name;
        EXPECT_EQ(made.height(), c.height) << c.name;
        for (const auto& p : c.probes)
            EXPECT_EQ(made.pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

// A 40 x 30 surface cleared to blue with the shared 20 x 10 picture, then
// changed: what it shows, and that the picture itself never changes.
TEST(Surface, ASharedPictureShowsUntilDrawnOnAndIsNeverChangedThroughTheSurface) {
    struct Probe {
        int x, y;
        COLORREF colour;
    };
    const struct {
        const char* name;
        void (*change)(host::ui::Surface&);
        int width, height;
        std::vector<Probe> probes;
    } cases[] = {
        {"never drawn on",
         [](host::ui::Surface&) {},
         40,
         30,
         {{0, 0, kGreen}, {19, 9, kInk}, {20, 5, kBlue}, {5, 10, kBlue}}},
        {"drawn on over the picture",
         [](host::ui::Surface& s) {
             // Drawing covers the picture only where it is drawn; 10,5 still shows the picture's
             // ink.
             s.hDC().bitmap().fill({0, 0, 10, 10}, kGrey);
         },
         40,
         30,
         {{0, 0, kGrey}, {9, 9, kGrey}, {10, 5, kInk}, {30, 20, kBlue}}},
        {"shrunk then grown back",
         [](host::ui::Surface& s) {
             // The 10 x 5 step keeps only that corner of the picture, so after growing back 15,2
             // and 2,7 show blue although the picture once covered them.
             s.resize(10, 5, kBlue);
             s.resize(40, 30, kBlue);
         },
         40,
         30,
         {{0, 0, kGreen}, {9, 4, kInk}, {15, 2, kBlue}, {2, 7, kBlue}}},
        {"grown in another fill",
         [](host::ui::Surface& s) { s.resize(50, 40, kGrey); },
         50,
         40,
         {{0, 0, kGreen}, {19, 9, kInk}, {30, 20, kBlue}, {45, 35, kGrey}}},
        {"cleared without the picture",
         [](host::ui::Surface& s) { s.clear(kGrey, nullptr); },
         40,
         30,
         {{0, 0, kGrey}, {19, 9, kGrey}, {30, 20, kGrey}}},
        {"drawn on then cleared again",
         [](host::ui::Surface& s) {
             s.hDC().bitmap().fill({0, 0, 40, 30}, kGrey);
             // A fresh clear with the picture shows it again over blue, whatever was drawn before.
             s.clear(kBlue, inkedPicture());
         },
         40,
         30,
         {{0, 0, kGreen}, {19, 9, kInk}, {20, 5, kBlue}}},
    };
    for (const auto& c : cases) {
        host::ui::Control owner("Test", true);
        host::ui::Surface surface(owner);
        // A second surface cleared with the same picture checks that changing the first affects
        // neither the picture nor what the second shows.
        host::ui::Surface sharing(owner);
        surface.resize(40, 30, kGrey);
        sharing.resize(40, 30, kGrey);
        const auto picture = inkedPicture();
        surface.clear(kBlue, picture);
        sharing.clear(kBlue, picture);
        c.change(surface);
        EXPECT_EQ(surface.width(), c.width) << c.name;
        EXPECT_EQ(surface.height(), c.height) << c.name;
        const host::gdi::Bitmap& shown = surface.hDC().bitmap();
        for (const Probe& p : c.probes)
            EXPECT_EQ(shown.pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
        // The picture itself keeps green at 0,0 and ink at 5,5 after every change.
        EXPECT_EQ(picture->pixel(0, 0), kGreen) << c.name;
        EXPECT_EQ(picture->pixel(5, 5), kInk) << c.name;
        EXPECT_EQ(sharing.hDC().bitmap().pixel(0, 0), kGreen) << c.name;
        EXPECT_EQ(sharing.hDC().bitmap().pixel(5, 5), kInk) << c.name;
        EXPECT_EQ(sharing.hDC().bitmap().pixel(30, 20), kBlue) << c.name;
    }
}

TEST(Surface, ClearingSendsThePenToTheTopLeft) {
    host::ui::Control owner("Test", true);
    host::ui::Surface surface(owner);
    surface.resize(40, 30, kGrey);
    surface.hDC().setPosition({12, 7});
    // The pen was moved to 12,7 beforehand, so only the clear can bring it back to 0,0.
    surface.clear(kBlue, inkedPicture());
    EXPECT_EQ(surface.hDC().position().x, 0);
    EXPECT_EQ(surface.hDC().position().y, 0);
}

// A context handed out before a clear without a picture is still the one
// drawn on: what is drawn through it afterwards stays, over the fill.
TEST(Surface, ClearingWithoutAPictureFillsTheContextAlreadyHandedOut) {
    host::ui::Control owner("Test", true);
    host::ui::Surface surface(owner);
    surface.resize(40, 30, kBlue);
    host::gdi::DeviceContext& held = surface.hDC();
    held.bitmap().fill({0, 0, 40, 30}, kInk);
    surface.clear(kGrey, nullptr);
    // Set after the clear, this pixel shows through a fresh hDC(), while 20,20 has the grey of the
    // clear in place of the earlier ink.
    held.bitmap().setPixel(1, 1, kBlue);
    EXPECT_EQ(surface.hDC().bitmap().pixel(1, 1), kBlue);
    EXPECT_EQ(surface.hDC().bitmap().pixel(20, 20), kGrey);
}

} // namespace
