#pragma once

#include "balance/balance_game.h"
#include "battle/battle_codes.h"
#include "battle/catalogue/cls_lines.h"
#include "battle/combat/cls_battle_regulation.h"
#include "battle/combat/cls_unit.h"
#include "battle/records/cls_school.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Left's results over a run of battles.
struct FightTally {
    int fights = 0;
    int wins = 0;
    int draws = 0;
    // Battles the judgement decided after the time ran out.
    int timeouts = 0;

    double winRate() const { return fights ? static_cast<double>(wins) / fights : 0; }
    double timeoutRate() const { return fights ? static_cast<double>(timeouts) / fights : 0; }
    FightTally& operator+=(const FightTally& other);
};

// A monster a quest fight can draw, with the lowest rank of quest that meets it.
struct QuestMonster {
    std::string name;
    std::int16_t rank = 0;
};

// A team built once for many battles. One whose strength the draw varies
// (a rival's form on the day) takes a freshly drawn sheet before each battle.
struct Combatant {
    std::shared_ptr<clsBaseUnit> core;
    std::shared_ptr<clsUnit> unit;
    // Empty for a team whose sheet never varies.
    std::function<std::shared_ptr<clsFixUnitData>()> drawSheet;
};

// The real battle catalogue of the packed master data, its combatants fought
// headless with draws from the given seed.
class BattleArena {
  public:
    explicit BattleArena(std::uint32_t seed);

    const clsLines& lines() const;
    // The rival schools tournaments draw at the rank, in catalogue order.
    std::vector<clsSchool> rivals(std::int16_t rank) const;
    // Every monster a quest meets, by name or by its region.
    std::vector<QuestMonster> questMonsters() const;

    // Five students with every ability at level and every formation ability
    // at formation, fighting in that formation with the battle item: under
    // the computer, which uses the skills, or under a player who gives no
    // orders (basic attacks).
    Combatant academy(const std::string& line, std::int16_t level, std::int16_t formation,
                      std::int32_t control = unit_control::kComputer,
                      const clsBattleItem& item = clsBattleItem()) const;
    // The battle items the item shop sells, on any of its shelves.
    std::vector<clsBattleItem> shopBattleItems() const;
    // The school's team as a tournament of the season fields it.
    Combatant rival(const clsSchool& school, std::int16_t season) const;
    Combatant monster(const std::string& name) const;

    // The two combatants fought that many times, each battle at full
    // strength; left's results.
    FightTally fight(const clsBattleRegulation& rules, Combatant& left, Combatant& right, int fights) const;
    // The academy's placing in the rank's tournament of that month, entered
    // at full strength: "1" when it wins.
    std::string tournament(const Combatant& academy, std::int16_t rank, std::int16_t month);

  private:
    BalanceGame game_;
};
