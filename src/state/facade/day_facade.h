#pragma once

#include <cstdint>

// The day engine: lesson periods and whole days, and this month's newcomers.
class DayFacade {
  public:
    virtual ~DayFacade() = default;

    // Runs whole days: 1 the next day, 2 up to the next Saturday, 3 up to day
    // 28 (the camp); DayEnd after each day, ForwordEnd at the end.
    virtual void DateForword(std::int16_t pDateForword) = 0;
    // Teaches the period the counter names, then ClassEnd.
    virtual void ClassForword() = 0;
    // This month's newcomers, each under a name no student, newcomer or
    // graduate bears; fewer when the free names run out.
    virtual void CreateStudent() = 0;
};
