#include "balance/balance_table.h"
#include "balance/dedicated_player.h"
#include "balance/idle_player.h"
#include "balance/sensible_player.h"
#include "school/permits/permit_codes.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

const std::vector<std::uint32_t> kSeeds = {11, 23, 37, 41, 59, 67, 73, 89, 97, 101};
constexpr int kLongYears = 15;
// Within these years a school played sensibly or not at all reaches no ending.
constexpr int kShortYears = 6;

template <class Player> PlayerMaker maker() {
    return [](BalanceGame& game) { return std::make_unique<Player>(game); };
}

int endingsWithin(const StrategyRuns& s, int BalanceRun::*ending, int from, int to) {
    return s.count([&](const BalanceRun& r) { return r.*ending >= from && r.*ending <= to; });
}

TEST(LongRun, TheEndingsComeToADedicatedSchoolOnly) {
    const StrategyRuns dedicated = playSeeds("dedicated", maker<DedicatedPlayer>(), kSeeds, kLongYears);
    const StrategyRuns sensible = playSeeds("sensible", maker<SensiblePlayer>(), kSeeds, kShortYears);
    const StrategyRuns idle = playSeeds("idle", maker<IdlePlayer>(), kSeeds, kShortYears);
    for (const StrategyRuns* s : {&dedicated, &sensible, &idle})
        std::cout << yearTable(*s) << "\n";

    // A committed school reaches rank C in its fourth to seventh year in most
    // games, and rank B later on.
    EXPECT_GE(endingsWithin(dedicated, &BalanceRun::endingYear, 4, 7), 8);
    EXPECT_GE(dedicated.count([](const BalanceRun& r) { return r.highestRank >= school_rank::kB; }), 8);
    for (const StrategyRuns* s : {&sensible, &idle}) {
        SCOPED_TRACE(s->name);
        EXPECT_EQ(endingsWithin(*s, &BalanceRun::endingYear, 1, kShortYears), 0);
        EXPECT_EQ(endingsWithin(*s, &BalanceRun::secondEndingYear, 1, kShortYears), 0);
    }
}

} // namespace
