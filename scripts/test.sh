#!/usr/bin/env bash
# Checks the formatting, builds the game and its tests with AddressSanitizer
# and UndefinedBehaviorSanitizer (warnings are errors), runs clang-tidy over
# the game's sources in that build, runs the tests that start threads under
# ThreadSanitizer and runs every test. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The run's own CPU time (user + system, of every process it started) and
# wall time, printed at the end whether it passed or failed.
report_time() {
  # utime, stime, cutime and cstime of this shell, in clock ticks
  local cpu
  cpu=$(awk -v tick="$(getconf CLK_TCK)" '{ printf "%.1f", ($14 + $15 + $16 + $17) / tick / 60 }' "/proc/$$/stat")
  echo "test.sh: CPU ${cpu} min (user + system), wall $((SECONDS / 60)) min $((SECONDS % 60)) s"
}
trap report_time EXIT
build="${QUORVEL_TEST_BUILD:-$root/build/test}"

bash "$root/scripts/setup.sh"
# Clang compiles the sanitized build in about half the CPU time GCC takes.
compiler=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)

# Every source as .clang-format lays it out (clang-format 14: other versions lay out differently).
find "$root/src" "$root/tests" "$root/tools" "$root/bench" -name '*.cpp' -o -name '*.h' |
  sort | xargs clang-format-14 --dry-run --Werror

cmake -S "$root" -B "$build" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_SANITIZE=ON -DQUORVEL_WERROR=ON
cmake --build "$build"

# clang-tidy (the checks of .clang-tidy) over the game's sources as the build
# compiles them; any finding fails. Only the findings are printed. Its heap
# on huge pages: a quarter of the page faults, a few per cent of its time.
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet "^$root/src/" 2>&1 |
  sed -e 's/\x1b\[[0-9;]*m//g' -e '/^clang-tidy-14 /d' -e '/^[0-9]* warnings\? generated\.$/d'

# The tests that start threads under ThreadSanitizer, in a build of its own
# that reads the pictures the main build made.
tsan="$build-tsan"
cmake -S "$root" -B "$tsan" -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TSAN=ON -DQUORVEL_WERROR=ON \
  -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF
cmake --build "$tsan" --target test_threads
ln -sfn "$build/Data" "$tsan/Data"
TSAN_OPTIONS=halt_on_error=1 "$tsan/test_threads"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$(nproc)"
