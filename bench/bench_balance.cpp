#include "balance/balance_calendar.h"
#include "balance/balance_game.h"
#include "balance/dedicated_player.h"
#include "balance/sensible_player.h"
#include "host/runtime/global.h"
#include "host/sys/paths.h"
#include "state/state_support.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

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

// The long run's dedicated player over fifteen school years: long runs per second.
void BM_BalanceDedicatedLongRun(benchmark::State& state) {
    playYears<DedicatedPlayer>(state, balance_calendar::kLongRunYears);
}
BENCHMARK(BM_BalanceDedicatedLongRun)->Unit(benchmark::kSecond);

} // namespace
