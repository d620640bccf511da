#pragma once

#include "state/menu_keys.h"

#include <cstdint>
#include <string>
#include <string_view>

class TownScreen;

// One place of the town: its name (the facade's menu key) and picture, its
// list, what its action buttons do and the message type of its dialogs.
struct TownPlace {
    MenuKey key;
    std::string_view picture;
    // The list is the share market, or the facade's rows for the place under
    // GLMultipurpose's caption listCaption.
    bool shareMarket;
    std::string_view listCaption;
    // GLMultipurpose once the list shows: its caption (the list its next
    // click shows, or the place's own action), shown at once or only for a
    // marked row.
    std::string_view actionCaption;
    bool actionShown;
    // A list row marked or unmarked: the buttons it allows and the values
    // kept for their dialogs.
    void (TownScreen::*rowMarked)(std::int16_t row, bool marked, const std::string& name);
    // GLBuy, GLSell and GLMultipurpose; nullptr where the button has no use.
    void (TownScreen::*buy)();
    void (TownScreen::*sell)();
    void (TownScreen::*action)();
    std::int32_t dialogType;
};
