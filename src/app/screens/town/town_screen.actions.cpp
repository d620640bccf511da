#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/message_types.h"
#include "app/shell/open_dialog.h"

#include "grids/flag_scope.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = town_captions;

constexpr std::int16_t kNoSort = -1;
constexpr const char* kMostHeld = "100";

} // namespace

// The place's dialog, in its type's layout or the one given, over the
// disabled town.
void TownScreen::openDialog(const std::string& body, const std::string& action,
                            std::optional<std::int32_t> layout) {
    const TownPlace* place = currentPlace();
    if (place == nullptr) return;
    auto& picCity = context_.pictures.picCity;
    picCity.setEnabled(false);
    context_.DoEvents();
    if (layout)
        OpenDialogAs(context_, place->dialogType, *layout, picCity, "picCity", body, action);
    else
        OpenDialog(context_, place->dialogType, picCity, "picCity", body, action);
}

// A button without a use at the place does nothing.
void TownScreen::press(void (TownScreen::*TownPlace::*button)()) {
    const TownPlace* place = currentPlace();
    if (place != nullptr && place->*button != nullptr) (this->*(place->*button))();
}

std::string TownScreen::slot(std::int32_t key) const {
    return context_.CTMP.GetDataSingle(key).toString();
}

void TownScreen::askBuyShares() {
    const std::string company = slot(clsTMPData::kCompany);
    openDialog(company + "の株を購入します\r\n一株" + context_.data.GetStockPrice(company) +
                   "エニスです\r\n最大所持株数は100枚です",
               GLBuy.Text());
}

void TownScreen::askSellShares() {
    openDialog(slot(clsTMPData::kCompany) + "の株を売却します\r\n一株" + slot(clsTMPData::kSharePrice) +
                   "エニスです",
               GLSell.Text());
}

void TownScreen::askProcessing() {
    openDialog(slot(clsTMPData::kRecipe) + "に加工してもらいます\r\n加工代金は" +
                   slot(clsTMPData::kProcessingPrice) + "エニスです",
               GLBuy.Text());
}

void TownScreen::askBuyItem() {
    openDialog(slot(clsTMPData::kItem) + "を購入します\r\n最大所持数は" + kMostHeld + "です", GLBuy.Text());
}

void TownScreen::askSellItem() {
    openDialog(slot(clsTMPData::kItem) + "を売却します", GLSell.Text());
}

void TownScreen::askTickets() {
    openDialog(slot(clsTMPData::kTicket) + "をアイテムに引換てもらいます\r\n最大枚数は" +
                   slot(clsTMPData::kTicketsHeld) + "枚です",
               "引換");
}

void TownScreen::askPointExchange() {
    openDialog("王国ポイントを" + slot(clsTMPData::kExchangeLine) + "と交換します", "交換");
}

void TownScreen::askPermit() {
    openDialog(slot(clsTMPData::kBuilding) + "を設置します\r\n一度設置すると解体することはできません",
               "申請");
}

// The caption names the list the click shows (the recipes the held
// materials allow, or all of them) and then the other one.
void TownScreen::switchRecipes() {
    if (listSwitching_) return;
    const FlagScope switching(listSwitching_);
    GGShop.setVisible(false);
    GLReturnCity.setVisible(false);
    GLBuy.setVisible(false);
    context_.DoEvents();
    if (GLMultipurpose.Text() == captions::kRecipesFromHeld) {
        if (!FillShopGrid(kNoSort, 0)) {
            GLMultipurpose.Enable(false);
            openDialog("現在お持ちのアイテムから加工できるものはありませんね", "OK", dialog_layout::kNotice);
        }
        GLMultipurpose.Text(std::string(captions::kAllRecipes));
    } else {
        FillShopGrid(kNoSort, 0);
        GLMultipurpose.Text(std::string(captions::kRecipesFromHeld));
    }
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
    if (GLMultipurpose.Text() != captions::kShopGoods) {
        GLMultipurpose.Text(std::string(captions::kShopGoods));
        FillShopGrid(kNoSort, 0);
    } else {
        GLMultipurpose.Text(std::string(captions::kHeldItems));
        if (!FillShopGrid(kNoSort, 0)) {
            GLMultipurpose.Enable(false);
            openDialog("売却できるアイテムはありません", "OK", dialog_layout::kNotice);
        }
    }
    GLReturnCity.setVisible(true);
}
