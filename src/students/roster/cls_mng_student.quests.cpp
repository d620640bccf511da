/*
 * Handles the quest teams kept in questTeams_, keyed by quest name: listing them and their items
 * for grids, spotting a tournament day, and working out the critical bonus and condition value of
 * a team. SetQuestFailed and SetQuestSuccess apply a finished quest to every team member who is
 * still on the roster. Each member is made current with makeCurrent before its values change.
 * presentMembers is shared by these methods so that an empty position, or one naming a student no
 * longer on the roster, is skipped.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/convert.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "platform/rules/cls_method.h"
#include "platform/rules/mdl_zrd_func.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"
#include "students/abilities.h"
#include "students/traits.h"

#include <algorithm>
#include <string_view>
#include <utility>

using host::runtime::saturate16;
using mdlZRDFunc::CalcLevelValue;
using mdlZRDFunc::RandomInt;

namespace {

// The critical bonus of a team with a festive member.
constexpr std::int16_t kFestivalCritical = 12;

// The ability a unit type or formation type trains; 0 for any other text.
std::int16_t trainedAbility(std::string_view type) {
    // Text-to-ability pairs, scanned in order; any text not listed, including an empty one, falls
    // through to 0.
    static constexpr std::pair<std::string_view, std::int16_t> kTypes[] = {
        {"剣士", ability::kFencing},      {"槍兵", ability::kSpearmanship}, {"弓兵", ability::kToxophily},
        {"騎兵", ability::kHorsemanship}, {"攻撃", ability::kAggressive},   {"防御", ability::kProtect},
        {"奇襲", ability::kSurprise},
    };
    for (const auto& [text, trained] : kTypes)
        if (text == type) return trained;
    return 0;
}

// Ability 0 means "none" and leaves bits as they are, so a type or formation with no trained
// ability adds nothing to the mask.
std::int32_t withAbility(std::int32_t bits, std::int16_t ability) {
    return ability == 0 ? bits : Method().BitOn(bits, ability);
}

} // namespace

void clsMngStudent::SetQuest(const clsUnitData& pQuestUnit) {
    // Teams are keyed by their quest name, so GetQuest and the other loops see them in insertion
    // order.
    questTeams_.add(pQuestUnit, pQuestUnit.QuestName());
}

host::runtime::Collection<clsGetGridData> clsMngStudent::GetQuest() const {
    host::runtime::Collection<clsGetGridData> rows;
    for (const clsUnitData& team : questTeams_) {
        clsGetGridData row;
        // SetCols takes the last column index, so 0 gives a single cell at index 0.
        row.SetCols(0);
        row.Data(0, team.QuestName());
        rows.add(std::move(row));
    }
    return rows;
}

// True as soon as any quest team's name ends with the tournament text; with no quest teams it is
// false.
bool clsMngStudent::CheckBattleGameDay() const {
    for (const clsUnitData& team : questTeams_)
        if (host::runtime::Like(team.QuestName(), "*王国大会")) return true;
    return false;
}

host::runtime::Collection<clsGetGridData> clsMngStudent::GetQuestItem() const {
    std::vector<std::pair<std::string, std::int32_t>> counts;
    for (const clsUnitData& team : questTeams_) {
        // Teams without an item are not counted.
        if (team.ItemName().empty()) continue;
        // A linear search keeps items in the order they were first seen; for instance, teams with
        // items A, B, A give the rows A with 2, then B with 1.
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& entry) { return entry.first == team.ItemName(); });
        if (it == counts.end())
            counts.emplace_back(team.ItemName(), 1);
        else
            ++it->second;
    }
    host::runtime::Collection<clsGetGridData> rows;
    for (const auto& [item, count] : counts) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, item);
        row.Data(1, host::runtime::CStr(count));
        rows.add(std::move(row), item);
    }
    return rows;
}

std::int16_t clsMngStudent::GetQuestMemberAddCritical(const clsUnitData& cQuest) const {
    // The bonus is granted once for the team, not per festive member: the first member with the
    // trait returns 12.
    for (const auto& name : presentMembers(cQuest))
        if (students_.item(name)->HoldSkill(trait::kFestive)) return kFestivalCritical;
    return 0;
}

std::int32_t clsMngStudent::GetQuestMemberMinCondition(const clsUnitData& cQuest) const {
    std::int16_t worst = 0;
    // Position 1 is treated as the leader; a charismatic leader's condition stands for the whole
    // team.
    const std::string leader = cQuest.Lines(1);
    if (IsStudentName(leader) && students_.item(leader)->HoldSkill(trait::kCharisma)) {
        worst = students_.item(leader)->Condition();
    } else {
        // Otherwise the largest Condition value among present members is used; with no present
        // members it stays 0.
        for (const auto& name : presentMembers(cQuest))
            worst = std::max(worst, students_.item(name)->Condition());
    }
    // Condition 0..4 maps to 5..1, so a worst of 1 gives 4; any value outside that range gives 0.
    return worst >= 0 && worst <= 4 ? 5 - worst : 0;
}

void clsMngStudent::SetQuestFailed(const clsUnitData& cUData, std::int16_t Rank) {
    // The injury threshold grows with rank, for example Rank 2 gives (2+1)*10 = 30; the 64-bit
    // product is saturated back to 16 bits.
    const std::int16_t injuryLine = saturate16((std::int64_t{Rank} + 1) * 10);
    for (const auto& name : presentMembers(cUData)) {
        auto* entry = students_.find(name);
        // A name that can no longer be found is skipped rather than dereferenced.
        if (!entry) continue;
        clsStudent& student = **entry;
        makeCurrent(student);
        student.CalcPhysical(clsStudent::CalcSubtract, CalcLevelValue(Rank));
        student.CalcDissatisfaction(clsStudent::CalcAdd, 5);
        const std::int16_t toughness =
            student.GetStudentData(clsStudentData::LevelBlock, ability::kToughness);
        // The guard is drawn between half the student's trained toughness and the full value; with
        // toughness 20 and Rank 2 the guard is at most 20, below 30, so that student is always
        // hurt, e.g. guard 14 gives 16 days.
        const std::int16_t guard = RandomInt(static_cast<std::int16_t>(toughness / 2), toughness);
        // A guard at or above the threshold means no injury, no sound and no report for this
        // member.
        if (guard >= injuryLine) continue;
        student.Injury(saturate16(std::int64_t{injuryLine} - guard));
        std::string message = name + "が" + host::runtime::CStr(student.Injury()) + "日間の怪我をしました";
        Services().SoundPlay(sound_name::kBoo);
        Report.raise(message);
    }
}

void clsMngStudent::SetQuestSuccess(const clsUnitData& cUData, const clsGetGridData& clData,
                                    std::int16_t Month, std::int16_t Rank) {
    // Growth points are (Rank+1)^2*4, so Rank 2 gives 36, saturated to 16 bits.
    const std::int16_t points = saturate16((std::int64_t{Rank} + 1) * (std::int64_t{Rank} + 1) * 4);
    // Cell 0 of the grid row holds the formation type; cells 1..Positions hold each position's
    // unit type.
    const std::int16_t formation = trainedAbility(clData.Data(0));
    // A copy: the team passed in may be one of the quest teams, which a
    // screen reached during a report could clear.
    const clsUnitData team = cUData; // NOLINT(performance-unnecessary-copy-initialization)
    for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n) {
        // Empty positions and names no longer on the roster are skipped, as in presentMembers.
        if (!IsStudentName(team.Lines(n))) continue;
        clsStudent& student = *students_.item(team.Lines(n));
        makeCurrent(student);
        student.CalcPhysical(clsStudent::CalcSubtract, CalcLevelValue(Rank));
        student.CalcDissatisfaction(clsStudent::CalcSubtract, 20);
        // Training last: its level-up messages may hand control to the screen.
        const std::int32_t bits = withAbility(withAbility(0, trainedAbility(clData.Data(n))), formation);
        student.ClassEffect(bits, points, GetGrowthValue(student.Growth(), student.Age(), Month));
    }
}

// Positions run 1..Positions; only names found among current students are returned, in position
// order.
std::vector<std::string> clsMngStudent::presentMembers(const clsUnitData& team) const {
    std::vector<std::string> names;
    for (std::int16_t n = 1; n <= clsUnitData::Positions; ++n)
        if (IsStudentName(team.Lines(n))) names.push_back(team.Lines(n));
    return names;
}
