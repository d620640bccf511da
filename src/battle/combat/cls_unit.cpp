/*
 * Wraps a shared clsBaseUnit core with per-battle state: current physical strength, energy and a
 * speed counter. The core's notification, exception-skill, recovery and attack-effect events are
 * forwarded through subscriptions that are dropped and remade whenever the core is replaced.
 * CounterAdd is the per-tick step: it charges Count and Energy by the status multipliers, lets a
 * computer-controlled unit choose a skill once per charge, and raises AttackEvent when Count
 * passes full. PreAttack spends the skill's energy before the core's own PreAttack, and Attack
 * scales the core's damage by a random rate.
 */
#include "battle/combat/cls_unit.h"

#include "battle/battle_codes.h"
#include "host/runtime/saturate.h"
#include "platform/rules/mdl_zrd_func.h"

using host::runtime::Fix;
using host::runtime::saturate16;

namespace {

// Drops the fraction with Fix and holds the result in the 16-bit range with saturate16.
std::int16_t truncated(double value) {
    return saturate16(Fix(value));
}

} // namespace

// The status subscriptions are made once because cUnitStatus lives exactly as long as this unit;
// only the core's subscriptions are rebound later.
clsUnit::clsUnit() : cBaseUnit(std::make_shared<clsBaseUnit>()) {
    cUnitStatus.ReportEffect.subscribe([this](std::string& text) { ReportUnitMessage(text); });
    cUnitStatus.AfterAttack.subscribe([this](std::string& skill) { onDelayedAction(skill); });
    bindCore();
}

// The core is shared and may outlive this unit, so its handlers are removed before they could call
// into a destroyed object.
clsUnit::~clsUnit() {
    unbindCore();
}

void clsUnit::bindCore() {
    // unbindCore unsubscribes by index 0 to 3, so these tokens must stay in exactly this order of
    // events.
    coreTokens_ = {
        cBaseUnit->Notification.subscribe([this](std::string& message) { Notification.raise(message); }),
        cBaseUnit->ExceptionSkill.subscribe(
            [this](std::shared_ptr<clsUnitWait>& wait) { cUnitStatus.SetUnitWait(wait); }),
        cBaseUnit->Recover.subscribe(
            [this](std::int16_t& amount, std::int32_t& effect) { onRecover(amount, effect); }),
        cBaseUnit->AttackEffect.subscribe(
            [this](std::string& skill, std::string& effect) { AttackEffect.raise(skill, effect); }),
    };
}

void clsUnit::unbindCore() {
    cBaseUnit->Notification.unsubscribe(coreTokens_[0]);
    cBaseUnit->ExceptionSkill.unsubscribe(coreTokens_[1]);
    cBaseUnit->Recover.unsubscribe(coreTokens_[2]);
    cBaseUnit->AttackEffect.unsubscribe(coreTokens_[3]);
}

void clsUnit::setUnit(std::shared_ptr<clsBaseUnit> core, std::int32_t control) {
    // The old core is unbound before it is replaced; otherwise its events would still reach this
    // unit.
    unbindCore();
    cBaseUnit = std::move(core);
    bindCore();
    UnitName = cBaseUnit->GetUnitName();
    Physical = cBaseUnit->GetPhysical();
    // A newly set core starts at its full physical strength, with no energy and no charge.
    Energy = 0;
    Count = 0;
    UnitControl = control;
}

void clsUnit::SetMonsterUnit(std::shared_ptr<clsBaseUnit> pMonster, std::int32_t pUnitControl) {
    setUnit(std::move(pMonster), pUnitControl);
}

void clsUnit::SetHumanUnit(std::shared_ptr<clsBaseUnit> pHuman, std::int32_t pBattleControl) {
    setUnit(std::move(pHuman), pBattleControl);
}

void clsUnit::UnitInit(std::int16_t PhysicalRecover) {
    cUnitStatus.ClearUnitWait();
    Energy = 0;
    Count = 0;
    GiveUp = false;
    AttackFLG = false;
    ThinkDone = false;
    const std::int16_t maximum = cBaseUnit->GetPhysical();
    // Recovery is a percentage of the core's maximum: with a maximum of 200 and PhysicalRecover
    // 25, 50 is added and the total is then capped at 200.
    std::int16_t recovered = saturate16(static_cast<double>(maximum) / 100 * PhysicalRecover);
    // The sum is formed in 64 bits so that it is saturated rather than overflowing before the cap.
    Physical = saturate16(std::int64_t{Physical} + recovered);
    if (Physical > maximum) Physical = maximum;
    cUnitStatus.InitEffect();
}

void clsUnit::CounterAdd() {
    // The status sees the whole-number charge from before this tick's increase, and the core
    // receives the current physical strength.
    cUnitStatus.Count(truncated(Count));
    cBaseUnit->LetPhysical(Physical);
    // A confused unit gains no charge or energy this tick and cannot think or attack.
    if (cUnitStatus.GetStatusConfusion()) return;

    Count += cUnitStatus.GetStatusEffect(status_multiplier::kSpeed) * cBaseUnit->GetSpeed();
    Energy += cUnitStatus.GetStatusEffect(status_multiplier::kEnergy) * cBaseUnit->GetEnergy();

    // A computer-controlled unit decides once, when Count first reaches kThink. ThinkDone blocks
    // any repeat until Count wraps past kFull. ComSetSkill is raised only for a nonempty name, and
    // only when the unit is not barred from skills.
    if (Count >= charge::kThink && UnitControl == unit_control::kComputer && !ThinkDone) {
        std::string name;
        if (!cUnitStatus.GetStatusNotUseSkill() && cBaseUnit->GetComSkill(truncated(Energy), name) &&
            !name.empty())
            ComSetSkill.raise(name);
        ThinkDone = true;
    }
    // The cap is applied after the think step, so GetComSkill may see energy above kEnergyCap on
    // the tick it runs.
    if (Energy > charge::kEnergyCap) Energy = charge::kEnergyCap;
    if (Count > charge::kFull) {
        // Subtracting kFull, instead of zeroing, carries the excess into the next charge. A unit
        // at 0 physical still wraps but raises no attack.
        Count -= charge::kFull;
        if (Physical > 0) AttackEvent.raise();
        ThinkDone = false;
    }
}

std::int16_t clsUnit::GetNowPerMaxPhysical() const {
    // The result is a truncated percentage, e.g. 37 of 120 gives 30.83 and returns 30. The zero
    // guards keep the division from running on a zero maximum.
    if (Physical == 0 || cBaseUnit->GetPhysical() == 0) return 0;
    return truncated(static_cast<double>(Physical) / cBaseUnit->GetPhysical() * 100);
}

bool clsUnit::GetUseSkill(const std::string& Skill) const {
    if (cUnitStatus.GetStatusNotUseSkill()) return false;
    std::int16_t cost = 0;
    // Usability is judged against the whole-number energy; the cost is not needed here and is
    // dropped.
    return cBaseUnit->GetUseSkill(Skill, truncated(Energy), cost);
}

bool clsUnit::PreAttack(clsUseSkill& cUseSkill, clsDamage& cDamage) {
    // A confused unit returns at once, before the wait is cleared or AttackFLG is reset.
    if (cUnitStatus.GetStatusConfusion()) return false;
    cUnitStatus.ClearUnitWait();
    AttackFLG = false;
    std::int16_t cost = 0;
    bool usable = cBaseUnit->GetUseSkill(cUseSkill.UseSkill(), truncated(Energy), cost);
    // Energy is spent only when the skill is usable and the unit is not barred from skills;
    // otherwise the skill name is emptied before the core's PreAttack.
    if (!cUnitStatus.GetStatusNotUseSkill() && usable)
        Energy -= cost;
    else
        cUseSkill.UseSkill("");
    return cBaseUnit->PreAttack(cUseSkill.UseSkill(), cDamage);
}

bool clsUnit::Attack(const std::string& SkillName, std::string_view DefenseType, clsDamage& cDamage) {
    bool hit = cBaseUnit->Attack(SkillName, DefenseType, cDamage);
    // The core's damage is multiplied by mdlZRDFunc::RandomRate(80, 120), and the product is held
    // in the 16-bit range.
    double rate = mdlZRDFunc::RandomRate(80, 120);
    cDamage.Physical(saturate16(cDamage.Physical() * rate));
    return hit;
}

void clsUnit::ReportUnitMessage(const std::string& text) {
    std::string message = UnitName + "は" + text;
    Notification.raise(message);
}

void clsUnit::HealPhysical(std::int16_t amount) {
    Physical = saturate16(std::int64_t{Physical} + amount);
    // Healing never raises physical strength above the core's maximum.
    if (Physical > cBaseUnit->GetPhysical()) Physical = cBaseUnit->GetPhysical();
}

std::int16_t clsUnit::GetEffectDuration(std::int16_t kind) const {
    const std::int64_t understanding = cBaseUnit->GetUnderstanding();
    std::int16_t ticks = 0;
    // Own effects draw between 1 and understanding + 10 ticks, and received effects between 1 and
    // 40 − understanding, so a higher understanding lengthens the first and shortens the second.
    // The duration is 10 × ticks + 75, e.g. 3 ticks give 105. Any other kind returns 0.
    if (kind == effect_duration::kOwn)
        ticks = mdlZRDFunc::RandomInt(1, saturate16(understanding + 10));
    else if (kind == effect_duration::kReceived)
        ticks = mdlZRDFunc::RandomInt(1, saturate16(40 - understanding));
    else
        return 0;
    return saturate16(10 * std::int64_t{ticks} + 75);
}

void clsUnit::onRecover(std::int16_t amount, std::int32_t effect) {
    // The heal and the effect are independent: either, both or neither may apply, and a
    // nonpositive amount sends no message.
    if (amount > 0) {
        ReportUnitMessage("体力が" + std::to_string(amount) + "回復した");
        HealPhysical(amount);
    }
    if (effect > 0) {
        std::int16_t duration = GetEffectDuration(effect_duration::kOwn);
        cUnitStatus.SufferEffect(effect, duration);
    }
}
