#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/message_dialog.h"

#include "grids/flag_scope.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = town_captions;

using host::runtime::CStr;

constexpr std::int16_t kNoSort = -1;
// The cells an answered trade rewrites: shares held, units held or room
// left, tickets held.
constexpr std::int16_t kCountColumn = 3;
constexpr std::int16_t kTicketsHeldColumn = 2;

} // namespace

std::int16_t TownScreen::chosenRow() const {
    return context_.CTMP.GetDataSingle(clsTMPData::kCheckedRow).toInteger();
}

void TownScreen::townGivenBack() {
    context_.pictures.picCity.setEnabled(true);
    context_.screens.RefreshStatusView();
}

void TownScreen::tradeShares(MessageDialog& dialog) {
    clsData& data = context_.data;
    const clsTMPData& CTMP = context_.CTMP;
    const std::string company = CTMP.GetDataSingle(clsTMPData::kCompany).toString();
    const std::int16_t companyRow = CTMP.GetDataSingle(clsTMPData::kCompanyRow).toInteger();
    data.ChangeHoldStock(dialog.GLMSGExcute.Text(), company, dialog.sliderCount());
    GGShop.SetValue(companyRow, kCountColumn, CStr(data.GetHoldStock(company)));
    GGShop.Checked(companyRow, false);
    GLBuy.setVisible(false);
    GLSell.setVisible(false);
}

// The list shown afterwards is the one the caption does not name.
void TownScreen::processItem(MessageDialog& dialog) {
    const clsTMPData& CTMP = context_.CTMP;
    if (const auto held = context_.data.SetProcessItem(CTMP.GetDataSingle(clsTMPData::kRecipe).toString(),
                                                       dialog.sliderCount()))
        GGShop.SetValue(CTMP.GetDataSingle(clsTMPData::kCheckedRow).toInteger(), kCountColumn, CStr(*held));
    const std::string next = GLMultipurpose.Text();
    GLMultipurpose.Text(
        std::string(next == captions::kRecipesFromHeld ? captions::kAllRecipes : captions::kRecipesFromHeld));
    FillShopGrid(kNoSort, 0);
    GLMultipurpose.Text(next);
    GLBuy.setVisible(false);
}

// Buying, or selling what is held by count, takes the quantity; an item held
// unit by unit is sold by the marked units.
void TownScreen::tradeItem(MessageDialog& dialog) {
    clsData& data = context_.data;
    const clsTMPData& CTMP = context_.CTMP;
    const std::int16_t row = CTMP.GetDataSingle(clsTMPData::kCheckedRow).toInteger();
    const std::string OKCaption = dialog.GLMSGExcute.Text();
    GLBuy.setVisible(false);
    GLSell.setVisible(false);
    const std::string item = CTMP.GetDataSingle(clsTMPData::kItem).toString();
    std::optional<std::int16_t> count;
    if (OKCaption == captions::kBuy || data.GetIsItemMaterial(item))
        count = data.SetItemChange(item, OKCaption, dialog.sliderCount());
    else
        count = data.SetItemSellAsID(item, dialog.markedUnits());
    if (count) GGShop.SetValue(row, kCountColumn, CStr(*count));
    GGShop.Checked(row, false);
}

void TownScreen::exchangePoints(MessageDialog& dialog) {
    context_.data.SetPermitChange(context_.CTMP.GetDataSingle(clsTMPData::kExchangeLine).toString(),
                                  dialog.sliderCount());
    FillShopGrid(kNoSort, 0);
}

void TownScreen::applyForBuilding(MessageDialog&) {
    context_.data.SetBuild(context_.CTMP.GetDataSingle(clsTMPData::kBuilding).toString());
    FillShopGrid(kNoSort, 0);
}

// The report box ignores clicks while the draws run; the draws' reports stay
// until the player clicks the box.
DialogNext TownScreen::drawTickets(MessageDialog& dialog, ReportWindow& report) {
    {
        const FlagScope drawing(context_.ProcessingFlag);
        const std::int16_t row = context_.CTMP.GetDataSingle(clsTMPData::kCheckedRow).toInteger();
        const std::int16_t left = context_.data.SetDrawTicket(
            context_.CTMP.GetDataSingle(clsTMPData::kTicket).toString(), dialog.sliderCount());
        GGShop.SetValue(row, kTicketsHeldColumn, CStr(left));
        GGShop.Checked(row, false);
    }
    if (report.GMSGReport.Visible()) {
        context_.pictures.picMSG.setVisible(false);
        report.ShowReport("ここをクリックしてください", context_.pictures.picCity, "picCity", false, false,
                          true);
        return DialogNext::AsLeft;
    }
    GLMultipurpose.setVisible(false);
    return DialogNext::Close;
}
