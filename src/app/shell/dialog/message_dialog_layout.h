#pragma once

#include "app/screens/control_place.h"

// Where the modal dialog's controls stand on picMSG, and the region of the
// screen it covers unless its opener names another.
namespace message_dialog_layout {

using screen_layout::ControlPlace;

inline constexpr screen_layout::Box kRegion{200, 150, 400, 300};

inline constexpr ControlPlace lblBody{"lblBody", {25, 20, 350, 200}};
inline constexpr ControlPlace lblBody2{"lblBody2", {50, 230, 350, 25}};
inline constexpr ControlPlace GSMSG{"GSMSG", {50, 200, 300, 20}};
inline constexpr ControlPlace GLMSGExcute{"GLMSGExcute", {220, 270, 75, screen_layout::kButtonHeight}};
inline constexpr ControlPlace GLMSGCancel{"GLMSGCancel", {300, 270, 90, screen_layout::kButtonHeight}};

inline constexpr ControlPlace kAll[] = {lblBody, lblBody2, GSMSG, GLMSGExcute, GLMSGCancel};

// A point of the dialog in window coordinates, the dialog on its usual region.
constexpr screen_layout::Point onScreen(screen_layout::Point inDialog) {
    return {kRegion.left + inDialog.x, kRegion.top + inDialog.y};
}

} // namespace message_dialog_layout
