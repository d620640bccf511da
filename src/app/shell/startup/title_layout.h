/*
 * Fixed places on picStart for the title's four controls. kAll lists them for code that walks
 * every place.
 */
#pragma once

#include "app/screens/control_place.h"

// Where the title's controls stand on picStart.
namespace title_layout {

using screen_layout::ControlPlace;

// The progress caption sits directly above the gauge: both are 200 by 20, with tops at 550 and
// 570.
inline constexpr ControlPlace lblProcess{"lblProcess", {580, 550, 200, 20}};
inline constexpr ControlPlace GGraph{"GGraph", {580, 570, 200, 20}};
inline constexpr ControlPlace GLStart{"GLStart", {330, 400, 140, screen_layout::kButtonHeight}};
inline constexpr ControlPlace GLContinue{"GLContinue", {330, 450, 140, screen_layout::kButtonHeight}};

inline constexpr ControlPlace kAll[] = {lblProcess, GGraph, GLStart, GLContinue};

} // namespace title_layout
