/*
 * Fixed positions of the town screen's controls on picCity, one ControlPlace per control, with
 * kAll gathering every one of them.
 */
#pragma once

#include "app/screens/control_place.h"

// Where the town screen's controls stand on picCity.
namespace town_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

// GLShop takes arguments beyond one box. BuildTownScreen asks for a box per button index through
// at(i).
inline constexpr ControlPlace GLShop{"GLShop", {100, 150, 150, kButtonHeight}, {200, 0}, 3, {0, 50}};
inline constexpr ControlPlace GLCityMenu{"GLCityMenu", {75, 50, 150, kButtonHeight}};
inline constexpr ControlPlace GMSGCity{"GMSGCity", screen_layout::kMessageBox};
inline constexpr ControlPlace GLReturnCity{"GLReturnCity", {100, 560, 150, kButtonHeight}};
inline constexpr ControlPlace GLBuy{"GLBuy", {550, 300, 80, kButtonHeight}};
inline constexpr ControlPlace GLSell{"GLSell", {650, 300, 80, kButtonHeight}};
inline constexpr ControlPlace GLMultipurpose{"GLMultipurpose", {550, 260, 200, kButtonHeight}};
inline constexpr ControlPlace GGShop{"GGShop", {50, 100, 0, 0}};

// Eight entries, one for each ControlPlace declared above.
inline constexpr ControlPlace kAll[] = {GLShop, GLCityMenu, GMSGCity,       GLReturnCity,
                                        GLBuy,  GLSell,     GLMultipurpose, GGShop};

} // namespace town_layout
