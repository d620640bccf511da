/*
 * Saves and restores the item catalogue as one text: each held item's name and its own save data,
 * joined by ";", then "/" and the unit ID counter. Restoring reads and checks the whole text first
 * and changes the catalogue only when all of it is valid.
 */
#include "economy/cls_mng_item.h"

#include "economy/item_codes.h"
#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "host/text/width.h"

#include <set>
#include <vector>

using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

std::string clsMngItem::GetSaveData() const {
    std::string text;
    Items.forEach([&](const clsItem& item) {
        // Items with zero storage are not written. Two held items give "A;a;B;b;", and the last
        // ";" is then dropped.
        if (item.ItemStorage() != 0) text += item.ItemName() + ";" + item.GetSaveData() + ";";
    });
    if (!text.empty()) text.pop_back();
    return text + "/" + host::runtime::CStr(UnitIDCounter);
}

void clsMngItem::SetSaveData(std::string_view text) {
    const auto parts = host::runtime::Split(text, "/");
    if (parts.size() != 2)
        throw RuntimeError(ErrorNumber::InvalidCall,
                           "item save \"" + std::string(text) + "\" is not units/counter");
    const auto list = host::runtime::Split(parts[0], ";");
    // Names and unit lists alternate, so an odd count means the last name has no units.
    if (list.size() % 2 != 0)
        throw RuntimeError(ErrorNumber::InvalidCall, "item save: " + list.back() + " has no units");

    // Read and check everything before anything changes.
    struct Held {
        clsItem* item;
        std::string units;
    };
    std::vector<Held> staged;
    std::set<std::int32_t> ids;
    std::set<const clsItem*> kinds;
    // Checks that each name is in the catalogue and is not repeated, and that no unit ID appears
    // twice across the whole save, not only within one item.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const std::string name = host::text::toWide(list[i]);
        clsItem* item = Items.find(name);
        if (!item)
            throw RuntimeError(ErrorNumber::InvalidCall,
                               "saved item \"" + name + "\" is not in the catalogue");
        if (!kinds.insert(item).second)
            throw RuntimeError(ErrorNumber::DuplicateKey, "item save names " + name + " twice");
        for (const auto& [id, damage] : clsItem::parseUnits(list[i + 1]))
            if (!ids.insert(id).second)
                throw RuntimeError(ErrorNumber::DuplicateKey,
                                   "item save: unit " + std::to_string(id) + " twice");
        staged.push_back({item, list[i + 1]});
    }
    const std::int32_t counter = host::runtime::CLng(parts[1]);
    // The counter must lie between 0 and item_rule::kUnitIdWrapAbove inclusive.
    if (counter < 0 || counter > item_rule::kUnitIdWrapAbove)
        throw RuntimeError(ErrorNumber::InvalidCall, "item save: counter " + parts[1] + " is outside 0 to " +
                                                         std::to_string(item_rule::kUnitIdWrapAbove));

    // Reached only after every check has passed, so a rejected save leaves the current items and
    // counter unchanged.
    ClearAllItems();
    for (const Held& held : staged)
        held.item->SetSaveData(held.units);
    UnitIDCounter = counter;
}
