#include "host/ui/surface.h"

#include "host/ui/control.h"

#include <algorithm>

namespace host::ui {

namespace {

// Copies the top left width x height of source (clipped to it) into target.
void copyTopLeft(const gdi::Bitmap& source, gdi::Bitmap& target, int width, int height) {
    const int columns = std::min({width, source.width(), target.width()});
    const int rows = std::min({height, source.height(), target.height()});
    if (columns <= 0) return;
    for (int y = 0; y < rows; ++y)
        std::copy_n(source.row(y), columns, target.row(y));
}

} // namespace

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
    if (!pending_) pending_ = Pending{0, 0, dc_.bitmap().width(), dc_.bitmap().height(), fill, nullptr};
    pending_->width = width;
    pending_->height = height;
    pending_->keptWidth = std::min(pending_->keptWidth, width);
    pending_->keptHeight = std::min(pending_->keptHeight, height);
    owner_.invalidate();
}

void Surface::clear(gdi::COLORREF fill, std::shared_ptr<const gdi::Bitmap> picture) {
    const int width = this->width();
    const int height = this->height();
    if (picture)
        pending_ = Pending{width, height, width, height, fill, std::move(picture)};
    else
        hDC().bitmap().fill({0, 0, width, height}, fill);
    dc_.setPosition({0, 0});
    owner_.invalidate();
}

std::optional<Surface::Blank> Surface::blank() const {
    if (!pending_) return std::nullopt;
    const gdi::Bitmap& kept = pending_->picture ? *pending_->picture : dc_.bitmap();
    if (std::min(pending_->keptWidth, kept.width()) > 0 && std::min(pending_->keptHeight, kept.height()) > 0)
        return std::nullopt;
    return Blank{pending_->width, pending_->height, pending_->fill};
}

void Surface::supply(std::unique_ptr<gdi::Bitmap> pixels, const Blank& blank) {
    if (!pixels || this->blank() != blank || pixels->width() != blank.width ||
        pixels->height() != blank.height)
        return;
    pending_.reset();
    dc_.selectBitmap(std::move(pixels));
}

void Surface::makePending() const {
    if (!pending_) return;
    const Pending made = std::move(*pending_);
    pending_.reset();
    auto previous = dc_.selectBitmap(makeBlank({made.width, made.height, made.fill}));
    copyTopLeft(made.picture ? *made.picture : *previous, dc_.bitmap(), made.keptWidth, made.keptHeight);
}

std::unique_ptr<gdi::Bitmap> makeBlank(const Surface::Blank& blank) {
    auto pixels = std::make_unique<gdi::Bitmap>(blank.width, blank.height, gdi::Bitmap::Unfilled{});
    pixels->fill({0, 0, blank.width, blank.height}, blank.fill);
    return pixels;
}

} // namespace host::ui
