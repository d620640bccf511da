/*
 * Holds a control's drawing in a device context whose bitmap is made late: resize and clear with a
 * picture only record a Pending, and makePending builds the bitmap when either hDC is next asked
 * for. width and height read the pending size, so asking for a size makes no pixels. Each change
 * invalidates the owner so it is composed again.
 */
#include "host/ui/surface.h"

#include "host/ui/control.h"

#include <algorithm>

namespace host::ui {

namespace {

// Copies the top left width x height of source (clipped to it) into target.
void copyTopLeft(const gdi::Bitmap& source, gdi::Bitmap& target, int width, int height) {
    // Clipped to the smallest of the asked size and both bitmaps; with no columns or rows nothing
    // is copied.
    const int columns = std::min({width, source.width(), target.width()});
    const int rows = std::min({height, source.height(), target.height()});
    if (columns <= 0) return;
    for (int y = 0; y < rows; ++y)
        std::copy_n(source.row(y), columns, target.row(y));
}

} // namespace

// Starts at 0 by 0 with nothing pending.
Surface::Surface(Control& owner) : owner_(owner), dc_(0, 0) {}

gdi::DeviceContext& Surface::hDC() {
    makePending();
    return dc_;
}

const gdi::DeviceContext& Surface::hDC() const {
    makePending();
    return dc_;
}

void Surface::Refresh() {
    owner_.invalidate();
    owner_.requestRefresh();
}

int Surface::width() const {
    return pending_ ? pending_->width : dc_.bitmap().width();
}

int Surface::height() const {
    return pending_ ? pending_->height : dc_.bitmap().height();
}

void Surface::resize(int width, int height, gdi::COLORREF fill) {
    if (width == this->width() && height == this->height()) return;
    // One Pending holds one fill, so a pending size in another fill is made first; the new Pending
    // then keeps all of it.
    if (pending_ && pending_->fill != fill) makePending();
    // A fresh Pending keeps the whole current bitmap.
    if (!pending_) pending_ = Pending{0, 0, dc_.bitmap().width(), dc_.bitmap().height(), fill, nullptr};
    pending_->width = width;
    pending_->height = height;
    // The kept part shrinks to the smallest size seen: 100x100, then 50x50, then 200x200 keeps
    // only the top-left 50x50 and fills the rest.
    pending_->keptWidth = std::min(pending_->keptWidth, width);
    pending_->keptHeight = std::min(pending_->keptHeight, height);
    owner_.invalidate();
}

void Surface::clear(gdi::COLORREF fill, std::shared_ptr<const gdi::Bitmap> picture) {
    const int width = this->width();
    const int height = this->height();
    // With a picture, kept is the whole size, so copyTopLeft clips it to the picture's own size.
    if (picture)
        pending_ = Pending{width, height, width, height, fill, std::move(picture)};
    else
        hDC().bitmap().fill({0, 0, width, height}, fill);
    dc_.setPosition({0, 0});
    owner_.invalidate();
}

void Surface::makePending() const {
    if (!pending_) return;
    // Cleared before the bitmap is built, so width and height read from dc_ again.
    const Pending made = std::move(*pending_);
    pending_.reset();
    auto pixels = std::make_unique<gdi::Bitmap>(made.width, made.height, gdi::Bitmap::Unfilled{});
    pixels->fill({0, 0, made.width, made.height}, made.fill);
    auto previous = dc_.selectBitmap(std::move(pixels));
    // With no picture, the old bitmap that selectBitmap gives back is the source of the kept
    // pixels.
    copyTopLeft(made.picture ? *made.picture : *previous, dc_.bitmap(), made.keptWidth, made.keptHeight);
}

} // namespace host::ui
