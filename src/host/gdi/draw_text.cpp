/*
 * Renders text into a device context's bitmap. DrawText lays the string out with layoutText, then
 * either measures it for DT_CALCRECT or hands the lines to DrawTextLines. DrawTextLines picks each
 * line's top-left corner from the alignment flags and clips to both the rectangle and the bitmap.
 * drawLine paints the optional opaque background, each glyph's ink and the underlines, using the
 * selected font or the default font when none is selected.
 */
#include "host/gdi/draw_text.h"

#include "host/gdi/font.h"
#include "host/gdi/text_layout.h"

#include <algorithm>

namespace host::gdi {
namespace {

// When the rectangles do not overlap, right may fall below left or bottom below top; the callers'
// loops then run zero times, so this counts as empty.
Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Pixels are written through bitmap rows with no bounds check, so clip must lie inside the bitmap,
// as DrawTextLines ensures.
void drawGlyph(Bitmap& bitmap, const Rect& clip, const Glyph& glyph, int x, int y, COLORREF colour) {
    const int x0 = std::max(x, clip.left);
    const int x1 = std::min(x + glyph.width, clip.right);
    const int y0 = std::max(y, clip.top);
    const int y1 = std::min(y + glyph.rows, clip.bottom);
    for (int py = y0; py < y1; ++py) {
        // Offsetting the pointer by -x lets the inner loop index by bitmap column: ink[px] is
        // glyph column px - x of glyph row py - y. With x = 10 and px = 12, it reads glyph column
        // 2.
        const std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>(py - y) * glyph.width - x;
        COLORREF* row = bitmap.row(py);
        for (int px = x0; px < x1; ++px)
            if (ink[px]) row[px] = colour;
    }
}

void drawLine(DeviceContext& dc, const Font& font, const TextLine& line, int x, int y, const Rect& clip) {
    Bitmap& bitmap = dc.bitmap();
    // The whole cell, line width by font height, is filled before any glyph, so the ink lands on
    // top of the background.
    if (dc.bkMode() == BkMode::Opaque) {
        const Rect cell = intersect({x, y, x + line.width, y + font.height()}, clip);
        for (int py = cell.top; py < cell.bottom; ++py)
            bitmap.fillSpan(py, cell.left, cell.right, dc.bkColor());
    }
    const COLORREF colour = bitmap.storable(dc.textColor());
    const int baseline = y + font.ascent();
    // The underline goes one row below the baseline but is clamped to the cell's last row when the
    // font has no descent.
    const int underlineRow = std::min(baseline + 1, y + font.height() - 1);
    int penX = x;
    for (const TextCharacter& character : line.characters) {
        const Glyph& glyph = font.glyph(character.code);
        // A glyph's left and top are its offsets from the pen and the baseline, so its first row
        // is the baseline minus top.
        drawGlyph(bitmap, clip, glyph, penX + glyph.left, baseline - glyph.top, colour);
        // The underline spans the glyph's advance rather than its ink, so neighbouring underlined
        // characters join into one line.
        if (character.underlined && underlineRow >= clip.top && underlineRow < clip.bottom)
            bitmap.fillSpan(underlineRow, std::max(penX, clip.left),
                            std::min(penX + glyph.advance, clip.right), colour);
        penX += glyph.advance;
    }
}

} // namespace

int DrawText(DeviceContext& dc, std::string_view text, Rect& rect, unsigned format) {
    const std::shared_ptr<const Font> font = dc.font() ? dc.font() : defaultFont();
    const std::vector<TextLine> lines = layoutText(
        *font, text, {(format & DT_SINGLELINE) != 0, (format & DT_WORDBREAK) != 0, rect.right - rect.left});
    // For example, three lines of a 16-pixel font answer 48.
    const int textHeight = font->height() * static_cast<int>(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, line.width);
        // Left and top stay as given; the width is that of the widest line.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }
    DrawTextLines(dc, lines, rect, format);
    return textHeight;
}

void DrawTextLines(DeviceContext& dc, const std::vector<TextLine>& lines, const Rect& rect, unsigned format) {
    const std::shared_ptr<const Font> font = dc.font() ? dc.font() : defaultFont();
    const bool singleLine = format & DT_SINGLELINE;
    const int lineHeight = font->height();
    int y = rect.top;
    // Vertical centring and bottom alignment apply only to single-line text; other text always
    // starts at the top. For a rectangle from 0 to 30 with 16-pixel lines, centring gives y = 7.
    if (singleLine && (format & DT_VCENTER))
        y = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        y = rect.bottom - lineHeight;

    // Clipping to the bitmap as well is what keeps drawGlyph's unchecked row writes in range.
    const Rect clip = intersect(rect, {0, 0, dc.bitmap().width(), dc.bitmap().height()});
    for (const TextLine& line : lines) {
        // The first line is always drawn even when it does not fit. Without this flag, lines below
        // the rectangle are still visited but are fully clipped.
        if ((format & DT_EDITCONTROL) && &line != &lines.front() && y + lineHeight > rect.bottom) break;
        int x = rect.left;
        // The offset goes negative when the line is wider than the rectangle, and both ends are
        // then clipped. A 60-pixel line in a 100-pixel rectangle starts 20 pixels in.
        if (format & DT_CENTER)
            x = rect.left + (rect.right - rect.left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect.right - line.width;
        drawLine(dc, *font, line, x, y, clip);
        y += lineHeight;
    }
}

} // namespace host::gdi
