#include "balance/balance_calendar.h"
#include "balance/balance_table.h"
#include "balance/dedicated_player.h"
#include "school/permits/permit_codes.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

const std::vector<std::uint32_t> kSeeds = {11, 23, 37, 41, 59, 67, 73, 89, 97, 101};

int endingsWithin(const StrategyRuns& s, int BalanceRun::*ending, int from, int to) {
    return s.count([&](const BalanceRun& r) { return r.*ending >= from && r.*ending <= to; });
}

TEST(LongRun, TheEndingsComeToADedicatedSchool) {
    const StrategyRuns dedicated = playSeeds(
        "dedicated", [](BalanceGame& game) { return std::make_unique<DedicatedPlayer>(game); }, kSeeds,
        balance_calendar::kLongRunYears);
    std::cout << yearTable(dedicated) << "\n";
    for (const BalanceRun& run : dedicated.runs)
        std::cout << "endings in years " << run.endingYear << " / " << run.secondEndingYear << ", "
                  << run.dearItemsGiven.size() << " dear items given\n";

    // A committed school reaches rank C in its fourth to seventh year in most
    // games, rank A later on, and the second ending in its eighth to
    // thirteenth year in most games.
    EXPECT_GE(endingsWithin(dedicated, &BalanceRun::endingYear, 4, 7), 8);
    EXPECT_GE(dedicated.count([](const BalanceRun& r) { return r.highestRank >= school_rank::kA; }), 8);
    EXPECT_GE(endingsWithin(dedicated, &BalanceRun::secondEndingYear, 8, 13), 6);
    // The late money goes into the shop's dear items in most games, and
    // every school that reached the second ending had bought them.
    EXPECT_GE(dedicated.count([](const BalanceRun& r) { return !r.dearItemsGiven.empty(); }), 6);
    for (const BalanceRun& run : dedicated.runs)
        EXPECT_TRUE(run.secondEndingYear == 0 || !run.dearItemsGiven.empty());
}

} // namespace
