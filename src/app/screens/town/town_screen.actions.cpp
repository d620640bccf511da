/*
 * Implements the town's action buttons: the yes/no prompts that open each place's dialog, and the
 * two list switches at the item shop and the processing place. Each prompt builds its body text
 * from scratch values the mark step stored in CTMP when a row was checked. It then opens the
 * current place's dialog over a disabled picCity. The list switches refill GGShop according to
 * GLMultipurpose's caption, which FillShopGrid reads as the list key. They flip that caption
 * between the two lists. When the held list is empty, they disable the button and open a notice.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "grids/flag_scope.h"
#include "state/facade/stock_facade.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = town_captions;

// Passed as SortCol with SortType 0 whenever a list is refilled here.
constexpr std::int16_t kNoSort = -1;
// Used only in the purchase prompt's wording.
constexpr const char* kMostHeld = "100";

} // namespace

// The place's dialog, in its type's layout or the one given, over the
// disabled town.
void TownScreen::openDialog(const std::string& body, const std::string& action,
                            std::optional<std::int32_t> layout) {
    // Without a current place, no dialog opens and the town stays enabled.
    const TownPlace* place = currentPlace();
    if (place == nullptr) return;
    auto& picCity = context_.pictures.picCity;
    picCity.setEnabled(false);
    context_.DoEvents();
    // Only the notices pass a layout. Every prompt uses its message type's own layout.
    if (layout)
        OpenDialogAs(context_, place->dialogType, *layout, picCity, "picCity", body, action);
    else
        OpenDialog(context_, place->dialogType, picCity, "picCity", body, action);
}

// A button without a use at the place does nothing.
void TownScreen::press(void (TownScreen::*TownPlace::*button)()) {
    // The button is a pointer to a TownPlace member. For example, press(&TownPlace::buy) at the
    // permit office finds nullptr and does nothing.
    const TownPlace* place = currentPlace();
    if (place != nullptr && place->*button != nullptr) (this->*(place->*button))();
}

// Reads a text value that a mark handler stored.
std::string TownScreen::slot(ScratchKey<std::string> key) const {
    return context_.CTMP.GetDataSingle(key);
}

void TownScreen::askBuyShares() {
    // The share price is asked from the stock facade at this moment, whereas the sell prompt shows
    // the kSharePrice that markCompany stored.
    const std::string company = slot(scratch_key::kCompany);
    openDialog(company + "の株を購入します\r\n一株" + context_.stocks.GetStockPrice(company) +
                   "エニスです\r\n最大所持株数は100枚です",
               GLBuy.Text());
}

void TownScreen::askSellShares() {
    openDialog(slot(scratch_key::kCompany) + "の株を売却します\r\n一株" +
                   std::to_string(context_.CTMP.GetDataSingle(scratch_key::kSharePrice)) + "エニスです",
               GLSell.Text());
}

void TownScreen::askProcessing() {
    openDialog(slot(scratch_key::kRecipe) + "に加工してもらいます\r\n加工代金は" +
                   std::to_string(context_.CTMP.GetDataSingle(scratch_key::kProcessingPrice)) + "エニスです",
               GLBuy.Text());
}

void TownScreen::askBuyItem() {
    openDialog(slot(scratch_key::kItem) + "を購入します\r\n最大所持数は" + kMostHeld + "です", GLBuy.Text());
}

void TownScreen::askSellItem() {
    openDialog(slot(scratch_key::kItem) + "を売却します", GLSell.Text());
}

void TownScreen::askTickets() {
    // The maximum shown is the held count that markTicket stored.
    openDialog(slot(scratch_key::kTicket) + "をアイテムに引換てもらいます\r\n最大枚数は" +
                   std::to_string(context_.CTMP.GetDataSingle(scratch_key::kTicketsHeld)) + "枚です",
               "引換");
}

void TownScreen::askPointExchange() {
    openDialog("王国ポイントを" + slot(scratch_key::kExchangeLine) + "と交換します", "交換");
}

void TownScreen::askPermit() {
    openDialog(slot(scratch_key::kBuilding) + "を設置します\r\n一度設置すると解体することはできません",
               "申請");
}

// The caption names the list the click shows (the recipes the held
// materials allow, or all of them) and then the other one.
void TownScreen::switchRecipes() {
    // While listSwitching_ is set the call returns at once. The FlagScope covers the rest of this
    // call.
    if (listSwitching_) return;
    const FlagScope switching(listSwitching_);
    GGShop.setVisible(false);
    GLReturnCity.setVisible(false);
    GLBuy.setVisible(false);
    context_.DoEvents();
    // The list is filled under the current caption, and only then is the caption swapped. The
    // caption therefore names the list this click shows, and afterwards the other one.
    if (GLMultipurpose.Text() == mode_word::kRecipesFromHeld) {
        if (!FillShopGrid(kNoSort, 0)) {
            GLMultipurpose.Enable(false);
            // The caption still switches to kAllRecipes. GLMultipurpose is re-enabled when the
            // notice's dialog closes.
            openDialog("現在お持ちのアイテムから加工できるものはありませんね", "OK", dialog_layout::kNotice);
        }
        GLMultipurpose.Text(std::string(mode_word::kAllRecipes));
    } else {
        FillShopGrid(kNoSort, 0);
        GLMultipurpose.Text(std::string(mode_word::kRecipesFromHeld));
    }
    // GLBuy stays hidden until a row is marked again.
    GLReturnCity.setVisible(true);
}

// The caption first becomes the list shown (the goods or the held items).
void TownScreen::switchShopList() {
    if (listSwitching_) return;
    const FlagScope switching(listSwitching_);
    for (ctrGraphicalLabelLite* control : {&GLReturnCity, &GLBuy, &GLSell})
        control->setVisible(false);
    GGShop.setVisible(false);
    context_.DoEvents();
    // Any caption other than kShopGoods switches back to the goods. Here the caption changes
    // before the fill, the reverse of switchRecipes.
    if (GLMultipurpose.Text() != mode_word::kShopGoods) {
        GLMultipurpose.Text(std::string(mode_word::kShopGoods));
        FillShopGrid(kNoSort, 0);
    } else {
        GLMultipurpose.Text(std::string(mode_word::kHeldItems));
        if (!FillShopGrid(kNoSort, 0)) {
            GLMultipurpose.Enable(false);
            // The same notice path as switchRecipes: the button stays disabled until the dialog
            // closes.
            openDialog("売却できるアイテムはありません", "OK", dialog_layout::kNotice);
        }
    }
    GLReturnCity.setVisible(true);
}
