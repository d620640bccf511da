#pragma once

#include "app/screens/control_place.h"

#include "platform/sound/mng_sound.h"

#include "host/ui/control.h"
#include "host/ui/form.h"

#include <cstdint>
#include <memory>

// What every screen's constructor uses to make its controls.
namespace screen_controls {

static_assert(screen_layout::kScreen.width == host::ui::Form::kClientWidth &&
                  screen_layout::kScreen.height == host::ui::Form::kClientHeight,
              "a screen fills the form");

// The first control of a control array, made and named.
template <class T> std::unique_ptr<T> first(const char* name) {
    auto control = std::make_unique<T>();
    control->setName(name);
    return control;
}

// Moves a control onto its box; a width or height of 0 keeps its own.
inline void place(host::ui::Control& control, const screen_layout::Box& box) {
    control.Move(box.left, box.top, box.width > 0 ? box.width : control.Width(),
                 box.height > 0 ? box.height : control.Height());
}

// A control's sound event: the sound of its kind.
inline void playControlSound(std::int32_t& kind) {
    MngSound().GControlPlay(kind);
}

} // namespace screen_controls
