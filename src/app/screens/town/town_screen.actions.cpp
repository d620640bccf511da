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

void TownScreen::openDialog(std::int32_t type, const std::string& body, const std::string& action,
                            std::optional<std::int32_t> layout) {
    auto& picCity = context_.pictures.picCity;
    picCity.setEnabled(false);
    context_.DoEvents();
    if (layout)
        OpenDialogAs(context_, type, *layout, picCity, "picCity", body, action);
    else
        OpenDialog(context_, type, picCity, "picCity", body, action);
}

void TownScreen::GLBuy_Click() {
    const clsTMPData& CTMP = context_.CTMP;
    const MenuKey place = context_.data.GetMenu();
    if (place == menu_key::kStocks) {
        const std::string company = CTMP.GetDataSingle(clsTMPData::kCompany).toString();
        openDialog(message_type::kShares,
                   company + "の株を購入します\r\n一株" + context_.data.GetStockPrice(company) +
                       "エニスです\r\n最大所持株数は100枚です",
                   GLBuy.Text());
    } else if (place == menu_key::kProcessing) {
        openDialog(message_type::kProcessing,
                   CTMP.GetDataSingle(clsTMPData::kRecipe).toString() + "に加工してもらいます\r\n加工代金は" +
                       CTMP.GetDataSingle(clsTMPData::kProcessingPrice).toString() + "エニスです",
                   GLBuy.Text());
    } else if (place == menu_key::kItemShop) {
        openDialog(message_type::kItemShop,
                   CTMP.GetDataSingle(clsTMPData::kItem).toString() + "を購入します\r\n最大所持数は" +
                       kMostHeld + "です",
                   GLBuy.Text());
    }
}

void TownScreen::GLSell_Click() {
    const clsTMPData& CTMP = context_.CTMP;
    const MenuKey place = context_.data.GetMenu();
    if (place == menu_key::kStocks) {
        openDialog(message_type::kShares,
                   CTMP.GetDataSingle(clsTMPData::kCompany).toString() + "の株を売却します\r\n一株" +
                       CTMP.GetDataSingle(clsTMPData::kSharePrice).toString() + "エニスです",
                   GLSell.Text());
    } else if (place == menu_key::kItemShop) {
        openDialog(message_type::kItemShop, CTMP.GetDataSingle(clsTMPData::kItem).toString() + "を売却します",
                   GLSell.Text());
    }
}

void TownScreen::GLMultipurpose_Click() {
    const clsTMPData& CTMP = context_.CTMP;
    const MenuKey place = context_.data.GetMenu();
    if (place == menu_key::kTicketExchange) {
        openDialog(message_type::kTickets,
                   CTMP.GetDataSingle(clsTMPData::kTicket).toString() +
                       "をアイテムに引換てもらいます\r\n最大枚数は" +
                       CTMP.GetDataSingle(clsTMPData::kTicketsHeld).toString() + "枚です",
                   "引換");
    } else if (place == menu_key::kPointExchange) {
        openDialog(message_type::kPointExchange,
                   "王国ポイントを" + CTMP.GetDataSingle(clsTMPData::kExchangeLine).toString() +
                       "と交換します",
                   "交換");
    } else if (place == menu_key::kPermitOffice) {
        openDialog(message_type::kPermitOffice,
                   CTMP.GetDataSingle(clsTMPData::kBuilding).toString() +
                       "を設置します\r\n一度設置すると解体することはできません",
                   "申請");
    } else if (place == menu_key::kProcessing) {
        switchRecipes();
    } else if (place == menu_key::kItemShop) {
        switchShopList();
    }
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
            openDialog(message_type::kProcessing, "現在お持ちのアイテムから加工できるものはありませんね",
                       "OK", dialog_layout::kNotice);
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
            openDialog(message_type::kItemShop, "売却できるアイテムはありません", "OK",
                       dialog_layout::kNotice);
        }
    }
    GLReturnCity.setVisible(true);
}
