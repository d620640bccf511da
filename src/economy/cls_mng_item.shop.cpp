/*
 * Builds the item shop's grid rows and prices and carries out sales of held items, either by count
 * or by individual unit ID. Shop rows come from ShopItems, filtered by a sponsor flag. Hold and
 * sell rows come from Items that have stock above zero. SetItemSellAsID checks every ID before it
 * deletes any, so a rejected list leaves the item unchanged.
 */
#include "economy/cls_mng_item.h"

#include "economy/item_codes.h"
#include "economy/item_words.h"
#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"
#include "platform/rules/cls_method.h"

#include <set>
#include <vector>

using host::runtime::CStr;

std::int32_t clsMngItem::GetShopItemPrice(const std::string& ItemName) const {
    return ShopItems.item(ItemName).Price();
}

std::int32_t clsMngItem::GetSellItemPrice(const std::string& ItemName) const {
    return Items.item(ItemName).Price();
}

clsMngItem::Rows clsMngItem::GetItemShopData(std::int32_t SponsorFLG) const {
    Rows rows;
    for (const clsItemShop& shop : ShopItems) {
        // Only shops whose ID passes Method().BitCheck against SponsorFLG get a row.
        if (!Method().BitCheck(SponsorFLG, shop.ID())) continue;
        // The fourth column is how many more the school can hold: kHoldCap minus what is already
        // stored.
        const long room = item_rule::kHoldCap - ItemStorage(shop.ItemName());
        addRow(rows, {"0", shop.ItemName(), CStr(shop.Price()), CStr(static_cast<std::int32_t>(room))});
    }
    return rows;
}

clsMngItem::Rows clsMngItem::GetHoldItemData() const {
    Rows rows;
    // Only items with stock above zero appear. Unlike the sell rows, the first column here is the
    // item type's name rather than "0".
    for (const clsItem& item : Items)
        if (item.ItemStorage() > 0)
            addRow(rows, {itemTypeName(item.ItemType()), item.ItemName(), CStr(item.Price()),
                          CStr(item.ItemStorage())});
    return rows;
}

clsMngItem::Rows clsMngItem::GetItemSellData() const {
    Rows rows;
    for (const clsItem& item : Items)
        if (item.ItemStorage() > 0)
            addRow(rows, {"0", item.ItemName(), CStr(item.Price()), CStr(item.ItemStorage())});
    return rows;
}

std::int32_t clsMngItem::sellByCount(const std::string& ItemName, std::int16_t& count) {
    clsItem& item = Items.item(ItemName);
    // The result is computed from count as it stands after DeleteItem. A count below 1 gives 0.
    // Otherwise Price x count is taken in 64 bits and saturated to 32, e.g. 30000 x 100 =
    // 3,000,000.
    item.DeleteItem(count);
    return count < 1 ? 0 : host::runtime::saturate32(std::int64_t{item.Price()} * count);
}

std::int32_t clsMngItem::GetItemSellPriceAsID(const std::string& ItemName, const UnitIds& IDs) const {
    const clsItem& item = Items.item(ItemName);
    // Each unit's own price is summed in 64 bits, so a long ID list cannot overflow before the
    // final saturate32.
    std::int64_t total = 0;
    for (const std::string& id : IDs)
        total += item.GetItemPriceAsID(host::runtime::CLng(id));
    return host::runtime::saturate32(total);
}

void clsMngItem::SetItemSellAsID(const std::string& ItemName, const UnitIds& IDs) {
    clsItem& item = Items.item(ItemName);
    // Two passes: every ID is validated first, and deletion happens only afterwards.
    std::vector<std::int32_t> sold;
    std::set<std::int32_t> seen;
    for (const std::string& text : IDs) {
        const std::int32_t id = host::runtime::CLng(text);
        // An ID that is not held, or that is named a second time (the set insert fails), throws
        // before any unit has been deleted.
        if (!item.holdsUnit(id) || !seen.insert(id).second)
            throw host::runtime::RuntimeError(
                host::runtime::ErrorNumber::InvalidCall,
                std::string(ItemName).append(": unit ").append(text).append(" is not held"));
        sold.push_back(id);
    }
    // This point is reached only when every ID passed, so either all the listed units go or none
    // do.
    for (std::int32_t id : sold)
        item.DeleteItemID(id);
}
