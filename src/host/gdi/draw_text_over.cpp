/*
 * Draws text transparently in a chosen font and colour by swapping them into the context around a
 * single DrawText call, then restoring them in reverse order.
 */
#include "host/gdi/draw_text_over.h"

#include "host/gdi/draw_text.h"

#include <utility>

namespace host::gdi {

void drawTextOver(DeviceContext& dc, std::string_view text, Rect& rect, unsigned format,
                  std::shared_ptr<const Font> font, COLORREF colour) {
    auto previousFont = dc.selectFont(std::move(font));
    const COLORREF previousColour = dc.setTextColor(colour);
    const BkMode previousMode = dc.setBkMode(BkMode::Transparent);
    // The height that DrawText answers is dropped; with DT_CALCRECT, rect is still updated.
    DrawText(dc, text, rect, format);
    dc.setBkMode(previousMode);
    dc.setTextColor(previousColour);
    dc.selectFont(std::move(previousFont));
}

} // namespace host::gdi
