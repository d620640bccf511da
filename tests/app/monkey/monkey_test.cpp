#include "monkey_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using monkeytest::MonkeyGame;
using monkeytest::Plans;
using monkeytest::report;
using monkeytest::Start;

// The short runs every build plays, and the runs that once found a fault.
TEST_F(MonkeyGame, RandomPlayLeavesNoErrorAndKeepsTheGameSound) {
    struct Case {
        unsigned seed;
        Start start;
        int steps;
    };
    const Case cases[] = {
        {1, Start::NewGame, 600},
        {2, Start::NewGame, 600},
        {3, Start::WithAClass, 600},
        {4, Start::WithAClass, 600},
        // A move queued behind the click on チーム出力 reached the unit screen before its line was set.
        {102, Start::WithAClass, 500},
        // The pointer met an admitted newcomer's row on the list before the wait for the admission ended.
        {91, Start::WithAClass, 100},
        {34, Start::NewGame, 300},
        // "契約" asked the price of a teacher marked on the list before it was switched.
        {75, Start::WithAClass, 1300},
    };
    for (const Case& c : cases) {
        const monkeytest::MonkeyRun run = play(c.seed, c.steps, c.start);
        EXPECT_TRUE(run.faults.empty()) << report(c.seed, run);
        EXPECT_EQ(run.exitStatus, 0) << report(c.seed, run);
        EXPECT_EQ(run.steps, c.steps) << report(c.seed, run);
    }
}

// A run that passes time in bulk and takes the week's requests reaches the
// rest of the game: a tournament's day and the new year's lists of a second
// year, saved and loaded back on the way.
TEST_F(MonkeyGame, APlanningRunPassesATournamentDayAndReachesASecondYear) {
    constexpr unsigned kSeed = 203;
    constexpr int kSteps = 3000;
    const monkeytest::MonkeyRun run = play(kSeed, kSteps, Start::WithAClass, Plans::On);
    EXPECT_TRUE(run.faults.empty()) << report(kSeed, run);
    EXPECT_EQ(run.exitStatus, 0) << report(kSeed, run);
    EXPECT_GT(run.tournamentDaysPassed, 0) << report(kSeed, run);
    EXPECT_TRUE(run.secondAprilListsShown) << report(kSeed, run);
    EXPECT_GT(run.savesLoadedBack, 0) << report(kSeed, run);
}

// Many more seeds play the first days, alternately with and without a class.
TEST_F(MonkeyGame, ManySeedsPlayTheFirstDaysWithoutError) {
    constexpr unsigned kFirstSeed = 5;
    constexpr unsigned kLastSeed = 19;
    constexpr int kSteps = 300;
    for (unsigned seed = kFirstSeed; seed <= kLastSeed; ++seed) {
        const Start start = seed % 2 == 0 ? Start::WithAClass : Start::NewGame;
        const monkeytest::MonkeyRun run = play(seed, kSteps, start);
        EXPECT_TRUE(run.faults.empty()) << report(seed, run);
        EXPECT_EQ(run.exitStatus, 0) << report(seed, run);
        EXPECT_EQ(run.steps, kSteps) << report(seed, run);
    }
}

// A longer run of the seed and steps given in QUORVEL_MONKEY_SEED and
// QUORVEL_MONKEY_STEPS, with a class admitted when QUORVEL_MONKEY_CLASS is
// set and at random only when QUORVEL_MONKEY_RANDOM_ONLY is (scripts/monkey.sh);
// skipped without them.
TEST_F(MonkeyGame, PlaysTheSeedAndStepsAsked) {
    const char* seed = std::getenv("QUORVEL_MONKEY_SEED");
    const char* steps = std::getenv("QUORVEL_MONKEY_STEPS");
    if (!seed || !steps) GTEST_SKIP() << "QUORVEL_MONKEY_SEED and QUORVEL_MONKEY_STEPS not set";
    const unsigned asked = static_cast<unsigned>(std::stoul(seed));
    const Start start = std::getenv("QUORVEL_MONKEY_CLASS") ? Start::WithAClass : Start::NewGame;
    const Plans plans = std::getenv("QUORVEL_MONKEY_RANDOM_ONLY") ? Plans::Off : Plans::On;
    const monkeytest::MonkeyRun run = play(asked, std::stoi(steps), start, plans);
    EXPECT_TRUE(run.faults.empty()) << report(asked, run);
    EXPECT_EQ(run.exitStatus, 0) << report(asked, run);
    std::printf("%s", report(asked, run).c_str());
}

} // namespace
