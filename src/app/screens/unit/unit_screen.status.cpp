/*
 * Writes the unit screen's message box. ShowUnitStatus counts the filled slots and lets command 1
 * act only when every slot is filled. With at least one member it lists the facade's computed
 * values for the formed unit and chosen item, then each special effect that is on.
 * ShowUnitMemberTips describes one slot, or a student in no slot.
 */
#include "app/screens/unit/unit_screen.h"

#include "app/screens/unit/unit_captions.h"

#include "state/facade/unit_facade.h"

#include "host/runtime/convert.h"

namespace {

constexpr const char* kCRLF = "\r\n";

} // namespace

void UnitScreen::ShowUnitStatus() {
    clsUnitData unit = formedUnit();
    int filled = 0;
    for (int k = 0; k < kSlots; ++k)
        if (!GLUnitData(k).Text().empty()) ++filled;
    // A single empty slot leaves command 1 disabled.
    GLUnitCommand(1).Enable(filled == kSlots);
    // With no member the facade is not asked for values, and the box only prompts for members.
    if (filled == 0) {
        GMSGUnit.Text(std::string(unit_captions::kChooseMembers));
        return;
    }
    using host::runtime::CStr;
    const auto values = context_.units.GetUnitCalcData(unit, GLUnitItemData.Text());
    std::string text = unit.LineName() + "のステータス";
    text += kCRLF + std::string("体力:") + CStr(values->Physical());
    text += kCRLF + std::string("攻撃力:") + CStr(values->Offensive());
    text += kCRLF + std::string("防御力:") + CStr(values->Defense());
    text += kCRLF + std::string("速度:") + CStr(values->Speed());
    text += kCRLF + std::string("気力:") + CStr(values->Energy());
    text += kCRLF + std::string("陣形理解度:") + CStr(values->Understanding());
    // Only the flags that are true are added, one line each, in this order after the six values.
    const std::pair<bool, const char*> flags[] = {
        {values->GetPreventAnger(), "怒り耐性"},
        {values->GetPreventConfuse(), "混乱耐性"},
        {values->GetPreventNotUseSkill(), "使用スキル禁止耐性"},
        {values->GetVisibleAll(), "全ての相手ステータス可視化"},
        {values->GetVisibleParam(), "相手の体力、気力可視化"},
    };
    for (const auto& [held, name] : flags)
        if (held) text += kCRLF + std::string(name);
    GMSGUnit.Text(text);
}

void UnitScreen::ShowUnitMemberTips(std::int16_t slot, const std::string& name) {
    // A negative slot stands for a student who is in no slot; the skill tips still follow.
    if (slot < 0) {
        GMSGUnit.Text(name + "はメンバーに選択されていません" + kCRLF +
                      context_.units.GetBattleSkillTips(name));
        return;
    }
    const std::string line = GLUnitLineData.Text();
    // Slots count from 0 but are shown from 1, so slot 0 appears as "1番".
    const std::int16_t position = static_cast<std::int16_t>(slot + 1);
    std::string text = line + "の" + host::runtime::CStr(position) + "番" + kCRLF;
    if (name.empty())
        text += "誰もメンバーに選択されていません";
    else
        text += name + "が選択されています" + kCRLF + context_.units.GetBattleSkillTips(name);
    text += kCRLF + context_.units.GetUnitNumberTips(line, position);
    GMSGUnit.Text(text);
}
