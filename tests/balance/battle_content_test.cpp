/*
 * Checks battle balance through a BattleArena with fixed seeds. It covers academy teams at the
 * ability ceiling against each quest monster, rival schools of one rank against each other, every
 * formation against every other grouped by type, maxed academies in S-rank tournaments with and
 * without a shop item, and the time-out rate where a monster fight is even. Each test prints a
 * table to stdout, then asserts bounds on win or time-out rates. The helpers build teams from
 * school data strings and map a formation to its type and to the type that counters it.
 */
#include "balance/battle_arena.h"

#include "battle/battle_codes.h"
#include "school/permits/permit_codes.h"
#include "students/abilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>

namespace {

// The seed for every arena here; the rival test adds the rank to it, so each rank draws apart.
constexpr std::uint32_t kSeed = 29;
// Few fights a pairing keep the run short under the sanitizers; the bounds
// leave room for the draws' spread.
constexpr int kFightsAgainstMonster = 30;
constexpr int kFightsAPairing = 40;
constexpr int kTournaments = 60;
constexpr int kFightsAtEvenLevel = 60;
// The ability level of the ceiling teams, and the top of the range atEvenLevel halves.
constexpr std::int16_t kCeiling = 100;
constexpr std::int16_t kFormationCeiling = ability::kFormationMaxLevel;
// The understanding of formations compared alike.
constexpr std::int16_t kEvenUnderstanding = 10;

std::string percent(double rate) {
    char text[16];
    // A rate of 0.456 prints as " 46%": width three, no decimals, then a literal percent sign.
    std::snprintf(text, sizeof text, "%3.0f%%", rate * 100);
    return text;
}

// The type whose blows land hardest on that type.
std::string typeAgainst(const std::string& type) {
    // Attack maps to defense and defense to surprise; any other type, surprise included, maps to
    // attack.
    if (type == formation_type::kAttack) return std::string(formation_type::kDefense);
    if (type == formation_type::kDefense) return std::string(formation_type::kSurprise);
    return std::string(formation_type::kAttack);
}

clsSchool school(const std::string& name, std::int16_t rank, const std::string& line,
                 std::int16_t understanding) {
    clsSchool s;
    // SetData takes one comma-joined record in the order name, rank, formation, understanding; the
    // two numbers go in as decimal text.
    s.SetData(name + "," + std::to_string(rank) + "," + line + "," + std::to_string(understanding));
    return s;
}

// A formation's type, as its team fields it.
std::string typeOf(const BattleArena& arena, const std::string& line) {
    // A team with only its formation set is enough to look the formation up; field 0 of the answer
    // is its type.
    return arena.lines()
        .GetQuestMemberLineData([&] {
            clsUnitData team;
            team.LineName(line);
            return team;
        }())
        .Data(0);
}

TEST(BattleContent, ATeamAtTheCeilingBeatsEveryQuestMonster) {
    BattleArena arena(kSeed);
    std::cout << "monster              rank  formation   ceiling win\n";
    for (const QuestMonster& monster : arena.questMonsters()) {
        // The monster's own type decides which formations are tried: only those of the type
        // typeAgainst names for it.
        const std::string type = arena.lines().GetMonsterFixUnitData(monster.name)->UnitType();
        const clsBattleRegulation rules = arena.lines().GetRegulation(monster.name, monster.rank);
        Combatant opponent = arena.monster(monster.name);
        // Starting below zero makes the first formation the best even when it wins nothing.
        double best = -1;
        std::string bestLine;
        for (const std::string& line : arena.lines().GetLineName(typeAgainst(type))) {
            Combatant team = arena.academy(line, kCeiling, kFormationCeiling);
            const FightTally tally = arena.fight(rules, team, opponent, kFightsAgainstMonster);
            if (tally.winRate() > best) {
                best = tally.winRate();
                bestLine = line;
            }
        }
        std::cout << monster.name << "  " << monster.rank << "  " << bestLine << "  " << percent(best)
                  << "\n";
        // Only the best counter formation has to reach 30 per cent; the others are reported but
        // not checked.
        EXPECT_GE(best, 0.3) << monster.name;
    }
}

// Each rival school against every other school a tournament of its rank
// draws, at the first season's strength.
TEST(BattleContent, EveryRivalFormationHoldsItsOwnAgainstItsRank) {
    std::cout << "rank  school              formation   win\n";
    for (std::int16_t rank = school_rank::kG; rank <= school_rank::kS; ++rank) {
        // Each rank draws from its own seed: one rank's schools leave the others' draws alone.
        BattleArena arena(kSeed + static_cast<std::uint32_t>(rank));
        const auto schools = arena.rivals(rank);
        std::vector<Combatant> teams;
        for (const clsSchool& s : schools)
            teams.push_back(arena.rival(s, 0));
        std::int16_t recover = 0;
        // The regulation is that of the June tournament at this rank; the recovery value it writes
        // back is not read here.
        const clsBattleRegulation rules = arena.lines().GetBattleRegulation(tournament::kJune, rank, recover);
        std::vector<FightTally> tallies(schools.size());
        for (std::size_t a = 0; a < schools.size(); ++a)
            for (std::size_t b = 0; b < schools.size(); ++b)
                if (a != b) tallies[a] += arena.fight(rules, teams[a], teams[b], kFightsAPairing);
        for (std::size_t k = 0; k < schools.size(); ++k) {
            const clsSchool& s = schools[k];
            const double rate = tallies[k].winRate();
            std::cout << rank << "  " << s.SchoolName() << "  " << s.LineName() << "  " << percent(rate)
                      << "\n";
            // Each school must land between 35 and 65 per cent against its rank, with room for the
            // draws' spread.
            EXPECT_GE(rate, 0.35) << s.SchoolName() << " in " << s.LineName();
            EXPECT_LE(rate, 0.65) << s.SchoolName() << " in " << s.LineName();
        }
    }
}

// Every formation against every other, both fielded alike at one rank; the
// results of each type against the type it should beat.
TEST(BattleContent, EachTypeBeatsTheTypeItShould) {
    BattleArena arena(kSeed);
    std::int16_t recover = 0;
    const clsBattleRegulation rules =
        arena.lines().GetBattleRegulation(tournament::kJune, school_rank::kC, recover);
    std::map<std::string, FightTally> byLine;
    std::map<std::pair<std::string, std::string>, FightTally> byTypes;
    const auto lines = arena.lines().GetLineName("");
    // Each formation's team on either side, named apart.
    std::map<std::string, Combatant> lefts;
    std::map<std::string, Combatant> rights;
    for (const std::string& line : lines) {
        // The two sides carry different school names, so each pairing fields two separate teams
        // with the same rank and understanding.
        lefts[line] = arena.rival(school("甲校", school_rank::kC, line, kEvenUnderstanding), 0);
        rights[line] = arena.rival(school("乙校", school_rank::kC, line, kEvenUnderstanding), 0);
    }
    for (const std::string& a : lines)
        for (const std::string& b : lines) {
            if (a == b) continue;
            // Each ordered pair of different formations fights once, so every formation meets
            // every other with itself on the left.
            const FightTally tally = arena.fight(rules, lefts[a], rights[b], kFightsAPairing);
            byLine[a] += tally;
            // Keyed by (left type, right type); same-type pairings add to a key that is never
            // checked.
            byTypes[{typeOf(arena, a), typeOf(arena, b)}] += tally;
        }
    std::cout << "formation   type  win against all\n";
    for (const std::string& line : lines)
        std::cout << line << "  " << typeOf(arena, line) << "  " << percent(byLine[line].winRate()) << "\n";
    std::cout << "type  against  win\n";
    for (std::string_view type : formation_type::kAll) {
        const std::string strong(type);
        std::string weak;
        for (std::string_view other : formation_type::kAll)
            if (typeAgainst(std::string(other)) == strong) weak = other;
        const double rate = byTypes[{strong, weak}].winRate();
        std::cout << strong << "  " << weak << "  " << percent(rate) << "\n";
        // Each type must beat the type it counters in at least 55 per cent of their fights.
        EXPECT_GE(rate, 0.55) << strong << " against " << weak;
    }
}

// The share of the S-rank tournaments of the year's three seasons it wins.
double topTournamentsWon(BattleArena& arena, const Combatant& team) {
    int won = 0;
    for (int k = 0; k < kTournaments; ++k) {
        // k mod 3 rotates June, October and March, so 60 tournaments give 20 of each.
        const std::int16_t month = k % 3 == 0   ? tournament::kJune
                                   : k % 3 == 1 ? tournament::kOctober
                                                : tournament::kMarch;
        // Only an outright win counts; runner-up and third count as nothing.
        if (arena.tournament(team, school_rank::kS, month) == tournament::kPlaceWon) ++won;
    }
    return static_cast<double>(won) / kTournaments;
}

TEST(BattleContent, AMaxedAcademyWinsTheTopTournamentWithItsBestFormationAndABoughtItem) {
    BattleArena arena(kSeed);
    std::cout << "formation   S-rank tournaments won\n";
    // Starting below zero makes the first formation the best even when it wins no tournament.
    double bestBare = -1;
    std::string bestLine;
    for (const std::string& line : arena.lines().GetLineName("")) {
        const double rate = topTournamentsWon(arena, arena.academy(line, kCeiling, kFormationCeiling));
        std::cout << line << "  " << percent(rate) << "\n";
        if (rate > bestBare) {
            bestBare = rate;
            bestLine = line;
        }
    }
    std::cout << "item in " << bestLine << "   S-rank tournaments won\n";
    double best = 0;
    for (const clsBattleItem& item : arena.shopBattleItems()) {
        const double rate = topTournamentsWon(
            arena, arena.academy(bestLine, kCeiling, kFormationCeiling, unit_control::kComputer, item));
        std::cout << item.ItemName() << "  " << percent(rate) << "\n";
        best = std::max(best, rate);
    }
    // At least one shop item has to lift that formation to winning half the S-rank tournaments.
    EXPECT_GE(best, 0.5);
}

// The level of every ability (and a quarter of it in the formation
// abilities) at which a team wins about half its fights against the monster,
// found by halving; the results there. The team gives no orders, as in the
// headless quest fights: its basic attacks leave the monster's effects the
// most time.
FightTally atEvenLevel(const BattleArena& arena, const QuestMonster& monster, std::int16_t& level) {
    const std::string type = arena.lines().GetMonsterFixUnitData(monster.name)->UnitType();
    // The formation is item(1) of the type that counters the monster's type, the same at every
    // level probed.
    const std::string line = arena.lines().GetLineName(typeAgainst(type)).item(1);
    const clsBattleRegulation rules = arena.lines().GetRegulation(monster.name, monster.rank);
    Combatant opponent = arena.monster(monster.name);
    auto fightAt = [&](std::int16_t at, int fights) {
        // The formation level is a quarter of the ability level, capped: at 50 it is 12, and at
        // 100 it is 25 or the cap if lower.
        const auto formation = static_cast<std::int16_t>(std::min<int>(at / 4, kFormationCeiling));
        Combatant team = arena.academy(line, at, formation, unit_control::kPlayer);
        return arena.fight(rules, team, opponent, fights);
    };
    std::int16_t lo = 1;
    std::int16_t hi = kCeiling;
    // Halving stops once the gap is three or less. From 1 and 100: mid 50; if 50 wins under half,
    // lo becomes 50, else hi does, and so on.
    while (hi - lo > 3) {
        const auto mid = static_cast<std::int16_t>((lo + hi) / 2);
        (fightAt(mid, kFightsAPairing).winRate() < 0.5 ? lo : hi) = mid;
    }
    // hi is the lowest probed level that won at least half, or the ceiling when none did.
    level = hi;
    // The level found is fought again with more fights, so the reported rates rest on a larger
    // sample than the search.
    return fightAt(level, kFightsAtEvenLevel);
}

TEST(BattleContent, FightsThatAreEvenRarelyRunOutOfTime) {
    BattleArena arena(kSeed);
    std::cout << "monster              level  win  time-outs\n";
    for (const QuestMonster& monster : arena.questMonsters()) {
        std::int16_t level = 0;
        const FightTally tally = atEvenLevel(arena, monster, level);
        std::cout << monster.name << "  " << level << "  " << percent(tally.winRate()) << "  "
                  << percent(tally.timeoutRate()) << "\n";
        // At the even level, at most 15 per cent of fights may end on time rather than on a
        // result.
        EXPECT_LE(tally.timeoutRate(), 0.15) << monster.name << " at level " << level;
    }
}

} // namespace
