#include "state/cls_data.h"

#include "state/known_names.h"
#include "state/owned_managers.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"

// Only an item of which a piece is still free: one that every held piece of
// is carried by a unit sent out cannot go with another.
std::string clsData::GetUnitLoadItem(std::int16_t LoadNumber) const {
    std::string item = cMngStudent->UnitLoadItem(LoadNumber);
    if (item.empty()) return "";
    for (const clsGetGridData& row : GetBattleItemData())
        if (row.Data(1) == item) return item;
    return "";
}

std::shared_ptr<clsFixUnitData> clsData::GetUnitCalcData(const clsUnitData& pUnitData,
                                                         const std::string& pBattleItem) const {
    const host::runtime::Collection<const clsStudent*> clStudent = cMngStudent->GetUnitLineData(pUnitData);
    const clsBattleItem BattleItem = cMngItem->GetBattleItem(pBattleItem);
    return cLines->GetUnitLineCalc(pUnitData, clStudent, BattleItem);
}

host::runtime::Collection<clsGetGridData> clsData::GetBattleItemData() const {
    return cMngItem->GetBattleItemData(cMngStudent->GetQuestItem());
}

bool clsData::CheckBattleItem(const std::string& QuestName) const {
    if (QuestName.empty()) return true;
    if (!cMngItem->CheckBattleItem(cMngStudent->GetQuestItem())) return false;
    if (host::runtime::Like(QuestName, "*王国大会"))
        return cLines->CheckBattleItem(cSystem->GetMonth(), cSystem->GetRankAsNumber());
    return true;
}

host::runtime::Collection<clsGetGridData> clsData::GetEnableUnitMember(std::int16_t NeedPhysical) const {
    return cMngStudent->GetEnableUnitMember(NeedPhysical);
}

bool clsData::CheckEnableUnitMember(std::int16_t NeedPhysical) const {
    return cMngStudent->CheckEnableUnitMember(NeedPhysical);
}

std::string clsData::GetUnitLoadLineName(std::int16_t LoadNumber) const {
    return cMngStudent->UnitLoadLineName(LoadNumber);
}

bool clsData::GetCheckLoadData(std::int16_t LoadNumber) const {
    return cMngStudent->CheckLoadData(LoadNumber);
}

std::string clsData::GetUnitLoadSaveTips(std::int16_t Number, std::int16_t NeedPhysical) const {
    return cMngStudent->GetUnitLoadSaveTips(Number, NeedPhysical);
}

// A formation the catalogue lacks is not saved: a load would refuse it.
CommandResult clsData::SetUnitLineName(std::int16_t SaveNumber, const std::string& LineName) {
    return checkedCommand(kNoCharge, [&] {
        if (!LineName.empty() && !known_name::formation(*cLines, LineName))
            return CommandResult::refused(known_name::missing("陣形", LineName));
        cMngStudent->UnitSaveLineName(SaveNumber, LineName);
        return CommandResult::done();
    });
}

void clsData::SetUnitSave(std::int16_t SaveNumber, std::int16_t UnitNumber, const std::string& SName) {
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cMngStudent->UnitSave(SaveNumber, UnitNumber, SName);
        return CommandResult::done();
    }));
}

// An item the catalogue lacks is not saved: a load would refuse it.
CommandResult clsData::SetUnitItem(std::int16_t SaveNumber, const std::string& ItemName) {
    return checkedCommand(kNoCharge, [&] {
        if (!ItemName.empty() && !cMngItem->HasItem(ItemName))
            return CommandResult::refused(known_name::missing("アイテム", ItemName));
        cMngStudent->UnitSaveItem(SaveNumber, ItemName);
        return CommandResult::done();
    });
}

// A team goes out only on a request of the list (or today's tournament) in a
// formation of the catalogue, which the day's events look up, and with a
// battle item only while a held piece of it is free; a request that has a
// team out already is refused.
CommandResult clsData::SetQuest(const clsUnitData& pQuestUnit) {
    return checkedCommand(kNoCharge, [&] {
        const std::string& quest = pQuestUnit.QuestName();
        const std::string& formation = pQuestUnit.LineName();
        const std::string& item = pQuestUnit.ItemName();
        if (cMngStudent->GetQuestData().contains(quest))
            return CommandResult::refused("「" + quest + "」にはもうチームが出ています");
        std::string fault;
        if (!known_name::quest(*cSystem, *cLines, quest))
            fault = "no such request";
        else if (!formation.empty() && !known_name::formation(*cLines, formation))
            fault = "no formation " + formation;
        else if (!item.empty() && !known_name::listed(GetBattleItemData(), item))
            fault = "no free piece of " + item;
        if (!fault.empty())
            throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                              fault + " for " + quest);
        cMngStudent->SetQuest(pQuestUnit);
        return CommandResult::done();
    });
}

host::runtime::Collection<const clsLineData*> clsData::GetLineData(const std::string& pFormation) const {
    return cLines->GetLineData(pFormation);
}

host::runtime::Collection<clsGetGridData> clsData::GetSelectLineData() const {
    return cLines->GetSelectLineData();
}

std::string clsData::GetSelectLineDataTips(const std::string& pData) const {
    return cLines->GetSelectLineTips(pData);
}

std::string clsData::GetUnitNumberTips(const std::string& pFormation, std::int16_t Number) const {
    return cLines->GetUnitNumberTips(pFormation, Number);
}

std::string clsData::GetBattleSkillTips(const std::string& pData) const {
    return cMngStudent->GetBattleSkillTips(pData);
}

std::string clsData::GetBattleItemDataTips(const std::string& pData) const {
    return cMngItem->GetBattleItemDataTips(pData);
}

std::string clsData::GetUnitLoadMember(std::int16_t LoadNumber, std::int16_t UnitNumber,
                                       std::int16_t NeedPhysical) const {
    return cMngStudent->UnitLoadMember(LoadNumber, UnitNumber, NeedPhysical);
}
