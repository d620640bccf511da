#pragma once

#include "host/runtime/global.h"
#include "host/sys/clock.h"

#include <chrono>
#include <memory>

namespace testsupport {

// A wall clock that stands still, installed before the game starts, so the
// play time in save texts and team files does not move while a test
// compares them.
struct StoppedWallClock {
    host::runtime::ScopedInstall<host::sys::WallClock, host::sys::ManualWallClock> wallClock{
        host::sys::installedWallClock,
        std::make_unique<host::sys::ManualWallClock>(std::chrono::system_clock::from_time_t(1'700'000'000))};
};

} // namespace testsupport
