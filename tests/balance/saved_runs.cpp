/*
 * Wraps playSeeds with save round trips switched on, then reports how many loads and replays this
 * call added and checks them against the years played.
 */
#include "balance/saved_runs.h"
#include "balance/balance_game.h"
#include "balance/save_round_trip.h"

#include <gtest/gtest.h>

#include <iostream>

StrategyRuns playSeedsSavedAndLoaded(const std::string& name, const PlayerMaker& make,
                                     const std::vector<std::uint32_t>& seeds, int years) {
    const SaveRoundTrips on;
    // The counters are program-wide, so the totals taken before and after give this call's share
    // alone.
    const long loadedBefore = SaveRoundTrip::loadedBack();
    const long replayedBefore = SaveRoundTrip::replayed();
    StrategyRuns runs = playSeeds(name, make, seeds, years);
    int yearsPlayed = 0;
    for (const BalanceRun& run : runs.runs)
        yearsPlayed += static_cast<int>(run.years.size());
    const long loaded = SaveRoundTrip::loadedBack() - loadedBefore;
    const long replayed = SaveRoundTrip::replayed() - replayedBefore;
    std::cout << "saves loaded back: " << loaded << " (" << replayed
              << " of them also compared seven days on) over " << yearsPlayed << " school years of the "
              << name << " player\n";
    // Each school year has 48 Saturdays, a few of them in a camp, besides
    // its tournament days and the turn of the year.
    EXPECT_GE(loaded, 44L * yearsPlayed) << name;
    // Replays come once every sixteen trips; ten years need 440 loads and so at least 28 replays,
    // since 28 × 16 = 448.
    EXPECT_GE(replayed * SaveRoundTrip::kReplayEvery, 44L * yearsPlayed) << name;
    return runs;
}
