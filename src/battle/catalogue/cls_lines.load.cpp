/*
 * Parses the master-data sections into the catalogue's collections, one loader per section. Each
 * loader splits its section into rows and then either splits a row on commas with SplitFields and
 * converts each field, or hands the whole row to the record's own SetData. Skills, formations,
 * rival schools and monsters are keyed by name; positions by name plus number; formation skills by
 * a running key. Monster skills, regulations and prizes are stored without a key. Each row is
 * added as soon as it parses, so an error partway through leaves the earlier rows in place.
 */
#include "battle/catalogue/cls_lines.h"

#include "battle/battle_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/masterdata/column_range.h"
#include "school/permits/permit_codes.h"
#include "students/roster/cls_unit_data.h"

#include <vector>

using host::runtime::CBool;
using host::runtime::CInt;
using host::runtime::CSng;
using host::runtime::CStr;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;
using host::runtime::SplitFields;
using host::text::toWide;

namespace {

// The section's rows; empty rows are skipped.
std::vector<std::string> rowsOf(std::string_view section) {
    // Splitting on "\r\n" and then dropping empty pieces means a trailing CR LF or a blank line
    // adds no row.
    std::vector<std::string> rows;
    for (auto& row : host::runtime::Split(section, "\r\n"))
        if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::string rowNamed(std::string_view what, std::string_view row) {
    // The label that error messages carry, e.g. skill row "name,…" with the offending row quoted
    // in full.
    return std::string(what) + " row \"" + std::string(row) + "\"";
}

// Refuses a seventh skill of one owner: a combatant has one button per skill.
template <class SameOwner>
void refuseSeventhSkill(const host::runtime::Collection<clsLineSkill>& pairs, const std::string& owner,
                        SameOwner sameOwner) {
    // The owner's existing pairs are counted before the new one is added. Once held already equals
    // battle_limit::kSkills, the row is refused; with a limit of N, row N+1 for one owner throws
    // and adds nothing.
    int held = 0;
    for (const clsLineSkill& pair : pairs)
        if (sameOwner(pair.LineName(), owner)) ++held;
    if (held >= battle_limit::kSkills)
        throw RuntimeError(ErrorNumber::InvalidCall,
                           owner + " has more than " + std::to_string(battle_limit::kSkills) + " skills");
}

} // namespace

void clsLines::SetSkillData(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        // Exactly 14 fields are required. The name and image name pass through toWide so they
        // match the form the other lookups use.
        const auto f = SplitFields(row, ",", 14, rowNamed("skill", row));
        clsSkillData skill;
        skill.Name(toWide(f[0]));
        skill.UseEnegry(CInt(f[1]));
        skill.Count(CInt(f[2]));
        skill.Hit(CInt(f[3]));
        skill.Critical(CInt(f[4]));
        skill.Target(CInt(f[5]));
        skill.AttackPart(CInt(f[6]));
        skill.Random(CBool(f[7]));
        skill.Physical(CSng(f[8]));
        skill.Enegry(CSng(f[9]));
        skill.Effect(CInt(f[10]));
        skill.DirectAttack(CBool(f[11]));
        skill.Image(CBool(f[12]));
        skill.ImageName(toWide(f[13]));
        std::string key = skill.Name();
        clSkill.add(std::move(skill), std::move(key));
    }
}

void clsLines::SetLines(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        const auto f = SplitFields(row, ",", 8, rowNamed("formation", row), 8);
        clsLine line;
        line.Name(f[0]);
        line.LineType(f[1]);
        line.SubType(f[2]);
        line.Physical(CInt(f[3]));
        line.Offense(CInt(f[4]));
        line.Defense(CInt(f[5]));
        line.Speed(CInt(f[6]));
        line.Enegry(CSng(f[7]));
        // The formation is keyed by its first field as written; skill and position rows reach it
        // by that name.
        clLine.add(std::move(line), f[0]);
    }
}

void clsLines::SetLineSkills(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        const auto f = SplitFields(row, ",", 2, rowNamed("formation skill", row));
        // Formation owners are counted with sameLineName, so two spellings the catalogue folds
        // together count as one owner. The owner itself is stored as written.
        refuseSeventhSkill(clLineSkill, f[0], sameLineName);
        clsLineSkill pair;
        pair.LineName(f[0]);
        pair.LineSkill(toWide(f[1]));
        // The key is "LineSkill" plus the count before the add ("LineSkill0", "LineSkill1", …), so
        // keys never clash even when a row repeats.
        clLineSkill.add(std::move(pair), "LineSkill" + CStr(std::int64_t{clLineSkill.count()}));
    }
}

void clsLines::SetLineDatas(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        const std::string what = rowNamed("formation position", row);
        const auto f = SplitFields(row, ",", 8, what, 8);
        const std::int16_t number = CInt(f[1]), x = CInt(f[2]), y = CInt(f[3]);
        // Position number, column and row must each lie in 1..clsUnitData::Positions, and all
        // three checks run before the record is built, so a bad row adds nothing.
        requireColumnIn(what, "position", number, 1, clsUnitData::Positions);
        requireColumnIn(what, "column", x, 1, clsUnitData::Positions);
        requireColumnIn(what, "row", y, 1, clsUnitData::Positions);
        clsLineData position;
        position.LineName(f[0]);
        position.LineNumber(number);
        position.XPosition(x);
        position.YPosition(y);
        position.Image(f[4]);
        position.Physical(CSng(f[5]));
        position.Offensive(CSng(f[6]));
        position.Defense(CSng(f[7]));
        // The key is the formation name plus the number, so position 3 of "A" is "A3", the key
        // GetUnitNumberTips and the position lookups build.
        std::string key = f[0] + CStr(position.LineNumber());
        clLineData.add(std::move(position), std::move(key));
    }
}

void clsLines::SetSchool(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        clsSchool school;
        // SetData parses the whole row; the rank check runs afterwards and before the add.
        school.SetData(row);
        // A rank outside the ranks would never meet the player's school.
        requireColumnIn(rowNamed("rival school", row), "rank", school.Rank(), school_rank::kG,
                        school_rank::kS);
        std::string key = school.SchoolName();
        clSchool.add(std::move(school), std::move(key));
    }
}

void clsLines::SetMonster(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        clsMonster monster;
        monster.SetData(row);
        std::string key = monster.MonsterName();
        clMonster.add(std::move(monster), std::move(key));
    }
}

void clsLines::SetMonsterSkill(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        const auto f = SplitFields(row, ",", 2, rowNamed("monster skill", row));
        // The owner is widened before both the count and the stored pair, so the exact comparison
        // below sees the same form that is stored.
        const std::string owner = toWide(f[0]);
        refuseSeventhSkill(clMonsterSkill, owner,
                           [](const std::string& a, const std::string& b) { return a == b; });
        clsLineSkill pair;
        pair.LineName(owner);
        pair.LineSkill(toWide(f[1]));
        // Added without a key, so the same monster-skill pair may be stored more than once.
        clMonsterSkill.add(std::move(pair));
    }
}

void clsLines::SetRegulation(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        clsRegulation regulation;
        regulation.SetData(row);
        // Regulations and prizes are kept in row order without a key; any search over them walks
        // this order.
        clRegulation.add(regulation);
    }
}

void clsLines::SetPrize(std::string_view section) {
    for (const auto& row : rowsOf(section)) {
        clsPrize prize;
        prize.SetData(row);
        clPrize.add(prize);
    }
}
