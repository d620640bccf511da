/*
 * Implements a combatant's fixed battle sheet. The speed and energy setters store both the exact
 * value and its two-decimal rounding. The save text round-trips thirteen fields through a copy
 * that is assigned back only on success. CheckEffect strips from a damage record the status bits
 * that the sheet's immunities forbid.
 */
#include "battle/combat/cls_fix_unit_data.h"

#include "battle/battle_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/rounding.h"
#include "host/runtime/strings.h"
#include "platform/rules/cls_method.h"

#include <initializer_list>

using host::runtime::CBool;
using host::runtime::CDbl;
using host::runtime::CInt;
using host::runtime::CStr;

namespace {

// The field count both sides agree on: GetSaveData joins exactly these thirteen values.
constexpr std::size_t kSaveFields = 13;

// Clears each bit in turn, reading the record's word anew each time.
void clearBits(clsDamage& cDamage, std::initializer_list<std::int16_t> bits) {
    for (std::int16_t bit : bits)
        cDamage.Effect(Method().BitOff(cDamage.Effect(), bit));
}

} // namespace

// speed_ keeps the exact value for saving, while Speed() returns the rounded copy; for example,
// 1.236 is stored as is and read as 1.24.
void clsFixUnitData::Speed(double value) {
    speed_ = value;
    roundedSpeed_ = host::runtime::Round(value, 2);
}

void clsFixUnitData::Energy(double value) {
    energy_ = value;
    roundedEnergy_ = host::runtime::Round(value, 2);
}

bool clsFixUnitData::SetSaveData(const std::string& UnitName, std::string_view strData) {
    auto fields = host::runtime::Split(strData, "/");
    if (fields.size() != kSaveFields) return false;
    // Fields are read into a copy, so a conversion that throws leaves this object untouched.
    // unitType_ and imageSize_ carry over from the current object because the text does not hold
    // them.
    clsFixUnitData read = *this;
    read.unitName_ = UnitName;
    read.physical_ = CInt(fields[0]);
    read.offensive_ = CInt(fields[1]);
    read.defense_ = CInt(fields[2]);
    // Speed and Energy go through their setters so that the rounded copies follow the loaded
    // values.
    read.Speed(CDbl(fields[3]));
    read.Energy(CDbl(fields[4]));
    read.understanding_ = CInt(fields[5]);
    read.condition_ = CInt(fields[6]);
    read.critical_ = CInt(fields[7]);
    read.preventAnger_ = CBool(fields[8]);
    read.preventConfuse_ = CBool(fields[9]);
    read.preventNotUseSkill_ = CBool(fields[10]);
    read.visibleAll_ = CBool(fields[11]);
    read.visibleParam_ = CBool(fields[12]);
    *this = std::move(read);
    return true;
}

std::string clsFixUnitData::GetSaveData() const {
    // speed_ and energy_ are written unrounded, so SetSaveData restores the exact values rather
    // than their rounding.
    return host::runtime::Join({CStr(physical_), CStr(offensive_), CStr(defense_), CStr(speed_),
                                CStr(energy_), CStr(understanding_), CStr(condition_), CStr(critical_),
                                CStr(preventAnger_), CStr(preventConfuse_), CStr(preventNotUseSkill_),
                                CStr(visibleAll_), CStr(visibleParam_)},
                               "/");
}

void clsFixUnitData::CheckEffect(clsDamage& cDamage) const {
    // Each immunity acts only when its triggering bit is set. Anger also clears NotUseSkill, so
    // when the third check runs after an anger clear it finds that bit already off. An anger clear
    // also removes DefenseDown even when the confusion immunity is absent.
    if (preventAnger_ && Method().BitCheck(cDamage.Effect(), status_bit::kAnger))
        clearBits(cDamage, {status_bit::kAnger, status_bit::kDefenseDown, status_bit::kOffenseUp,
                            status_bit::kNotUseSkill});
    if (preventConfuse_ && Method().BitCheck(cDamage.Effect(), status_bit::kConfusion))
        clearBits(cDamage, {status_bit::kConfusion, status_bit::kDefenseDown});
    if (preventNotUseSkill_ && Method().BitCheck(cDamage.Effect(), status_bit::kNotUseSkill))
        clearBits(cDamage, {status_bit::kNotUseSkill});
}
