/*
 * Reads a teacher's catalogue row into fields, then answers questions about it: which skills are
 * held, whether the skill matching an ability is held, ability levels by number, and the yearly
 * salary. SetData parses and checks every field into locals before it assigns any member, so a bad
 * row leaves the object as it was. Skills are kept as a bitmask in which skill n is bit n-1.
 * Levels are stored at the ability number minus one.
 */
#include "students/teachers/cls_teacher_data.h"

#include "host/runtime/convert.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"
#include "platform/masterdata/column_range.h"
#include "platform/services/game_services.h"
#include "students/teachers/cls_fix_teacher_data.h"

#include <string>

namespace {

// Name, character, policy, age, period, 17 levels and the skills mask: 1 + 4 + 17 + 1.
constexpr std::size_t kFields = 23;

// The ability each skill 1..12 matches.
constexpr std::array<std::int16_t, clsTeacherData::SkillCount> kSkillAbility = {
    ability::kFencing,  ability::kSpearmanship, ability::kToxophily,  ability::kHorsemanship,
    ability::kHistory,  ability::kLuck,         ability::kAggressive, ability::kProtect,
    ability::kSurprise, ability::kTechnique,    ability::kPropriety,  ability::kIntention,
};

} // namespace

void clsTeacherData::SetData(std::string_view row) {
    using host::runtime::CInt;
    const std::string what = "teacher row \"" + std::string(row) + "\"";
    auto f = host::runtime::SplitFields(row, ",", kFields, what);
    auto i16 = [&](std::size_t i) { return CInt(std::string_view(f[i])); };
    std::int32_t character = i16(1), policy = i16(2);
    // Both pick a column of the compatibility tables in every lesson.
    requireColumnIn(what, "character", character, 1, clsFixTeacherData::Characters);
    requireColumnIn(what, "policy", policy, 1, clsFixTeacherData::Policies);
    std::int16_t age = i16(3), period = i16(4);
    std::array<std::int16_t, ability::kCount> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = i16(5 + i);
    // Field 22, the last, is the skills bitmask, read as a long.
    std::int32_t skills = host::runtime::CLng(f[22]);

    name_ = host::text::toWide(f[0]);
    character_ = character;
    policy_ = policy;
    age_ = age;
    period_ = period;
    levels_ = levels;
    skills_ = skills;
}

// Skill n is bit n-1, so a mask of 5 holds skills 1 and 3; any n outside 1..31 gives false.
bool clsTeacherData::HoldSkill(std::int32_t n) const {
    // Asked for every skill in every lesson: the bit test without the shared helper.
    return n >= 1 && n <= 31 && (skills_ & (std::int64_t{1} << (n - 1))) != 0;
}

// Scans all 12 skills for one that matches ability n and is held; an ability that no skill matches
// always gives false.
bool clsTeacherData::SkillAbility(std::int32_t n) const {
    for (std::int32_t skill = 1; skill <= SkillCount; ++skill)
        if (kSkillAbility[static_cast<std::size_t>(skill - 1)] == n && HoldSkill(skill)) return true;
    return false;
}

std::int16_t clsTeacherData::AbilityAsENUM(std::int32_t bits) const {
    const std::int16_t n = ability::lowestIn(bits);
    return n == 0 ? 0 : GetAbility(n);
}

clsGetGridData clsTeacherData::GetDataDetail() const {
    clsGetGridData row;
    row.SetCols(ability::kCount - 1);
    for (std::int16_t i = 0; i < ability::kCount; ++i)
        row.Data(i, host::runtime::CStr(levels_[static_cast<std::size_t>(i)]));
    return row;
}

std::int16_t clsTeacherData::GetAbility(std::int16_t n) const {
    if (n < 1 || n > ability::kCount) {
        Services().MsgBox("Err:GetAbility:Number=" + host::runtime::CStr(n));
        return 0;
    }
    return level(n);
}

// Integer division is done per ability and drops remainders: fourteen levels of 60 give 28 and
// three formation levels of 40 give 30, so the base is 58 and gives 5800; two skills add 2000, for
// 7800.
std::int32_t clsTeacherData::Salary() const {
    std::int32_t base = 0;
    for (int n = ability::kPhysical; n < ability::kAggressive; ++n)
        base += level(n) / 30;
    for (int n = ability::kAggressive; n <= ability::kSurprise; ++n)
        base += level(n) / 4;
    std::int32_t skills = 0;
    for (std::int32_t skill = 1; skill <= SkillCount; ++skill)
        if (HoldSkill(skill)) ++skills;
    return base * 100 + skills * 1000;
}
