/*
 * Checks that drawTextOver draws text in a font and colour it is given, with nothing painted
 * behind the text. It also checks that the context's own font, text colour and background mode are
 * restored afterwards. A reference is drawn on a second context, with the same state set by hand
 * and DrawText called directly. Only the pixels in the ink colour are then compared.
 */
#include "host/gdi/draw_text_over.h"

#include "host/gdi/draw_text.h"
#include "host/gdi/fill.h"

#include "host/gdi/draw_test_util.h"

#include <gtest/gtest.h>

using namespace host::gdi;

namespace {

// The ink is the colour searched for in both pictures, so it must differ from the pink fill and
// the grey state.
constexpr COLORREF kInk = RGB(0, 0, 128);
constexpr COLORREF kPink = RGB(255, 192, 203);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// The text lands as DrawText draws it in that font and colour with nothing
// behind it, and the context keeps its own font, colour and mode.
TEST(DrawTextOver, DrawsInItsFontAndColourAndPutsTheContextBack) {
    const auto bold = CreateFontIndirect({20, 700, "ＭＳ Ｐゴシック"});
    const auto own = CreateFontIndirect({12, 0, "ＭＳ ゴシック"});

    DeviceContext expected(120, 40);
    FillRect(expected, {0, 0, 120, 40}, Brush{kPink});
    expected.selectFont(bold);
    expected.setTextColor(kInk);
    expected.setBkMode(BkMode::Transparent);
    Rect box{5, 5, 115, 35};
    DrawText(expected, "学園 ab", box, DT_CENTER);

    DeviceContext dc(120, 40);
    FillRect(dc, {0, 0, 120, 40}, Brush{kPink});
    dc.selectFont(own);
    dc.setTextColor(kGrey);
    // A grey background in opaque mode would leave grey pixels behind the text if that state were
    // used. The check after the drawing requires zero grey pixels.
    dc.setBkColor(kGrey);
    dc.setBkMode(BkMode::Opaque);
    Rect over{5, 5, 115, 35};
    drawTextOver(dc, "学園 ab", over, DT_CENTER, bold, kInk);

    EXPECT_GT(gdi_test::count(dc.bitmap(), kInk), 0);
    EXPECT_EQ(gdi_test::count(dc.bitmap(), kGrey), 0);
    // Both contexts start from the same pink fill, so comparing only the ink pixels is enough to
    // show the text landed identically.
    EXPECT_EQ(gdi_test::picture(dc.bitmap(), kInk), gdi_test::picture(expected.bitmap(), kInk));
    EXPECT_EQ(dc.font(), own);
    EXPECT_EQ(dc.textColor(), kGrey);
    EXPECT_EQ(dc.bkMode(), BkMode::Opaque);
}

} // namespace
