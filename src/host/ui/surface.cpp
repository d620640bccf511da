#include "host/ui/surface.h"

#include "host/gdi/blit.h"
#include "host/ui/control.h"

#include <algorithm>

namespace host::ui {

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
    if (pending_ && pending_->fill != fill) makePending();
    if (!pending_) pending_ = Pending{0, 0, dc_.bitmap().width(), dc_.bitmap().height(), fill};
    pending_->width = width;
    pending_->height = height;
    pending_->keptWidth = std::min(pending_->keptWidth, width);
    pending_->keptHeight = std::min(pending_->keptHeight, height);
    owner_.invalidate();
}

void Surface::makePending() const {
    if (!pending_) return;
    const Pending made = *pending_;
    pending_.reset();
    auto bitmap = std::make_unique<gdi::Bitmap>(made.width, made.height, gdi::Bitmap::Unfilled{});
    bitmap->fill({0, 0, made.width, made.height}, made.fill);
    auto old = dc_.selectBitmap(std::move(bitmap));
    gdi::DeviceContext previous(std::move(old));
    gdi::BitBlt(dc_, 0, 0, made.keptWidth, made.keptHeight, previous, 0, 0, gdi::SRCCOPY);
}

} // namespace host::ui
