/*
 * Fixed places on picSetting for the settings screen's named controls, each given as its control
 * name and a box. kAll gathers the seven places in one array.
 */
#pragma once

#include "app/screens/control_place.h"

// Where the settings and save/load screen's heading, slot list and buttons
// stand on picSetting.
namespace setting_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

inline constexpr ControlPlace GLSettingMenu{"GLSettingMenu", {20, 25, 150, kButtonHeight}};
// Only the grid's left and top are given here; its width and height are 0.
inline constexpr ControlPlace GGSetting{"GGSetting", {20, 60, 0, 0}};
inline constexpr ControlPlace GLSettingReturnSchool{"GLSettingReturnSchool", {100, 560, 150, kButtonHeight}};
inline constexpr ControlPlace GLSettinggotoTitle{"GLSettinggotoTitle", {350, 560, 150, kButtonHeight}};
inline constexpr ControlPlace GLSettingEND{"GLSettingEND", {600, 560, 150, kButtonHeight}};
inline constexpr ControlPlace GLSettingPlay{"GLSettingPlay", {470, 210, 20, 20}};
inline constexpr ControlPlace GLSettingSL{"GLSettingSL", {620, 300, 150, kButtonHeight}};

// Holds each of the seven places once, in an order that differs from the declarations above.
inline constexpr ControlPlace kAll[] = {GLSettingMenu, GLSettingReturnSchool, GLSettinggotoTitle, GGSetting,
                                        GLSettingEND,  GLSettingPlay,         GLSettingSL};

} // namespace setting_layout
