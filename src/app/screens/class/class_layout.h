#pragma once

#include "app/screens/control_place.h"

// Where the class screen's controls stand on picClass. The week view's 40
// slots run down the 8 periods of each day, a day to a column; each slot's
// copy button "C" stands at its right.
namespace class_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

inline constexpr ControlPlace GLClass{"GLClass", {100, 100, 100, kButtonHeight}, {0, 30}, 8, {140, 0}};
inline constexpr ControlPlace GLClassCopy{"GLClassCopy", {205, 100, 25, kButtonHeight}, {0, 30}, 8, {140, 0}};
inline constexpr ControlPlace lblWeek{"lblWeek", {100, 70, 120, kButtonHeight}, {140, 0}};
inline constexpr ControlPlace lblNumber{"lblNumber", {25, 105, 75, kButtonHeight}, {0, 30}};
inline constexpr ControlPlace GLClassCommand{"GLClassCommand", {20, 560, 120, kButtonHeight}, {150, 0}};
inline constexpr ControlPlace GLClasstoSchool{"GLClasstoSchool", {20, 560, 120, kButtonHeight}, {150, 0}};
inline constexpr ControlPlace GLClassGrid{"GLClassGrid", {20, 320, 120, kButtonHeight}, {150, 0}};
inline constexpr ControlPlace GLClassMenu{"GLClassMenu", {20, 25, 150, kButtonHeight}};
inline constexpr ControlPlace GLClassSetting{"GLClassSetting", {670, 60, 120, kButtonHeight}, {0, 80}};
inline constexpr ControlPlace GLClassData{"GLClassData", {670, 90, 120, kButtonHeight}, {0, 80}};
inline constexpr ControlPlace GGClass{"GGClass", {20, 60, 0, 0}};
inline constexpr ControlPlace GMSGClass{"GMSGClass", screen_layout::kMessageBox};
inline constexpr ControlPlace GParamClass = screen_layout::abilityGauges("GParamClass");
inline constexpr ControlPlace GClassExp = screen_layout::abilityBars("GClassExp");

inline constexpr ControlPlace kAll[] = {
    GLClass,     GLClassCopy,    lblWeek,     lblNumber, GLClassCommand, GLClasstoSchool, GLClassGrid,
    GLClassMenu, GLClassSetting, GLClassData, GGClass,   GMSGClass,      GParamClass,     GClassExp};

} // namespace class_layout
