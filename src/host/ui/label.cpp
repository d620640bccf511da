/*
 * A windowless control that draws its caption straight onto the composed frame; each setter
 * invalidates so the next compose draws it again, and the GDI font is made on the first draw after
 * a font change.
 */
#include "host/ui/label.h"

#include "host/gdi/draw_text.h"
#include "host/gdi/draw_text_over.h"

namespace host::ui {

Label::Label() : Control("Label", false) {}

void Label::setCaption(std::string caption) {
    // An unchanged caption causes no redraw.
    if (caption == caption_) return;
    caption_ = std::move(caption);
    invalidate();
}

void Label::setForeColor(gdi::COLORREF colour) {
    foreColor_ = colour;
    invalidate();
}

void Label::setFont(const FontChoice& font) {
    font_ = font;
    // Dropping the font makes drawOnto create one from the new choice.
    gdiFont_.reset();
    invalidate();
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    invalidate();
}

void Label::drawOnto(gdi::DeviceContext& frame, gdi::Point origin) const {
    // An empty caption draws nothing and creates no font.
    if (caption_.empty()) return;
    if (!gdiFont_) gdiFont_ = createFont(font_);
    unsigned format = gdi::DT_WORDBREAK | gdi::DT_EDITCONTROL;
    if (alignment_ == vbRightJustify) format |= gdi::DT_RIGHT;
    if (alignment_ == vbCenter) format |= gdi::DT_CENTER;
    // origin is the container's place in the frame, so the rectangle is in frame pixels.
    gdi::Rect rect{origin.x + Left(), origin.y + Top(), origin.x + Left() + Width(),
                   origin.y + Top() + Height()};
    gdi::drawTextOver(frame, caption_, rect, format, gdiFont_, foreColor_);
}

void Label::takeSettingsFrom(const Label& element) {
    caption_ = element.caption_;
    foreColor_ = element.foreColor_;
    font_ = element.font_;
    alignment_ = element.alignment_;
    // Base settings are taken after the label's own.
    takeBaseSettingsFrom(element);
}

} // namespace host::ui
