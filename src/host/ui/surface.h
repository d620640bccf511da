#pragma once

#include "host/gdi/bitmap.h"
#include "host/gdi/color.h"
#include "host/gdi/device_context.h"

#include <memory>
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
    // Fills the whole surface and shows picture (if any) at the top left; the
    // pen goes to the top left. The picture is shared, not copied, until the
    // context is next asked for (a context held from before shows the old
    // pixels till then); it must not change while it is shared. Without a
    // picture the fill is made at once.
    void clear(gdi::COLORREF fill, std::shared_ptr<const gdi::Bitmap> picture);

  private:
    // A size not made yet: the size, the fill, and the part every size since
    // the last one made has covered, which shows the picture (when one was
    // shared) or else the pixels made before.
    struct Pending {
        int width;
        int height;
        int keptWidth;
        int keptHeight;
        gdi::COLORREF fill;
        std::shared_ptr<const gdi::Bitmap> picture;
    };
    void makePending() const;

    Control& owner_;
    mutable gdi::DeviceContext dc_;
    mutable std::optional<Pending> pending_;
};

} // namespace host::ui
