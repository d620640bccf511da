#pragma once

#include "host/gdi/bitmap.h"
#include "host/ui/picture_box.h"
#include "host/ui/surface.h"

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace host::ui {

// Makes the pixels of picture boxes whose surfaces are only a fill not made
// yet, on a thread of its own while the caller goes on; handOver waits for
// them and gives them to the boxes. A box drawn on or resized meanwhile keeps
// its own pixels.
class BlankPixelsAhead {
  public:
    explicit BlankPixelsAhead(const std::vector<PictureBox*>& boxes);
    // The thread writes into this object.
    BlankPixelsAhead(const BlankPixelsAhead&) = delete;
    BlankPixelsAhead& operator=(const BlankPixelsAhead&) = delete;

    void handOver();

  private:
    std::vector<std::pair<PictureBox*, Surface::Blank>> wanted_;
    std::vector<std::unique_ptr<gdi::Bitmap>> made_;
    std::jthread maker_;
};

} // namespace host::ui
