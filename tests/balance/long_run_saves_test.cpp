#include "balance/balance_calendar.h"
#include "balance/balance_table.h"
#include "balance/dedicated_player.h"
#include "balance/idle_player.h"
#include "balance/reckless_player.h"
#include "balance/sensible_player.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The first two seeds of the long-run players, each saved and loaded back: a
// third costs more than the time CI holds for these round trips.
const std::vector<std::uint32_t> kSeeds = {11, 23};

template <class Player> PlayerMaker maker() {
    return [](BalanceGame& game) { return std::make_unique<Player>(game); };
}

// Every player's long game is saved and loaded back as it goes
// (SaveRoundTrip), which fails the test at the first save refused or changed.
TEST(LongRunSaves, EverySaveOfTheLongGameLoadsBackAsItWasSaved) {
    const SaveRoundTrips on;
    const long loadedBefore = SaveRoundTrip::loadedBack();
    const long replayedBefore = SaveRoundTrip::replayed();
    int years = 0;
    for (const auto& [name, make] :
         {std::pair{"idle", maker<IdlePlayer>()}, std::pair{"sensible", maker<SensiblePlayer>()},
          std::pair{"reckless", maker<RecklessPlayer>()}, std::pair{"dedicated", maker<DedicatedPlayer>()}}) {
        const StrategyRuns runs = playSeeds(name, make, kSeeds, balance_calendar::kLongRunYears);
        for (const BalanceRun& run : runs.runs)
            years += static_cast<int>(run.years.size());
    }
    const long loaded = SaveRoundTrip::loadedBack() - loadedBefore;
    const long replayed = SaveRoundTrip::replayed() - replayedBefore;
    std::cout << "saves loaded back: " << loaded << " (" << replayed
              << " of them also compared seven days on) over " << years << " school years\n";
    // Each school year has 48 Saturdays, a few of them in a camp, besides
    // its tournament days and the turn of the year.
    EXPECT_GE(loaded, 44L * years);
    EXPECT_GE(replayed * SaveRoundTrip::kReplayEvery, 44L * years);
}

} // namespace
