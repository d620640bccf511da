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
using monkeytest::summary;
using monkeytest::Until;

// The runs that once found a fault, with the steps that reproduce it,
// played as they were found: at random only, or with the plans.
TEST_F(MonkeyGame, RunsThatOnceFoundAFaultLeaveNoErrorAndKeepTheGameSound) {
    struct Case {
        unsigned seed;
        Start start;
        int steps;
        Plans plans = Plans::Off;
    };
    const Case cases[] = {
        // A move queued behind the click on チーム出力 reached the unit screen before its line was set.
        {102, Start::NoneAdmitted, 500},
        // The pointer met an admitted newcomer's row on the list before the wait for the admission ended.
        {91, Start::NoneAdmitted, 100},
        {34, Start::NewGame, 300},
        // "契約" asked the price of a teacher marked on the list before it was switched.
        {75, Start::NoneAdmitted, 1300},
        // "決定" and at once Enter: the second ran while the request list refilled and sent a second team.
        {79, Start::WithAClass, 350, Plans::On},
        {53, Start::WithAClass, 475, Plans::On},
        // A click queued behind the answer to the new year's sponsor list asked again; the question
        // stayed open behind the school, and an Enter on the request list signed a request as a sponsor.
        {89, Start::NewGame, 440, Plans::On},
    };
    for (const Case& c : cases) {
        const monkeytest::MonkeyRun run = play(c.seed, c.steps, c.start, c.plans);
        EXPECT_TRUE(run.faults.empty()) << report(c.seed, run);
        EXPECT_EQ(run.exitStatus, 0) << report(c.seed, run);
        EXPECT_EQ(run.steps, c.steps) << report(c.seed, run);
    }
}

// Runs that pass time in bulk and take the week's requests reach the rest
// of the game: a tournament's day and the new year's lists of a second year,
// saved and loaded back on the way; each ends there. Across them the
// school's units enter tournaments as the week's request, saved and loaded
// back so, and win and lose battles.
TEST_F(MonkeyGame, LongRunsReachASecondYearEnteringTournamentsWinningAndLosingBattles) {
    constexpr int kMostSteps = 3000;
    struct Case {
        unsigned seed;
        Start start;
    };
    const Case cases[] = {
        {1, Start::NewGame}, {3, Start::NewGame}, {2, Start::WithAClass}, {203, Start::WithAClass}};
    int entered = 0;
    int enteredAndSaved = 0;
    int won = 0;
    int lost = 0;
    for (const Case& c : cases) {
        const monkeytest::MonkeyRun run = play(c.seed, kMostSteps, c.start, Plans::On, Until::SecondYear);
        EXPECT_TRUE(run.faults.empty()) << report(c.seed, run);
        EXPECT_EQ(run.exitStatus, 0) << report(c.seed, run);
        EXPECT_GT(run.tournamentDaysPassed, 0) << report(c.seed, run);
        EXPECT_TRUE(run.secondAprilListsShown) << report(c.seed, run);
        EXPECT_GT(run.savesLoadedBack, 0) << report(c.seed, run);
        entered += run.tournamentsTaken;
        enteredAndSaved += run.tournamentSavesLoadedBack;
        won += run.battlesWon;
        lost += run.battlesLost;
        std::printf("%s", summary(c.seed, run).c_str());
    }
    EXPECT_GT(entered, 0);
    EXPECT_GT(enteredAndSaved, 0);
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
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
