/*
 * Keeps a student's four blocks of 17 entries: present level, its experience, nature level and the
 * nature experience, in blocks_[0..3] for block numbers 1..4. GetExperience reads the need per
 * level from the compile-time tables and carries any surplus across level-ups. It stops present
 * levels at the nature level and announces each present level-up. SetData and GetData convert the
 * blocks to and from text, and the getters derive grid rows and combat values from the present
 * levels.
 */
#include "students/student/cls_student_data.h"

#include "host/runtime/convert.h"
#include "host/runtime/rounding.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"
#include "platform/services/game_services.h"
#include "platform/sound/sound_names.h"

#include <vector>

using host::runtime::CStr;
using host::runtime::saturate16;

namespace {

constexpr std::array<const char*, ability::kCount> kAbilityNames = {
    "最大体力", "筋力", "敏捷", "技術", "意志", "頑丈",     "魅力",     "運",       "礼儀",
    "歴史",     "剣術", "槍術", "弓術", "馬術", "攻撃陣形", "防御陣形", "奇襲陣形",
};

bool validAbility(std::int32_t n) {
    return n >= 1 && n <= ability::kCount;
}

// Experience for the next level: the first band whose top is at least the level.
struct NeedBand {
    int top;
    std::int16_t need;
};
// Example: level 30 falls in the band whose top is 44, so the next level needs 600 experience.
// From level 95 on, every level needs 4000.
constexpr std::array<NeedBand, 8> kAbilityNeed = {
    {{14, 200}, {29, 400}, {44, 600}, {59, 800}, {74, 1000}, {84, 1500}, {94, 2000}, {32767, 4000}}};
// Formation abilities use their own, steeper bands: level 3 needs 600, and level 23 and above
// needs 30000.
constexpr std::array<NeedBand, 8> kFormationNeed = {
    {{2, 300}, {5, 600}, {8, 1000}, {11, 1500}, {15, 3000}, {19, 5000}, {22, 10000}, {32767, 30000}}};

constexpr std::int16_t needFrom(const std::array<NeedBand, 8>& bands, std::int16_t level) {
    for (const auto& band : bands)
        if (level <= band.top) return band.need;
    return bands.back().need;
}

// The need at each level from 0 to the cap, read once from the bands.
template <std::size_t Levels> struct NeedTable {
    std::array<NeedBand, 8> bands;
    std::array<std::int16_t, Levels + 1> byLevel;

    // Fills byLevel at compile time for levels 0 through the cap. operator() scans the bands only
    // for a level outside that range, such as a negative one.
    explicit constexpr NeedTable(const std::array<NeedBand, 8>& from) : bands(from), byLevel() {
        for (std::size_t level = 0; level <= Levels; ++level)
            byLevel[level] = needFrom(bands, static_cast<std::int16_t>(level));
    }
    constexpr std::int16_t operator()(std::int16_t level) const {
        if (level >= 0 && static_cast<std::size_t>(level) <= Levels)
            return byLevel[static_cast<std::size_t>(level)];
        return needFrom(bands, level);
    }
};
constexpr NeedTable<ability::kMaxLevel> kAbilityNeedTable(kAbilityNeed);
constexpr NeedTable<ability::kFormationMaxLevel> kFormationNeedTable(kFormationNeed);

// Bodily abilities play the power-up sound, and technique and the four weapon skills play the
// skill-up sound. Every other ability plays the chime.
const char* levelUpSound(std::int32_t n) {
    switch (n) {
    case ability::kPhysical:
    case ability::kMuscle:
    case ability::kQuickness:
    case ability::kToughness:
        return sound_name::kPowerUp;
    case ability::kTechnique:
    case ability::kFencing:
    case ability::kSpearmanship:
    case ability::kToxophily:
    case ability::kHorsemanship:
        return sound_name::kSkillUp;
    default:
        return sound_name::kChime;
    }
}

// Throws before any caller indexes past the end, so a short text never reads parts that are not
// there.
std::vector<std::string_view> atLeast(std::vector<std::string_view> parts, std::size_t count) {
    if (parts.size() < count)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "ability text has too few parts");
    return parts;
}

} // namespace

clsGetGridData clsStudentData::GetExperienceAsNumber() const {
    clsGetGridData row;
    row.SetCols(ability::kCount - 1);
    for (int n = 1; n <= ability::kCount; ++n) {
        double need = GetNeedExperience(n, blocks_[0][n - 1]);
        // Progress is experience divided by the need at the present level. For example, 100
        // experience toward a need of 400 shows 25.
        double percent = blocks_[1][n - 1] / need * 100.0;
        row.Data(static_cast<std::int16_t>(n - 1), CStr(saturate16(percent)));
    }
    return row;
}

clsGetGridData clsStudentData::GetAbilityDetail() const {
    clsGetGridData row;
    row.SetCols(ability::kCount - 1);
    for (int n = 1; n <= ability::kCount; ++n)
        row.Data(static_cast<std::int16_t>(n - 1), CStr(blocks_[0][n - 1]));
    return row;
}

std::int16_t clsStudentData::GetAbility(std::int16_t n) const {
    if (!validAbility(n)) {
        Services().MsgBox("Err:GetAbility:Number=" + CStr(n));
        return 0;
    }
    return blocks_[0][n - 1];
}

std::int16_t clsStudentData::GetNatureAbility(std::int16_t n) const {
    if (!validAbility(n)) {
        Services().MsgBox("Err:GetNatureAbility:Number=" + CStr(n));
        return 0;
    }
    return blocks_[2][n - 1];
}

// The truncated mean of three present levels. Fencing 10, muscle 11 and quickness 12 give 33 / 3 =
// 11 for 剣士, and an unknown unit type gives 0.
std::int16_t clsStudentData::GetOffense(std::string_view UnitType) const {
    int sum = 0;
    if (UnitType == "剣士")
        sum = Fencing() + Muscle() + Quickness();
    else if (UnitType == "槍兵")
        sum = Spearmanship() + Muscle() + Intention();
    else if (UnitType == "弓兵")
        sum = Toxophily() + Technique() + Quickness();
    else if (UnitType == "騎兵")
        sum = Horsemanship() + Technique() + Intention();
    return saturate16(std::int64_t{sum / 3});
}

std::int16_t clsStudentData::GetDefense(std::string_view UnitType) const {
    int sum = 0;
    if (UnitType == "剣士")
        sum = Toughness() + Technique() + Intention();
    else if (UnitType == "槍兵")
        sum = Toughness() + Technique() + Quickness();
    else if (UnitType == "弓兵")
        sum = Toughness() + Muscle() + Intention();
    else if (UnitType == "騎兵")
        sum = Toughness() + Muscle() + Quickness();
    return saturate16(std::int64_t{sum / 3});
}

// An unknown formation word counts as 0. So 攻撃 at 7 with an unknown sub-type gives 7 / 2 = 3.
std::int16_t clsStudentData::GetLineUnderStanding(std::string_view MainType, std::string_view SubType) const {
    int sum = GetFormationAbility(MainType) + GetFormationAbility(SubType);
    return static_cast<std::int16_t>(sum / 2);
}

std::int16_t clsStudentData::GetStudentData(std::int32_t GetStudentDataType, std::int32_t Target) const {
    if (GetStudentDataType < 1 || GetStudentDataType > 4 || !validAbility(Target)) return 0;
    return blocks_[GetStudentDataType - 1][Target - 1];
}

void clsStudentData::GetExperience(std::int32_t DataType, std::int32_t Target, std::int16_t Count) {
    if (!validAbility(Target)) {
        // No ability to add to: the messages of its need and, for points to
        // add, of its level cap.
        GetNeedExperience(Target, 0);
        if (Count >= 0) GetMaxLevel(Target);
        return;
    }
    const bool presentBlocks = DataType == 1;
    const std::size_t index = static_cast<std::size_t>(Target - 1);
    // level and exp refer into blocks_, so every change below is stored at once. DataType 1
    // selects the present pair, and any other value selects the nature pair.
    std::int16_t& level = blocks_[presentBlocks ? 0 : 2][index];
    std::int16_t& exp = blocks_[presentBlocks ? 1 : 3][index];
    const bool formation = ability::isFormation(Target);
    const std::int16_t maxLevel = ability::maxLevel(Target);
    std::int64_t count = Count;
    for (;;) {
        // The need is looked up again on each pass, because a level-up can move the ability into
        // the next band.
        const std::int16_t need = formation ? kFormationNeedTable(level) : kAbilityNeedTable(level);
        // Example: a present level 14 below its cap, with nature level 20, exp 150 and Count 300.
        // The total of 450 reaches the need of 200, so 250 carries over and level 15 is announced.
        // That 250 stays short of the new need of 400 and becomes exp.
        if (count + exp < need) {
            exp = saturate16(exp + count);
            return;
        }
        // The surplus is computed before the cap check, but on a capped ability exp keeps its old
        // value.
        count = count + exp - need;
        if (level >= maxLevel) return; // capped: the points are lost
        exp = 0;
        if (presentBlocks) {
            // A present level may not pass the nature level. The surplus is dropped, so the next
            // gain starts from a full bar.
            if (level >= blocks_[2][index]) {
                exp = need; // a full bar at the potential
                return;
            }
            level = saturate16(std::int64_t{level} + 1);
            announceLevelUp(Target, level);
        } else {
            level = saturate16(std::int64_t{level} + 1);
        }
        if (count == 0) return;
    }
}

void clsStudentData::announceLevelUp(std::int32_t n, std::int16_t level) {
    Services().SoundPlay(levelUpSound(n));
    // For example, ability 2 reaching 5 produces 筋力レベルがあがり、5になった.
    std::string message = GetAbilityName(n) + "レベルがあがり、" + CStr(level) + "になった";
    Report.raise(message);
}

// All four blocks are parsed into a local array first. So a text that throws in atLeast or
// ParseAbilityBlock leaves blocks_ unchanged.
void clsStudentData::SetData(std::string_view text) {
    auto parts = atLeast(host::runtime::SplitViews(text, ";", 4), 4);
    std::array<Block, 4> parsed{};
    for (std::size_t block = 0; block < parsed.size(); ++block)
        parsed[block] = ParseAbilityBlock(parts[block]);
    blocks_ = parsed;
}

// Writes blocks 1 to 4 joined by ';', with each block's entries joined by ':'. This is the layout
// SetData reads back.
std::string clsStudentData::GetData() const {
    std::string text;
    for (std::int32_t block = 1; block <= 4; ++block) {
        if (block > 1) text += ';';
        text += FormatAbilityBlock(block);
    }
    return text;
}

std::int16_t clsStudentData::MaxPhysical() const {
    // Five times the present physical level, saturated: level 20 gives 100.
    return saturate16(std::int64_t{FixPhysical()} * 5);
}

std::int16_t clsStudentData::GetFormationAbility(std::string_view formationType) const {
    if (formationType == "攻撃") return Aggressive();
    if (formationType == "防御") return Protect();
    if (formationType == "奇襲") return Surprise();
    return 0;
}

std::int16_t clsStudentData::GetMaxLevel(std::int32_t n) const {
    if (!validAbility(n)) {
        Services().MsgBox("error:" + CStr(n));
        return 0;
    }
    return ability::maxLevel(n);
}

// Uses the same tables as GetExperience's loop, so this is the need GetExperienceAsNumber divides
// by. An unknown ability shows a message box and returns 0.
std::int16_t clsStudentData::GetNeedExperience(std::int32_t n, std::int16_t level) const {
    if (!validAbility(n)) {
        Services().MsgBox("error:" + CStr(n));
        return 0;
    }
    return ability::isFormation(n) ? kFormationNeedTable(level) : kAbilityNeedTable(level);
}

std::string clsStudentData::GetAbilityName(std::int32_t n) const {
    if (!validAbility(n)) {
        Services().MsgBox("Error:" + CStr(n));
        return "";
    }
    return kAbilityNames[n - 1];
}

clsStudentData::Block clsStudentData::ParseAbilityBlock(std::string_view text) {
    // The first 17 colon-separated values each become an entry through CInt. Fewer values throw in
    // atLeast.
    auto values = atLeast(host::runtime::SplitViews(text, ":", ability::kCount), ability::kCount);
    Block block{};
    for (int n = 0; n < ability::kCount; ++n)
        block[n] = host::runtime::CInt(values[n]);
    return block;
}

std::string clsStudentData::FormatAbilityBlock(std::int32_t block) const {
    std::string text;
    for (std::int16_t entry : blocks_[block - 1]) {
        if (!text.empty()) text += ':';
        text += CStr(entry);
    }
    return text;
}
