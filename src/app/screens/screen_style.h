#pragma once

#include "host/gdi/color.h"

#include <cstdint>

// The look every screen and dialog shares: colour numbers of the graphical
// controls, type sizes and faces, the washes and the gold frame.
namespace style {

// Colour numbers of the graphical controls.
inline constexpr std::int32_t kGold = 1;
inline constexpr std::int32_t kWhite = 3;
// The gauges' fill and the unit panel's chosen cell.
inline constexpr std::int32_t kGaugeFill = 9;

// Type sizes in points; the panel size is the status panel's and the battle log's.
inline constexpr std::int16_t kTitleFontSize = 16;
inline constexpr std::int16_t kPanelFontSize = 14;
inline constexpr std::int16_t kButtonFontSize = 13;
inline constexpr std::int16_t kTextFontSize = 12;
inline constexpr std::int16_t kSmallFontSize = 11;
// The face of the plain labels.
inline constexpr const char* kLabelFace = "MS UI Gothic";

// The dialogs' frame, and the share of the screen behind them that shows.
inline constexpr host::gdi::COLORREF kFrameColour = host::gdi::RGB(255, 215, 0);
inline constexpr std::int16_t kDialogScreenShownPercent = 50;

} // namespace style
