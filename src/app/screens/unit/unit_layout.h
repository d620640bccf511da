/*
 * Fixed places for the unit formation screen's controls, each a ControlPlace holding the control's
 * name and its first box. The places that carry a second pair belong to controls reached by index
 * through at(i). kAll gathers all twelve places, one for each control.
 */
#pragma once

#include "app/screens/control_place.h"

// Where the unit formation screen's controls stand on picUnit.
namespace unit_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

// The line's panel: 5 x 5 square cells.
inline constexpr int kPanelCells = 5;
// Five cells of 52 make GPUnit's panel 260 x 260.
inline constexpr int kCellSize = 52;

inline constexpr ControlPlace GLUnitMenu{"GLUnitMenu", {20, 25, 150, 20}};
inline constexpr ControlPlace GLUnitLine{"GLUnitLine", {220, 25, 120, 20}};
inline constexpr ControlPlace GLUnitLineData{"GLUnitLineData", {350, 25, 120, 20}};
// BuildUnitScreen reads ten boxes from this place, at(0) to at(9), one for each load or save
// button.
inline constexpr ControlPlace GLUnitLoadSave{"GLUnitLoadSave", {500, 25, 25, 20}, {30, 0}};
inline constexpr ControlPlace GGUnit{"GGUnit", {20, 60, 0, 0}};
inline constexpr ControlPlace GPUnit{"GPUnit", {20, 320, kPanelCells* kCellSize, kPanelCells* kCellSize}};
// GLUnitNumber and GLUnitData are both read by slot, at(0) to at(4).
inline constexpr ControlPlace GLUnitNumber{"GLUnitNumber", {300, 320, 35, kButtonHeight}, {0, 35}};
inline constexpr ControlPlace GLUnitData{"GLUnitData", {350, 320, 120, kButtonHeight}, {0, 35}};
inline constexpr ControlPlace GLUnitItem{"GLUnitItem", {300, 500, 150, kButtonHeight}};
inline constexpr ControlPlace GLUnitItemData{"GLUnitItemData", {300, 530, 150, kButtonHeight}};
inline constexpr ControlPlace GMSGUnit{"GMSGUnit", screen_layout::kMessageBox};
// Read at(0) and at(1), one for each loaded command button.
inline constexpr ControlPlace GLUnitCommand{"GLUnitCommand", {550, 320, 110, kButtonHeight}, {130, 0}};

inline constexpr ControlPlace kAll[] = {GLUnitMenu, GLUnitLine,     GLUnitLineData, GLUnitLoadSave,
                                        GGUnit,     GPUnit,         GLUnitNumber,   GLUnitData,
                                        GLUnitItem, GLUnitItemData, GMSGUnit,       GLUnitCommand};

} // namespace unit_layout
