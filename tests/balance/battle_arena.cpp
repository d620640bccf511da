/*
 * Builds combatants from the packed master data and fights them headless in the battle catalogue
 * of one seeded BalanceGame. rowsOf reads the rival school, quest and item shop sections. academy,
 * rival and monster each wrap a sheet from clsLines in a clsBaseUnit core and a clsUnit. fight
 * resets both sides before every battle, redrawing a rival's sheet so that its form varies.
 * tournament instead hands one academy unit to the game host's own tournament and reads back its
 * placing.
 */
#include "balance/battle_arena.h"

#include "battle/battle_codes.h"
#include "battle/combat/headless_battle.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/masterdata/game_data_sections.h"
#include "school/quests/monster_regions.h"
#include "state/state_support.h"
#include "students/abilities.h"
#include "students/students_support.h"
#include "support/facade_managers.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The master data is split into sections again on every call. The chosen section is split with
// "\r\n", empty lines are dropped and each remaining line is split with ",".
std::vector<std::vector<std::string>> rowsOf(int section) {
    const GameDataSections sections = SplitGameData(statetest::packedMasterData());
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : host::runtime::Split(sections.section[section], "\r\n"))
        if (!line.empty()) rows.push_back(host::runtime::Split(line, ","));
    return rows;
}

} // namespace

// Adds field by field, so tallies from several matchups sum into one and the rates come from the
// summed counts.
FightTally& FightTally::operator+=(const FightTally& other) {
    fights += other.fights;
    wins += other.wins;
    draws += other.draws;
    timeouts += other.timeouts;
    return *this;
}

BattleArena::BattleArena(std::uint32_t seed) : game_(seed) {}

// managers takes a non-const clsData, hence the const_cast on the game this arena owns.
const clsLines& BattleArena::lines() const {
    return managers(const_cast<BalanceGame&>(game_).data()).lines();
}

// Keeps the first pool schools of exactly this rank in catalogue order, with the large pool from
// kLargeFieldRank upward. Each row is joined back with commas and handed to SetData whole.
std::vector<clsSchool> BattleArena::rivals(std::int16_t rank) const {
    const std::int16_t pool =
        rank >= tournament::kLargeFieldRank ? tournament::kLargePool : tournament::kSmallPool;
    std::vector<clsSchool> schools;
    for (const auto& row : rowsOf(GameDataSection::RivalSchools)) {
        clsSchool school;
        school.SetData(host::runtime::Join(row, ","));
        if (school.Rank() == rank && static_cast<std::int16_t>(schools.size()) < pool)
            schools.push_back(school);
    }
    return schools;
}

std::vector<QuestMonster> BattleArena::questMonsters() const {
    // lowest maps each monster name to the lowest quest rank that meets it; meet keeps the smaller
    // rank when a name repeats.
    std::map<std::string, std::int16_t> lowest;
    auto meet = [&lowest](const std::string& name, std::int16_t rank) {
        const auto found = lowest.find(name);
        if (found == lowest.end() || found->second > rank) lowest[name] = rank;
    };
    for (const auto& row : rowsOf(GameDataSection::Quests)) {
        // Column 1 is read as the quest's rank and column 9 as its monster; std::stoi throws on a
        // rank that is not a number.
        const auto rank = static_cast<std::int16_t>(std::stoi(row[1]));
        const std::string monster = host::text::toWide(row[9]);
        const MonsterRegions::Region* region = MonsterRegions::findRegion(monster);
        // A name that matches no region is taken as one monster. A region stands for every monster
        // from its first to its last index, all met at this quest's rank.
        if (!region) {
            meet(monster, rank);
            continue;
        }
        for (auto index = region->first; index <= region->last; ++index)
            meet(std::string(MonsterRegions::MonsterNames[static_cast<std::size_t>(index)]), rank);
    }
    // The map yields names in key order, and stable_sort by rank keeps that name order among
    // monsters of equal rank.
    std::vector<QuestMonster> monsters;
    for (const auto& [name, rank] : lowest)
        monsters.push_back({name, rank});
    std::stable_sort(monsters.begin(), monsters.end(),
                     [](const QuestMonster& a, const QuestMonster& b) { return a.rank < b.rank; });
    return monsters;
}

// Every ability takes level except the formation abilities, which take formation. The same ability
// text fills each position from 1 to kPositions, with each student named by its position and held
// in kMonsterCondition.
Combatant BattleArena::academy(const std::string& line, std::int16_t level, std::int16_t formation,
                               std::int32_t control, const clsBattleItem& item) const {
    std::vector<studentstest::Entry> abilities;
    for (std::int16_t n = 1; n <= ability::kCount; ++n)
        abilities.push_back({1, n, ability::isFormation(n) ? formation : level});
    const std::string text = studentstest::abilityText(abilities);
    // students owns the students until the function returns; members only points into them.
    std::vector<std::unique_ptr<clsStudent>> students;
    host::runtime::Collection<const clsStudent*> members;
    clsUnitData team;
    team.LineName(line);
    for (std::int16_t position = 1; position <= battle_limit::kPositions; ++position) {
        auto student = std::make_unique<clsStudent>();
        student->Name("生徒" + std::to_string(position));
        student->SetStudentData(text);
        student->Condition(team_strength::kMonsterCondition);
        team.Lines(position, student->Name());
        members.add(student.get(), student->Name());
        students.push_back(std::move(student));
    }
    // The sheet comes from the team, members and item; the academy then fights under
    // clsData::AcademyUnitName.
    auto sheet = lines().GetUnitLineCalc(team, members, item);
    sheet->Condition(team_strength::kMonsterCondition);
    sheet->UnitName(clsData::AcademyUnitName);
    auto core = std::make_shared<clsBaseUnit>();
    core->SetFixUnitData(sheet);
    lines().GetHumanUnitData(line, *core);
    auto unit = std::make_shared<clsUnit>();
    unit->SetHumanUnit(core, control);
    // drawSheet stays empty, so fight never redraws the academy's sheet.
    return {core, unit, {}};
}

// Column 1 of each shop row is read as an item name. Only catalogue battle items named there are
// kept, in the catalogue's order.
std::vector<clsBattleItem> BattleArena::shopBattleItems() const {
    clsMngItem& items = managers(const_cast<BalanceGame&>(game_).data()).items();
    std::set<std::string> sold;
    for (const auto& row : rowsOf(GameDataSection::ItemShop))
        sold.insert(host::text::toWide(row[1]));
    std::vector<clsBattleItem> found;
    for (const std::string& name : items.GetBattleItemName())
        if (sold.count(name)) found.push_back(items.GetBattleItem(name));
    return found;
}

Combatant BattleArena::rival(const clsSchool& school, std::int16_t season) const {
    // draw copies school and season but captures this, so the arena must outlive the returned
    // combatant. Each call draws a fresh sheet.
    auto draw = [this, school, season] {
        auto sheet = lines().SchoolUnitCalc(school.LineName(), school.Understanding(), school.BasePoint(),
                                            clsBattleItem(), season);
        sheet->Condition(team_strength::kMonsterCondition);
        sheet->UnitName(school.SchoolName());
        return sheet;
    };
    auto core = std::make_shared<clsBaseUnit>();
    core->SetFixUnitData(draw());
    lines().GetHumanUnitData(school.LineName(), *core);
    auto unit = std::make_shared<clsUnit>();
    unit->SetHumanUnit(core, unit_control::kComputer);
    // The formation's type, set on the sheet with its skills, carries over to every sheet drawn.
    return {core, unit, [draw, type = core->GetLineType()] {
                auto sheet = draw();
                sheet->UnitType(type);
                return sheet;
            }};
}

// A monster's sheet never varies, so drawSheet stays empty.
Combatant BattleArena::monster(const std::string& name) const {
    auto core = std::make_shared<clsBaseUnit>();
    core->SetFixUnitData(lines().GetMonsterFixUnitData(name));
    core->LetIsMonster();
    lines().GetMonsterUnitData(name, *core);
    auto unit = std::make_shared<clsUnit>();
    unit->SetMonsterUnit(core, unit_control::kComputer);
    return {core, unit, {}};
}

// Before each battle, a side with drawSheet takes a fresh sheet and both sides are reset with
// UnitInit(100), so no battle inherits the last one's damage. Losses are fights minus wins and
// draws, while timeouts overlap all three.
FightTally BattleArena::fight(const clsBattleRegulation& rules, Combatant& left, Combatant& right,
                              int fights) const {
    FightTally tally;
    for (int k = 0; k < fights; ++k) {
        for (Combatant* side : {&left, &right}) {
            if (side->drawSheet) side->core->SetFixUnitData(side->drawSheet());
            side->unit->UnitInit(100);
        }
        clsUnit& a = *left.unit;
        clsUnit& b = *right.unit;
        HeadlessBattle battle(rules);
        battle.run(a, b);
        ++tally.fights;
        if (battle.resultUnit() == a.GetUnitName()) ++tally.wins;
        if (battle.resultUnit() == "draw") ++tally.draws;
        if (!a.GetGiveUp() && !b.GetGiveUp()) ++tally.timeouts;
    }
    return tally;
}

std::string BattleArena::tournament(const Combatant& academy, std::int16_t rank, std::int16_t month) {
    // The academy is reset once and its drawSheet is not used, so a combatant reused for several
    // tournaments starts each one at full strength with the same sheet.
    academy.unit->UnitInit(100);
    host::runtime::Collection<std::shared_ptr<clsUnit>> units;
    units.add(academy.unit, academy.unit->GetUnitName());
    // Only the academy is added here; the rest of the field is left to SetSchoolUnit for the rank
    // and month.
    lines().SetSchoolUnit(rank, units, month);
    std::int16_t recover = 0;
    // GetBattleRegulation also fills recover, which goes to the host with the units. The result is
    // the last entry of the host's places, "1" on a win.
    const clsBattleRegulation rules = lines().GetBattleRegulation(month, rank, recover);
    game_.host().SetBattleGame(rules, units, recover);
    return game_.host().places().back();
}
