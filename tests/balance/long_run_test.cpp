#include "balance/balance_calendar.h"
#include "balance/balance_table.h"
#include "balance/dedicated_player.h"
#include "balance/saved_runs.h"
#include "balance/saver_player.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

const std::vector<std::uint32_t> kSeeds = {11, 23, 37, 41, 59, 67, 73, 89, 97, 101};
// The dedicated player's games on the first seeds are also saved and loaded
// back as they go, which leaves their play as it was.
constexpr std::size_t kSavedSeeds = 3;

int endingsWithin(const StrategyRuns& s, int BalanceRun::*ending, int from, int to) {
    return s.count([&](const BalanceRun& r) { return r.*ending >= from && r.*ending <= to; });
}

void printEndings(const StrategyRuns& s) {
    std::cout << yearTable(s) << "\n";
    for (const BalanceRun& run : s.runs)
        std::cout << s.name << ": endings in years " << run.endingYear << " / " << run.secondEndingYear
                  << ", " << run.booksGiven.size() << " books given\n";
}

TEST(LongRun, BothEndingsComeToADedicatedSchool) {
    const PlayerMaker dedicatedPlayer = [](BalanceGame& game) {
        return std::make_unique<DedicatedPlayer>(game);
    };
    const auto firstUnsaved = kSeeds.begin() + kSavedSeeds;
    StrategyRuns dedicated = playSeedsSavedAndLoaded(
        "dedicated", dedicatedPlayer, {kSeeds.begin(), firstUnsaved}, balance_calendar::kLongRunYears);
    const StrategyRuns unsaved = playSeeds("dedicated", dedicatedPlayer, {firstUnsaved, kSeeds.end()},
                                           balance_calendar::kLongRunYears);
    dedicated.runs.insert(dedicated.runs.end(), unsaved.runs.begin(), unsaved.runs.end());
    printEndings(dedicated);

    // A committed school reaches rank C in its fourth to seventh year in
    // most games, and later, at rank S, wins enough in one year for the
    // second ending in its eighth to fourteenth year in most games.
    EXPECT_GE(endingsWithin(dedicated, &BalanceRun::endingYear, 4, 7), 8);
    EXPECT_GE(endingsWithin(dedicated, &BalanceRun::secondEndingYear, 8, 14), 7);
}

TEST(LongRun, ShoppingAloneReachesNoEnding) {
    const StrategyRuns saver = playSeeds(
        "saver", [](BalanceGame& game) { return std::make_unique<SaverPlayer>(game); }, kSeeds,
        balance_calendar::kLongRunYears);
    printEndings(saver);

    // Its money goes into books in every game, and buys no ending.
    for (const BalanceRun& run : saver.runs) {
        EXPECT_FALSE(run.booksGiven.empty());
        EXPECT_EQ(run.endingYear, 0);
        EXPECT_EQ(run.secondEndingYear, 0);
    }
}

} // namespace
