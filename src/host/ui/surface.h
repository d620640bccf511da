#pragma once

#include "host/gdi/color.h"
#include "host/gdi/device_context.h"

#include <optional>

namespace host::ui {

class Control;

// A control's persistent drawing surface: what is drawn through its device
// context stays, and Refresh shows it.
class Surface : public gdi::Drawable {
  public:
    explicit Surface(Control& owner);

    gdi::DeviceContext& hDC() override;
    const gdi::DeviceContext& hDC() const;
    void Refresh() override;

    int width() const;
    int height() const;
    // A new size keeps the picture at the top left and fills what is new.
    // The pixels are made when the context is first asked for, so a size
    // that is never drawn on costs no memory.
    void resize(int width, int height, gdi::COLORREF fill);

  private:
    // A resize not made yet: the size, the fill, and the part of the
    // picture every size since the last one made has covered.
    struct Pending {
        int width;
        int height;
        int keptWidth;
        int keptHeight;
        gdi::COLORREF fill;
    };
    void makePending() const;

    Control& owner_;
    mutable gdi::DeviceContext dc_;
    mutable std::optional<Pending> pending_;
};

} // namespace host::ui
