#include "balance/balance_table.h"
#include "balance/idle_player.h"
#include "balance/reckless_player.h"
#include "balance/sensible_player.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Enough seeds and years to tell the strategies apart, few enough for CI.
const std::vector<std::uint32_t> kSeeds = {11, 23, 37, 41, 59, 67, 73, 89, 97, 101};
// The first years, in which good play shows against reckless play.
constexpr int kFirstYears = 3;
// The starting teachers' contracts end after two to four years: the idle and
// the sensible school play past that, and within these years reach no ending.
constexpr int kYears = 6;

template <class Player> PlayerMaker maker() {
    return [](BalanceGame& game) { return std::make_unique<Player>(game); };
}

int tournamentsWonWithin(const BalanceRun& run, int years) {
    int won = 0;
    for (std::size_t y = 0; y < run.years.size() && y < static_cast<std::size_t>(years); ++y)
        won += run.years[y].tournamentsWon;
    return won;
}

TEST(Balance, StrategiesOverSeveralYears) {
    const std::vector<StrategyRuns> strategies = {
        playSeeds("idle", maker<IdlePlayer>(), kSeeds, kYears),
        playSeeds("sensible", maker<SensiblePlayer>(), kSeeds, kYears),
        playSeeds("reckless", maker<RecklessPlayer>(), kSeeds, kFirstYears),
    };
    std::cout << balanceTable(strategies);
    const StrategyRuns& idle = strategies[0];
    const StrategyRuns& sensible = strategies[1];
    const StrategyRuns& reckless = strategies[2];
    for (const StrategyRuns* s : {&idle, &sensible})
        std::cout << yearTable(*s) << "\n";

    // The starting timetable keeps the first year's students.
    EXPECT_LE(idle.mean([](const BalanceRun& r) { return r.withdrawnFirstYear; }), 1.0);
    // A school left alone never gets stuck, even after its teachers leave,
    // and it fails slowly: it wins nothing and earns nothing.
    for (const BalanceRun& run : idle.runs) {
        EXPECT_FALSE(run.stuck) << "stuck after " << run.daysPlayed << " days";
        EXPECT_EQ(run.tournamentsWon, 0);
        EXPECT_LE(run.moneyAtEnd, run.moneyAtStart);
    }
    // Good play wins a tournament within the first years in most games, and
    // often wins enough in one year to rank up.
    EXPECT_GE(sensible.count([](const BalanceRun& r) {
        return r.firstTournamentWinYear > 0 && r.firstTournamentWinYear <= kFirstYears;
    }),
              7);
    EXPECT_GE(sensible.count([](const BalanceRun& r) {
        return r.firstRankUpYear > 0 && r.firstRankUpYear <= kFirstYears;
    }),
              4);
    // Every quest rank the school reaches has requests to offer.
    for (const BalanceRun& run : sensible.runs)
        for (std::int16_t rank = run.rankAtStart; rank <= run.highestRank; ++rank)
            EXPECT_TRUE(run.questRanksOffered.count(rank)) << "no quest of rank " << rank << " offered";
    // Lessons beyond the students and the hardest quests win no tournament
    // in the first year and fewer than good play later, and they do not keep
    // most of the class in bed.
    for (const BalanceRun& run : reckless.runs) {
        ASSERT_FALSE(run.years.empty());
        EXPECT_EQ(run.years.front().tournamentsWon, 0);
    }
    EXPECT_LT(reckless.mean([](const BalanceRun& r) { return tournamentsWonWithin(r, kFirstYears); }),
              sensible.mean([](const BalanceRun& r) { return tournamentsWonWithin(r, kFirstYears); }));
    EXPECT_LE(reckless.mean([](const BalanceRun& r) { return r.injuredShare(); }), 0.5);
    // Neither a sensible school nor one left alone reaches an ending.
    for (const StrategyRuns* s : {&sensible, &idle}) {
        SCOPED_TRACE(s->name);
        EXPECT_EQ(s->count([](const BalanceRun& r) { return r.endingYear > 0 || r.secondEndingYear > 0; }),
                  0);
    }
}

} // namespace
