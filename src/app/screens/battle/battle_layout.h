#pragma once

#include "app/screens/control_place.h"

// Where the battle screen's controls stand on BattleDisp: the left side's
// gauges and skill buttons (two to a row), the right side's, the log in the
// middle and the time gauge at the bottom.
namespace battle_layout {

using screen_layout::ControlPlace;
using screen_layout::kButtonHeight;

inline constexpr ControlPlace GL1Status{"GL1Status", {100, 10, 220, 15}, {0, 30}};
inline constexpr ControlPlace GL2Status{"GL2Status", {480, 10, 220, 15}, {0, 30}};
inline constexpr ControlPlace GL1{"GL1", {100, 100, 100, kButtonHeight}, {120, 0}, 2, {0, 30}};
inline constexpr ControlPlace GL2{"GL2", {480, 100, 100, kButtonHeight}, {120, 0}, 2, {0, 30}};
inline constexpr ControlPlace GMSG{"GMSG", {250, 200, 300, 60}};
inline constexpr ControlPlace GLCounter{"GLCounter", {100, 560, 600, 10}};

inline constexpr ControlPlace kAll[] = {GL1Status, GL2Status, GL1, GL2, GMSG, GLCounter};

} // namespace battle_layout
