#include "balance/balance_calendar.h"
#include "balance/balance_game.h"
#include "balance/dedicated_player.h"
#include "balance/sensible_player.h"
#include "host/runtime/global.h"
#include "host/sys/paths.h"
#include "state/state_support.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The benchmarks live in bench/ of the build folder; Data/ is beside the game.
host::runtime::ScopedInstall<std::filesystem::path> gameFolder() {
    return host::runtime::ScopedInstall(
        host::sys::installedProgramFolder,
        std::make_unique<std::filesystem::path>(host::sys::programFolder().parent_path()));
}

// The player over the given school years, a new seed each time.
template <class Player> void playYears(benchmark::State& state, int years) {
    const auto folder = gameFolder();
    statetest::packedMasterData();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        BalanceGame game(seed++);
        Player player(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(player.play(years).daysPlayed);
    }
    state.SetItemsProcessed(state.iterations());
}

// The balance harness's sensible player over one school year: years per second.
void BM_BalanceSensibleYear(benchmark::State& state) {
    playYears<SensiblePlayer>(state, 1);
}
BENCHMARK(BM_BalanceSensibleYear)->Unit(benchmark::kMillisecond);

// The long run's dedicated player over fifteen school years: long runs per
// second, with the milliseconds of the first and of the last school year and
// their ratio, as the school grows. A year's instructions:
// valgrind --tool=callgrind --dump-before='clsSystem::runNewSchoolYear()'
// dumps one profile per school year.
void BM_BalanceDedicatedLongRun(benchmark::State& state) {
    const auto folder = gameFolder();
    statetest::packedMasterData();
    using Clock = std::chrono::steady_clock;
    std::uint32_t seed = 1;
    double firstYear = 0, lastYear = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BalanceGame game(seed++);
        DedicatedPlayer player(game);
        std::vector<Clock::time_point> yearEnds{Clock::now()};
        game.data().NewYear.subscribe([&] { yearEnds.push_back(Clock::now()); });
        state.ResumeTiming();
        benchmark::DoNotOptimize(player.play(balance_calendar::kLongRunYears).daysPlayed);
        if (yearEnds.size() <= balance_calendar::kLongRunYears) {
            state.SkipWithError("the long run stopped before its last year");
            return;
        }
        const auto millis = [&](std::size_t year) {
            return std::chrono::duration<double, std::milli>(yearEnds[year] - yearEnds[year - 1]).count();
        };
        firstYear += millis(1);
        lastYear += millis(balance_calendar::kLongRunYears);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["first_year_ms"] = benchmark::Counter(firstYear, benchmark::Counter::kAvgIterations);
    state.counters["last_year_ms"] = benchmark::Counter(lastYear, benchmark::Counter::kAvgIterations);
    state.counters["last_vs_first"] = lastYear / firstYear;
}
BENCHMARK(BM_BalanceDedicatedLongRun)->Unit(benchmark::kSecond);

} // namespace
