#pragma once

#include "balance/save_round_trip.h"
#include "balance/seeded_services.h"

#include "host/runtime/global.h"
#include "host/sys/clock.h"
#include "platform/graphics/cls_images.h"
#include "state/cls_data.h"
#include "state/day/headless_host.h"
#include "state/state_support.h"

#include <cstdint>
#include <optional>

// A new game over the packed master data, its battles fought headless, its
// random draws from the given seed, its wall clock standing still. While a
// SaveRoundTrips switch lives, the games made save and load back around
// each date command (SaveRoundTrip).
class BalanceGame {
  public:
    explicit BalanceGame(std::uint32_t seed);

    clsData& data() { return data_; }
    HeadlessHost& host() { return host_; }

    // The players call these around each date command.
    void beforeDayPasses();
    void afterDayPassed();

  private:
    host::runtime::ScopedInstall<GameServices, SeededServices> services_;
    host::runtime::ScopedInstall<clsImages> images_;
    host::runtime::ScopedInstall<host::sys::WallClock, host::sys::ManualWallClock> clock_;
    HeadlessHost host_;
    clsData data_{host_};
    std::optional<SaveRoundTrip> roundTrip_;
};

// Turns the save round trips on for the balance games made while it lives.
class SaveRoundTrips {
  public:
    SaveRoundTrips();
    ~SaveRoundTrips();
    SaveRoundTrips(const SaveRoundTrips&) = delete;
    SaveRoundTrips& operator=(const SaveRoundTrips&) = delete;
    static bool on();
};
