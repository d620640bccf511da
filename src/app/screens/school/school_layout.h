/*
 * Places the school screen's controls on picSchool as ControlPlace values and collects all eleven
 * in kAll.
 */
#pragma once

#include "app/screens/control_place.h"

// Where the school screen's controls stand on picSchool.
namespace school_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

inline constexpr ControlPlace GLSchool{"GLSchool", {100, 150, 150, kButtonHeight}, {200, 0}, 3, {0, 50}};
inline constexpr ControlPlace GLDate{"GLDate", {150, 400, 150, kButtonHeight}, {200, 0}, 2, {0, 50}};
// No perLine, so every element stays in one column, each 35 pixels below the last.
inline constexpr ControlPlace GLSystem{"GLSystem", {10, 420, 80, kButtonHeight}, {0, 35}};
inline constexpr ControlPlace GLCommand{"GLCommand", {600, 180, 120, kButtonHeight}, {0, 35}};
inline constexpr ControlPlace GLContract{"GLContract", {600, 300, 120, kButtonHeight}};
inline constexpr ControlPlace GLSchoolMenu{"GLSchoolMenu", {75, 50, 150, kButtonHeight}};
inline constexpr ControlPlace GLReturnSchool{"GLReturnSchool", {100, 560, 150, kButtonHeight}};
// A width and height of 0 keep the grid's own size.
inline constexpr ControlPlace GGSchool{"GGSchool", {20, 100, 0, 0}};
inline constexpr ControlPlace GMSGSchool{"GMSGSchool", screen_layout::kMessageBox};
inline constexpr ControlPlace GParam = screen_layout::abilityGauges("GParam");
inline constexpr ControlPlace GExp = screen_layout::abilityBars("GExp");

// Lists every place above once, for code that walks all of the screen's controls.
inline constexpr ControlPlace kAll[] = {GLSchool,     GLDate,         GLSystem, GLCommand,  GLContract,
                                        GLSchoolMenu, GLReturnSchool, GGSchool, GMSGSchool, GParam,
                                        GExp};

} // namespace school_layout
