#pragma once

#include <cstdint>

// The days and months the balance players act on.
namespace balance_calendar {

inline constexpr std::int16_t kDaysPerWeek = 7;
// The last day of every month.
inline constexpr std::int16_t kLastDay = 28;
// The day before graduation.
inline constexpr std::int16_t kGraduationEveMonth = 3;
inline constexpr std::int16_t kGraduationEveDay = 27;
// The months in which the leavers take career guidance.
inline constexpr std::int16_t kGuidanceFrom = 1;
inline constexpr std::int16_t kGuidanceTo = 3;

// The school years of the long run.
inline constexpr int kLongRunYears = 15;

} // namespace balance_calendar
