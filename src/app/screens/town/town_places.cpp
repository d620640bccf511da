/*
 * Holds the fixed table of the six town places and finds the current one from the status facade's
 * menu key. Each row names a place's picture, the list it shows, its mark handler, its button
 * handlers and its dialog message type.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/status_facade.h"

#include <array>

namespace {

namespace captions = town_captions;

} // namespace

// The six places; the permit office asks a plain question.
const TownPlace* TownScreen::placeOf(MenuKey key) {
    using T = TownScreen;
    // The table is a function-local static, built on the first call. Each place's picture shares
    // the menu key's name. A nullptr button means press does nothing for it. Processing fills the
    // full recipe list while its button offers the held-materials list, and the item shop uses
    // kShopGoods for both.
    static const std::array<TownPlace, 6> places = {{
        {menu_key::kItemShop, menu_key::kItemShop.name(), false, mode_word::kShopGoods, mode_word::kShopGoods,
         true, &T::markShopItem, &T::askBuyItem, &T::askSellItem, &T::switchShopList,
         message_type::kItemShop},
        {menu_key::kPermitOffice, menu_key::kPermitOffice.name(), false, "", captions::kApply, false,
         &T::markBuilding, nullptr, nullptr, &T::askPermit, message_type::kPermitOffice},
        {menu_key::kTicketExchange, menu_key::kTicketExchange.name(), false, "", captions::kExchangeTickets,
         false, &T::markTicket, nullptr, nullptr, &T::askTickets, message_type::kTickets},
        {menu_key::kPointExchange, menu_key::kPointExchange.name(), false, "", captions::kExchangePoints,
         false, &T::markExchangeLine, nullptr, nullptr, &T::askPointExchange, message_type::kPointExchange},
        {menu_key::kProcessing, menu_key::kProcessing.name(), false, mode_word::kAllRecipes,
         mode_word::kRecipesFromHeld, true, &T::markRecipe, &T::askProcessing, nullptr, &T::switchRecipes,
         message_type::kProcessing},
        {menu_key::kStocks, menu_key::kStocks.name(), true, "", "", false, &T::markCompany, &T::askBuyShares,
         &T::askSellShares, nullptr, message_type::kShares},
    }};
    // A linear search that returns the first row whose key matches, or nullptr when none does.
    for (const TownPlace& place : places)
        if (place.key == key) return &place;
    return nullptr;
}

// The current place follows the menu stored in the status facade, so SetMenu must come before
// anything that reads it.
const TownPlace* TownScreen::currentPlace() const {
    return placeOf(context_.status.GetMenu());
}
