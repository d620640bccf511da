#include "host/ui/blank_pixels_ahead.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using host::gdi::COLORREF;
using host::gdi::RGB;

constexpr COLORREF kInk = RGB(200, 10, 10);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Boxes given their pixels by a thread: a box drawn on meanwhile keeps its
// drawing, one showing a picture keeps it, a blank one shows its fill.
TEST(BlankPixelsAhead, HandsPixelsOnlyToBoxesStillBlank) {
    host::ui::PictureBox drawn;
    host::ui::PictureBox left;
    host::ui::PictureBox pictured;
    drawn.Move(0, 0, 40, 30);
    left.setBackColor(kBlue);
    left.Move(0, 0, 40, 30);
    pictured.Move(0, 0, 40, 30);
    auto picture = std::make_unique<host::gdi::Bitmap>(20, 10);
    picture->fill({0, 0, 20, 10}, kInk);
    pictured.setPicture(std::move(picture));
    host::ui::BlankPixelsAhead ahead({&drawn, &left, &pictured});
    drawn.hDC().bitmap().setPixel(3, 3, kInk);
    ahead.handOver();
    EXPECT_EQ(drawn.hDC().bitmap().pixel(3, 3), kInk);
    EXPECT_EQ(drawn.hDC().bitmap().pixel(30, 20), drawn.BackColor());
    EXPECT_FALSE(left.blankSurface());
    EXPECT_EQ(left.hDC().bitmap().width(), 40);
    EXPECT_EQ(left.hDC().bitmap().pixel(30, 20), kBlue);
    EXPECT_EQ(pictured.hDC().bitmap().pixel(5, 5), kInk);
    EXPECT_EQ(pictured.hDC().bitmap().pixel(30, 20), pictured.BackColor());
}

} // namespace
