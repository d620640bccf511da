#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"
#include "state/checked_command.h"

#include <cstdint>
#include <memory>
#include <string>

class clsFixUnitData;
class clsLineData;
class clsUnitData;

// The battle units: saved units, formations, battle items, the units sent
// out on quests and the last battle's result.
// Saved units sit in slots 0..4 with their members on positions 1..5; a
// slot outside them stores nothing and reads empty. A student may join a
// unit when uninjured, strong enough and in no unit sent out.
class UnitFacade {
  public:
    virtual ~UnitFacade() = default;

    // The academy's battle unit: a quest fight is won when the winner bears it.
    static constexpr const char* AcademyUnitName = "ミルトナ騎士団";

    // Rows of the students who may join, for the column set "編成".
    virtual host::runtime::Collection<clsGetGridData>
    GetEnableUnitMember(std::int16_t NeedPhysical) const = 0;
    // True when at least five students may join.
    virtual bool CheckEnableUnitMember(std::int16_t NeedPhysical) const = 0;
    // The saved member at the position while that student may still join; else "".
    virtual std::string GetUnitLoadMember(std::int16_t LoadNumber, std::int16_t UnitNumber,
                                          std::int16_t NeedPhysical) const = 0;
    virtual std::string GetUnitLoadLineName(std::int16_t LoadNumber) const = 0;
    // True when the slot holds a formation name, that is a saved unit.
    virtual bool GetCheckLoadData(std::int16_t LoadNumber) const = 0;
    // The slot's formation, members' states and item; a slot outside 0..4
    // raises the subscript error.
    virtual std::string GetUnitLoadSaveTips(std::int16_t Number, std::int16_t NeedPhysical) const = 0;
    // The slot's formation and battle item ("" for none); refused, and not
    // saved, for a formation or item the catalogues lack.
    virtual CommandResult SetUnitLineName(std::int16_t SaveNumber, const std::string& LineName) = 0;
    virtual void SetUnitSave(std::int16_t SaveNumber, std::int16_t UnitNumber, const std::string& SName) = 0;
    virtual CommandResult SetUnitItem(std::int16_t SaveNumber, const std::string& ItemName) = 0;
    // Sends the unit out under its request name. A request that has a team
    // out already is refused with the reason; a request or formation the
    // catalogues lack or an item with no free piece raises an error. Either
    // way nothing changes.
    virtual CommandResult SetQuest(const clsUnitData& pQuestUnit) = 0;
    // The formation's five positions keyed "Number1".."Number5".
    virtual host::runtime::Collection<const clsLineData*>
    GetLineData(const std::string& pFormation) const = 0;
    // Rows of every formation, for the column set "陣形選択".
    virtual host::runtime::Collection<clsGetGridData> GetSelectLineData() const = 0;
    virtual std::string GetSelectLineDataTips(const std::string& pData) const = 0;
    virtual std::string GetUnitNumberTips(const std::string& pFormation, std::int16_t Number) const = 0;
    virtual std::string GetBattleSkillTips(const std::string& pData) const = 0;
    virtual std::string GetBattleItemDataTips(const std::string& pData) const = 0;
    // The slot's battle item while a piece of it is held; else "" (sold, used
    // up or broken since the unit was saved).
    virtual std::string GetUnitLoadItem(std::int16_t LoadNumber) const = 0;
    // The unit's statistics with the battle item's effects ("" for none).
    virtual std::shared_ptr<clsFixUnitData> GetUnitCalcData(const clsUnitData& pUnitData,
                                                            const std::string& pBattleItem) const = 0;
    // Rows of the held battle items that the units sent out do not all carry,
    // for the column set "戦闘アイテム".
    virtual host::runtime::Collection<clsGetGridData> GetBattleItemData() const = 0;
    // Whether a unit taking the request may carry a battle item: always
    // without a request; else only with an item still free and, for a
    // tournament, when the season's rule allows items at the school's rank.
    virtual bool CheckBattleItem(const std::string& QuestName) const = 0;
    // The last battle result: a winning unit's name, "draw" or a tournament place.
    virtual void SetWinnerUnit(const std::string& WinnerUnitName) = 0;
    virtual const std::string& winnerUnit() const = 0;
};
