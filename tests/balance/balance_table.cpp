/*
 * Plays each strategy over a list of seeds and turns the gathered runs into markdown tables.
 * playSeeds builds a fresh BalanceGame per seed, makes a player on it and keeps the run it
 * returns. mean and count then fold any one field of those runs, and balanceTable and yearTable
 * format one row per strategy or per school year. Every number in those rows passes through a
 * fixed-size snprintf helper as a double.
 */
#include "balance/balance_table.h"

#include <cstdio>

// An empty run list gives 0 rather than a division by zero; otherwise this is the plain average,
// e.g. values 2, 3 and 7 over three seeds give 12 / 3 = 4.
double StrategyRuns::mean(const std::function<double(const BalanceRun&)>& of) const {
    if (runs.empty()) return 0;
    double sum = 0;
    for (const BalanceRun& run : runs)
        sum += of(run);
    return sum / static_cast<double>(runs.size());
}

// Counts the runs for which the predicate holds, one per seed; zero when there are no runs.
int StrategyRuns::count(const std::function<bool(const BalanceRun&)>& holds) const {
    int n = 0;
    for (const BalanceRun& run : runs)
        n += holds(run) ? 1 : 0;
    return n;
}

StrategyRuns playSeeds(const std::string& name, const PlayerMaker& make,
                       const std::vector<std::uint32_t>& seeds, int years) {
    // Runs are appended in seed order, so a run's index matches its seed's place in seeds.
    StrategyRuns strategy{name, years, {}};
    for (std::uint32_t seed : seeds) {
        // The game lives only for this iteration and the player made on it is a temporary of this
        // statement, so neither outlives the seed; only the returned BalanceRun is kept.
        BalanceGame game(seed);
        strategy.runs.push_back(make(game)->play(years));
    }
    return strategy;
}

namespace {

// Every value arrives as a double, so integer columns use %.0f; b and c default to 0 and go unread
// when the pattern names fewer conversions. Text longer than 127 characters is cut off.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

} // namespace

// The header names eleven columns and each row appends one format call per column in the same
// order, so a column added to one must be added to the other.
std::string balanceTable(const std::vector<StrategyRuns>& strategies) {
    std::string table =
        "| strategy (seeds x years) | withdrawn / admitted | first-year withdrawn | quest battles won / "
        "fought "
        "| tournaments won / entered | seeds with a win | seeds ranked up (still up at the end) | injured "
        "share | seeds stuck "
        "| money start -> end | level sum start -> last graduation eve |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const StrategyRuns& s : strategies) {
        // A run with no levelBeforeGraduation entry counts as 0 in this mean instead of being
        // skipped, which pulls the average down.
        const double lastLevel = s.mean([](const BalanceRun& r) {
            return r.levelBeforeGraduation.empty() ? 0.0 : r.levelBeforeGraduation.back();
        });
        // Count columns pass an int through double into %.0f. The rank-up column shows seeds that
        // ever ranked up, then in brackets the seeds ending above their starting rank, so 6 (4)
        // means two of six fell back.
        table += "| " + s.name + format(" (%.0f x %.0f)", static_cast<double>(s.runs.size()), s.years) +
                 format(" | %.1f / %.1f", s.mean([](const BalanceRun& r) { return r.withdrawn; }),
                        s.mean([](const BalanceRun& r) { return r.admitted; })) +
                 format(" | %.1f", s.mean([](const BalanceRun& r) { return r.withdrawnFirstYear; })) +
                 format(" | %.1f / %.1f", s.mean([](const BalanceRun& r) { return r.questsWon; }),
                        s.mean([](const BalanceRun& r) { return r.questsFought; })) +
                 format(" | %.1f / %.1f", s.mean([](const BalanceRun& r) { return r.tournamentsWon; }),
                        s.mean([](const BalanceRun& r) { return r.tournamentsEntered; })) +
                 format(" | %.0f", s.count([](const BalanceRun& r) { return r.tournamentsWon > 0; })) +
                 format(" | %.0f (%.0f)", s.count([](const BalanceRun& r) { return r.firstRankUpYear > 0; }),
                        s.count([](const BalanceRun& r) { return r.rankAtEnd > r.rankAtStart; })) +
                 format(" | %.2f", s.mean([](const BalanceRun& r) { return r.injuredShare(); })) +
                 format(" | %.0f", s.count([](const BalanceRun& r) { return r.stuck; })) +
                 format(" | %.0f -> %.0f", s.mean([](const BalanceRun& r) { return r.moneyAtStart; }),
                        s.mean([](const BalanceRun& r) { return r.moneyAtEnd; })) +
                 format(" | %.1f -> %.1f |\n", s.mean([](const BalanceRun& r) { return r.levelAtStart; }),
                        lastLevel);
    }
    return table;
}

// Rows follow the strategy's years, not each run's. A run with fewer recorded years counts 0 in
// that year's means and shows "-" among the ranks.
std::string yearTable(const StrategyRuns& s) {
    std::string table =
        "| " + s.name +
        " year | ranks by seed | battle points | tournaments won / entered | rank-up points | "
        "money | students | best five's level | first / second ending |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (int y = 0; y < s.years; ++y) {
        // at is the zero-based index into each run's years; the row label and the ending counts
        // use y + 1 because school years are counted from 1.
        const auto at = static_cast<std::size_t>(y);
        // The mean divides by every seed, including those without this year: 8 of 10 seeds summing
        // to 40 give 4.0, not 5.0.
        auto yearMean = [&](const std::function<double(const BalanceYear&)>& of) {
            return s.mean([&](const BalanceRun& r) { return at < r.years.size() ? of(r.years[at]) : 0.0; });
        };
        // Ranks are concatenated with no separator, one per seed in run order, so ranks 3, 3 and 4
        // print as 334.
        std::string ranks;
        for (const BalanceRun& run : s.runs)
            ranks += at < run.years.size() ? std::to_string(run.years[at].rank) : "-";
        // The last column counts the seeds whose first or second ending was raised by the end of
        // this school year.
        table +=
            format("| %.0f | ", y + 1) + ranks +
            format(" | %.1f", yearMean([](const BalanceYear& r) { return r.battlePoints; })) +
            format(" | %.1f / %.1f", yearMean([](const BalanceYear& r) { return r.tournamentsWon; }),
                   yearMean([](const BalanceYear& r) { return r.tournamentsEntered; })) +
            format(" | %.1f", yearMean([](const BalanceYear& r) { return r.rankUpPoints; })) +
            format(" | %.0f", yearMean([](const BalanceYear& r) { return r.money; })) +
            format(" | %.1f", yearMean([](const BalanceYear& r) { return r.students; })) +
            format(" | %.1f", yearMean([](const BalanceYear& r) { return r.bestFiveLevel; })) +
            format(" | %.0f / %.0f |\n", s.count([&](const BalanceRun& r) { return r.endingYear == y + 1; }),
                   s.count([&](const BalanceRun& r) { return r.secondEndingYear == y + 1; }));
    }
    return table;
}
