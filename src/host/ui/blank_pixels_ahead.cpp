/*
 * Gathers the boxes whose surface reports a blank, makes those bitmaps on a jthread, and handOver
 * joins that thread and gives each made bitmap back with the Blank it was made from.
 */
#include "host/ui/blank_pixels_ahead.h"

#include <new>

namespace host::ui {

BlankPixelsAhead::BlankPixelsAhead(const std::vector<PictureBox*>& boxes) {
    for (PictureBox* box : boxes)
        if (auto blank = box->blankSurface()) wanted_.emplace_back(box, *blank);
    // made_ is sized before the thread starts, so the thread only writes slots that already exist;
    // empty slots are skipped in handOver.
    made_.resize(wanted_.size());
    maker_ = std::jthread([this](const std::stop_token& stop) {
        for (std::size_t i = 0; i < wanted_.size() && !stop.stop_requested(); ++i) {
            try {
                made_[i] = makeBlank(wanted_[i].second);
            } catch (const std::bad_alloc&) {
                // The box makes its own pixels when it is first drawn on.
                return;
            }
        }
    });
}

void BlankPixelsAhead::handOver() {
    if (maker_.joinable()) maker_.join();
    for (std::size_t i = 0; i < wanted_.size(); ++i)
        if (made_[i]) wanted_[i].first->supplySurface(std::move(made_[i]), wanted_[i].second);
}

} // namespace host::ui
