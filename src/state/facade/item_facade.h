#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"
#include "state/checked_command.h"

#include <cstdint>
#include <string>

// The items: the town's shop, processing, tickets and permits, the
// consumables used on students and the items placed in buildings.
// Every command here runs checked (checkedCommand): one the purse does not
// cover, or that is refused midway, changes nothing and answers the reason;
// one that fails leaves the game as it was.
class ItemFacade {
  public:
    virtual ~ItemFacade() = default;

    // False for ""; otherwise True while at least one unit of the item is
    // held. A name the item store does not know raises the missing-key error.
    virtual bool CheckItem(const std::string& pData) = 0;
    // The tip of the hovered row at the open town place; "" elsewhere.
    virtual std::string GetShopTips(const std::string& pData) const = 0;
    // How many of the ticket permit the kingdom points buy without holding more than 100.
    virtual std::int16_t GetMaxTicket(const std::string& pPermitName) const = 0;
    virtual bool GetEnablePermit(const std::string& pData) const = 0;
    virtual bool GetEnableBuild(const std::string& pData) const = 0;
    // How many times the recipe can be processed with the money now.
    virtual std::int16_t GetMaxItemMixture(const std::string& pData) const = 0;
    // How many of the shop item the money now buys.
    virtual std::int32_t GetMaxItem(const std::string& pData) const = 0;
    // Uses one held unit of the consumable on the student; nothing when none
    // is held. A name not on the roster raises an error and takes no unit.
    virtual void SetUseConsumeItem(const std::string& pTargetStudent, const std::string& UseItem) = 0;
    // Orders the building at the sponsors' discount; refused when the order
    // is not open now (work going on, the money short).
    virtual CommandResult SetBuild(const std::string& pData) = 0;
    // Processes the recipe Number times for its fee; answers the products held.
    virtual CommandResult SetProcessItem(const std::string& pRecipe, std::int16_t Number) = 0;
    // Exchanges the permit for its money and kingdom points; a ticket permit
    // adds Count tickets. Refused when nothing can be exchanged.
    virtual CommandResult SetPermitChange(const std::string& pData, std::int16_t Count) = 0;
    // Excute "購入" buys Count units and answers the room left under the cap;
    // anything else sells up to Count units, paying for those removed, and
    // answers the units still held; refused when none is held to sell.
    virtual CommandResult SetItemChange(const std::string& pShopItem, const std::string& Excute,
                                        std::int16_t Count) = 0;
    // Sells the units of the IDs at their worn prices; answers the units
    // still held; refused for no IDs.
    virtual CommandResult SetItemSellAsID(const std::string& pShopItem,
                                          const host::runtime::Collection<std::string>& clUnitID) = 0;
    // Whether the building holds items and a held item fits it.
    virtual bool CheckConstructItem(const std::string& pBuildingName) const = 0;
    // "0", name, influence word of each held item that fits the building.
    virtual host::runtime::Collection<clsGetGridData>
    GetConstructItemData(const std::string& pData) const = 0;
    virtual bool GetIsItemMaterial(const std::string& pData) const = 0;
    // "0", price after wear, unit ID of each held unit of the item.
    virtual host::runtime::Collection<clsGetGridData> GetItemStorageData(const std::string& pData) const = 0;
    virtual host::runtime::Collection<clsGetGridData> GetItemConsumeData() const = 0;
    virtual bool GetIsConsumeItem() const = 0;
    virtual std::string GetConsumeItemTips(const std::string& pData) const = 0;
    // Draws a prize for each of Count tickets (at most those held); answers
    // the tickets still held; refused when none is held.
    virtual CommandResult SetDrawTicket(const std::string& pTicket, std::int16_t Count) = 0;
    // Places a held item that fits the building; refused for any other.
    virtual CommandResult SetConstructItem(const std::string& Build, const std::string& ConstructItem) = 0;
    virtual void SetRemoveConstructItem(const std::string& pBuildingName) = 0;
};
