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

// The balance harness's sensible player over one school year, a new seed
// each time: years per second.
void BM_BalanceSensibleYear(benchmark::State& state) {
    const auto folder = gameFolder();
    statetest::packedMasterData();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        BalanceGame game(seed++);
        SensiblePlayer player(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(player.play(1).daysPlayed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BalanceSensibleYear)->Unit(benchmark::kMillisecond);

// The long run's dedicated player over fifteen school years, a new seed each
// time: long runs per second.
void BM_BalanceDedicatedLongRun(benchmark::State& state) {
    constexpr int kYears = 15;
    const auto folder = gameFolder();
    statetest::packedMasterData();
    std::uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        BalanceGame game(seed++);
        DedicatedPlayer player(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(player.play(kYears).daysPlayed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BalanceDedicatedLongRun)->Unit(benchmark::kSecond);

} // namespace
