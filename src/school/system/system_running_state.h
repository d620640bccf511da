#pragma once

#include "host/sys/clock.h"
#include "platform/records/cls_time.h"

#include <chrono>
#include <cstdint>
#include <string>

// The school's running fields a command may change: the date and period,
// purse, points, built buildings and their items, endings and play time. They
// live in one struct so that a snapshot copies every one of them: a field
// added here is taken aside and put back with the rest.
struct SystemRunningState {
    std::int16_t KingdomYear = 0;
    std::int16_t KingdomMonth = 0;
    std::int16_t KingdomDay = 0;
    std::int16_t ClassCounter = 0;

    std::int32_t Money = 0;
    std::int32_t KingdomPoint = 0;
    std::int16_t BattlePoint = 0;

    std::int32_t ConstructBits = 0;
    std::int32_t ClassroomBits = 0;
    std::int32_t FacilitiesBits = 0;
    std::string LibraryItem;
    std::string MuseumItem;
    std::string ChapelItem;

    bool EndingFLG = false;
    bool Ending2FLG = false;

    // Play time before PlayStart; the stretch since is added when it is read.
    clsTime PlayTime;
    std::chrono::system_clock::time_point PlayStart = host::sys::wallClock().now();
};
