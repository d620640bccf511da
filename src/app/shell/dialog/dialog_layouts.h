#pragma once

#include <cstdint>

// The dialog's layouts: a notice with one button, a yes/no question, a
// quantity slider or a choice grid.
namespace dialog_layout {

inline constexpr std::int32_t kNotice = 1;
inline constexpr std::int32_t kShares = 2;
inline constexpr std::int32_t kQuestion = 3;
inline constexpr std::int32_t kProcessing = 4;
inline constexpr std::int32_t kTickets = 5;
inline constexpr std::int32_t kPointExchange = 6;
inline constexpr std::int32_t kItemShop = 8;
inline constexpr std::int32_t kUseItem = 12;
inline constexpr std::int32_t kCourse = 13;
inline constexpr std::int32_t kTimetablePicker = 15;
inline constexpr std::int32_t kBuildingItem = 24;
inline constexpr std::int32_t kBonus = 25;
// The unit formation screen's line and battle-item pickers.
inline constexpr std::int32_t kFormation = 17;
inline constexpr std::int32_t kBattleItem = 19;

} // namespace dialog_layout
