/*
 * Connects the shop, processing, permit, building, item-sale, ticket and construct-item commands
 * to the item, system, company and student managers, and picks each shop tooltip by the current
 * menu. Each command that changes state first works out its money or point terms, then passes them
 * to checkedCommand together with a lambda. The lambda does the work and returns a CommandResult
 * that is either done or refused with a message. The price of a count is worked out in 64 bits and
 * then saturated to 32 bits. The query methods forward to a manager, often adding the company
 * discount or the current money.
 */
#include "state/cls_data.h"

#include "state/known_names.h"
#include "state/menu_keys.h"
#include "state/owned_managers.h"

#include "economy/item_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "host/runtime/strings.h"

#include <algorithm>

namespace {

using host::runtime::CStr;
using host::runtime::saturate32;

// The refusal messages: a build that cannot be ordered now, a permit that cannot be exchanged now,
// and a sale with nothing to sell.
constexpr const char* kNotOrderable = "今は申請できません";
constexpr const char* kNotExchangeable = "今は交換できません";
constexpr const char* kNothingToSell = "売却できるアイテムはありません";

// Matches a name ending in the ticket suffix through a leading-wildcard Like pattern. It decides
// whether a point-exchange entry shows item tips or permit tips, and whether an exchanged permit
// is added to item storage.
bool isTicket(const std::string& name) {
    return host::runtime::Like(name, "*チケット");
}

// The price of count units, held to the money's range; a count below 0 is none.
std::int32_t priceOf(std::int32_t unitPrice, std::int16_t count) {
    // Multiplying in int64 keeps, for example, 1,500,000,000 × 2 = 3,000,000,000 from overflowing
    // before saturate32 clamps it; a count of -5 is clamped to 0, so the price is 0.
    return saturate32(std::int64_t{unitPrice} * std::max<std::int16_t>(count, 0));
}

} // namespace

// Asks the manager that owns the current menu's entries; a point-exchange entry goes to item tips
// or permit tips depending on its name. Item-shop tips get a held-count line appended, and any
// other menu gives an empty string.
std::string clsData::GetShopTips(const std::string& pData) const {
    const MenuKey menu = cMenu->GetMenu();
    if (menu == menu_key::kProcessing) return cMngItem->GetProcessItemTips(pData);
    if (menu == menu_key::kStocks) return cMngCompany->GetCompanyTooltip(pData);
    if (menu == menu_key::kTicketExchange) return cMngItem->GetItemTips(pData);
    if (menu == menu_key::kPointExchange)
        return isTicket(pData) ? cMngItem->GetItemTips(pData) : cSystem->GetPermitTips(pData);
    if (menu == menu_key::kPermitOffice) return cSystem->GetBuildTips(pData);
    if (menu == menu_key::kItemShop)
        return cMngItem->GetItemTips(pData) + "\r\n所持数=" + CStr(cMngItem->ItemStorage(pData));
    return "";
}

void clsData::SetUseConsumeItem(const std::string& pTargetStudent, const std::string& UseItem) {
    clsStudent* student = nullptr;
    // A missing student throws InvalidCall before checkedCommand is reached, so nothing runs for
    // an unknown name.
    if (!cMngStudent->GetStudent(pTargetStudent, student))
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall,
                                          "「" + pTargetStudent + "」という生徒はいないので" + UseItem +
                                              "を使えません");
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        // If the name is not a consumable item, nothing is used, yet the command still reports
        // done.
        if (const auto item = cMngItem->GetConsumeItem(UseItem))
            cMngStudent->UseConsumeItem(pTargetStudent, *item);
        return CommandResult::done();
    }));
}

CommandResult clsData::SetProcessItem(const std::string& pRecipe, std::int16_t Number) {
    // The charge uses the same clamp as the lambda's count, so a negative Number is charged 0 and
    // processes 0; the manager's return value goes into the result.
    return checkedCommand({.money = priceOf(cMngItem->GetProcessPrice(pRecipe), Number)}, [&] {
        std::int16_t count = std::max<std::int16_t>(Number, 0);
        return CommandResult::done(cMngItem->SetProcessItem(pRecipe, count));
    });
}

CommandResult clsData::SetBuild(const std::string& pData) {
    // One discount value serves the price, the enable check and the construction order, so all
    // three see the same discount.
    const std::int16_t discount = cMngCompany->GetConstDiscount();
    const CommandTerms terms{
        .money = cSystem->GetBuildPrice(pData, discount), .managerPays = true, .coinSound = false};
    return checkedCommand(terms, [&] {
        // The enable check runs inside the command, so a build that cannot be ordered comes back
        // as a kNotOrderable refusal.
        if (!cSystem->GetEnableBuild(pData, discount)) return CommandResult::refused(kNotOrderable);
        cSystem->SetConstructBuild(pData, discount);
        return CommandResult::done();
    });
}

CommandResult clsData::SetPermitChange(const std::string& pData, std::int16_t Count) {
    const std::int16_t discount = cMngCompany->GetConstDiscount();
    // The money and the points both go into the terms; the points come from the permit and the
    // requested Count.
    const CommandTerms terms{.money = cSystem->GetPermitPrice(pData, discount),
                             .points = cSystem->GetPermitPoints(pData, Count),
                             .managerPays = true};
    return checkedCommand(terms, [&] {
        // The count that SetPermitChange has seen is the one added to storage; only ticket permits
        // go into item storage.
        std::int16_t count = Count;
        if (!cSystem->SetPermitChange(pData, count, discount))
            return CommandResult::refused(kNotExchangeable);
        if (isTicket(pData)) cMngItem->ItemAdd(pData, count);
        return CommandResult::done();
    });
}

CommandResult clsData::SetItemChange(const std::string& pShopItem, const std::string& Excute,
                                     std::int16_t Count) {
    // Buying charges unit price × Count, with a negative count charged as 0. The result is the
    // room left under item_rule::kHoldCap after the add.
    if (Excute == mode_word::kBuy) {
        const std::int32_t price = priceOf(cMngItem->GetShopItemPrice(pShopItem), Count);
        return checkedCommand({.money = price}, [&] {
            cMngItem->ItemAdd(pShopItem, Count);
            return CommandResult::done(
                static_cast<std::int16_t>(item_rule::kHoldCap - cMngItem->ItemStorage(pShopItem)));
        });
    }
    return checkedCommand({}, [&] {
        // sellByCount is given the count, and its return value is added to the money before the
        // refusal check. If sold ends up below 1, the command is refused, and the result otherwise
        // carries the new stock.
        std::int16_t sold = Count;
        cSystem->AddMoney(cMngItem->sellByCount(pShopItem, sold));
        if (sold < 1) return CommandResult::refused(kNothingToSell);
        return CommandResult::done(cMngItem->ItemStorage(pShopItem));
    });
}

CommandResult clsData::SetItemSellAsID(const std::string& pShopItem,
                                       const host::runtime::Collection<std::string>& clUnitID) {
    return checkedCommand({}, [&] {
        // An empty ID list is refused before any money is added.
        if (clUnitID.empty()) return CommandResult::refused(kNothingToSell);
        // The price is read for the IDs before the sale call is made for the same IDs.
        cSystem->AddMoney(cMngItem->GetItemSellPriceAsID(pShopItem, clUnitID));
        cMngItem->SetItemSellAsID(pShopItem, clUnitID);
        return CommandResult::done(cMngItem->ItemStorage(pShopItem));
    });
}

bool clsData::CheckConstructItem(const std::string& pBuildingName) const {
    // The building must accept items, and the item manager must then agree for that building's
    // target.
    if (!cSystem->CheckConstructItem(pBuildingName)) return false;
    return cMngItem->CheckConstructItem(cSystem->GetConstructItemTarget(pBuildingName));
}

std::int16_t clsData::GetMaxTicket(const std::string& pPermitName) const {
    // Passes the number of that permit already held, for the system's cap.
    return cSystem->GetMaxTicket(pPermitName, cMngItem->ItemStorage(pPermitName));
}

bool clsData::GetEnablePermit(const std::string& pData) const {
    return cSystem->GetEnablePermit(pData, cMngCompany->GetConstDiscount());
}

bool clsData::GetEnableBuild(const std::string& pData) const {
    return cSystem->GetEnableBuild(pData, cMngCompany->GetConstDiscount());
}

std::int16_t clsData::GetMaxItemMixture(const std::string& pData) const {
    // The current money limits how many can be processed.
    return cMngItem->MaxItemMixture(pData, cSystem->GetMoney());
}

std::int32_t clsData::GetMaxItem(const std::string& pData) const {
    // The current money limits how many can be bought.
    return cMngItem->MaxItem(pData, cSystem->GetMoney());
}

host::runtime::Collection<clsGetGridData> clsData::GetConstructItemData(const std::string& pData) const {
    return cMngItem->GetConstructItem(cSystem->GetConstructItemTarget(pData));
}

bool clsData::GetIsItemMaterial(const std::string& pData) const {
    return cMngItem->GetIsItemMaterial(pData);
}

host::runtime::Collection<clsGetGridData> clsData::GetItemStorageData(const std::string& pData) const {
    return cMngItem->GetItemStorageData(pData);
}

host::runtime::Collection<clsGetGridData> clsData::GetItemConsumeData() const {
    return cMngItem->GetConsumeItemData();
}

bool clsData::GetIsConsumeItem() const {
    return cMngItem->GetIsConsumeItem();
}

std::string clsData::GetConsumeItemTips(const std::string& pData) const {
    return cMngItem->GetConsumeItemTips(pData);
}

CommandResult clsData::SetDrawTicket(const std::string& pTicket, std::int16_t Count) {
    // The coin sound is switched off; DrawTicket returns the tickets left, and a count below 1
    // afterwards means none were held.
    return checkedCommand({.coinSound = false}, [&] {
        std::int16_t count = Count;
        const std::int16_t left = cMngItem->DrawTicket(pTicket, count);
        if (count < 1) return CommandResult::refused(pTicket + "を持っていません");
        return CommandResult::done(left);
    });
}

// Only a held item that fits the building, as the placing dialog lists them:
// the day after, the building's effect looks its item up.
CommandResult clsData::SetConstructItem(const std::string& Build, const std::string& ConstructItem) {
    return checkedCommand(kNoCharge, [&] {
        // Refused unless the building accepts items and the name is in the list
        // GetConstructItemData gives for that building.
        if (!cSystem->CheckConstructItem(Build) ||
            !known_name::listed(GetConstructItemData(Build), ConstructItem))
            return CommandResult::refused("「" + ConstructItem + "」は" + Build + "に設置できません");
        cSystem->SetConstructItem(Build, ConstructItem);
        return CommandResult::done();
    });
}

void clsData::SetRemoveConstructItem(const std::string& pBuildingName) {
    // Removing uses the no-charge terms, and its result is discarded.
    static_cast<void>(checkedCommand(kNoCharge, [&] {
        cSystem->SetRemoveConstructItem(pBuildingName);
        return CommandResult::done();
    }));
}
