/*
 * A windowed control drawn through a Surface: Cls and setBackColor repaint via Surface::clear,
 * which shares the picture until drawn on, and a resize only records the new size in the surface.
 */
#include "host/ui/picture_box.h"

namespace host::ui {

PictureBox::PictureBox() : Control("PictureBox", true), surface_(*this) {}

void PictureBox::Cls() {
    surface_.clear(backColor_, picture_);
}

void PictureBox::setBackColor(gdi::COLORREF colour) {
    backColor_ = colour;
    Cls();
}

void PictureBox::setFont(const FontChoice& font) {
    font_ = font;
    surface_.hDC().selectFont(createFont(font_));
}

void PictureBox::setPicture(std::unique_ptr<gdi::Bitmap> picture) {
    picture_ = std::move(picture);
    fitPicture();
    Cls();
}

void PictureBox::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitPicture();
}

void PictureBox::fitPicture() {
    if (autoSize_ && picture_) Move(Left(), Top(), picture_->width(), picture_->height());
}

void PictureBox::resized() {
    surface_.resize(Width(), Height(), backColor_);
}

void PictureBox::takeSettingsFrom(const PictureBox& element) {
    backColor_ = element.backColor_;
    autoSize_ = element.autoSize_;
    // A default FontChoice means element 0 set no font, so the surface keeps the one it has.
    if (!(element.font_ == FontChoice{})) setFont(element.font_);
    takeBaseSettingsFrom(element);
    // Cls runs after the settings so the surface is filled in the taken colour with this box's own
    // picture.
    Cls();
}

} // namespace host::ui
