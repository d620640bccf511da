#pragma once

#include "host/gdi/color.h"
#include "host/gdi/device_context.h"
#include "host/gdi/font.h"
#include "host/gdi/geometry.h"

#include <memory>
#include <string_view>

namespace host::gdi {

// Draws as DrawText does, in this font and colour over what lies in the
// rectangle, then puts the context's font, text colour and background mode
// back as they were.
void drawTextOver(DeviceContext& dc, std::string_view text, Rect& rect, unsigned format,
                  std::shared_ptr<const Font> font, COLORREF colour);

} // namespace host::gdi
