/*
 * Carries out the town screen's trades once a dialog's OK is pressed: shares, processing, item
 * buying and selling, point exchanges, building applications and ticket draws. Each reads its
 * subject from the scratch state and hands it, with the slider count or the marked units, to a
 * state facade. Where that applies, it writes the returned count back into the stored shop-grid
 * row, clears that row's mark and hides the buy and sell buttons. Each returns the facade's reason
 * text for the caller; drawTickets picks between the report window and the message box itself.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"
#include "app/shell/dialog/message_dialog.h"

#include "grids/flag_scope.h"
#include "state/facade/item_facade.h"
#include "state/facade/stock_facade.h"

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
    // Read from the scratch state, not from the grid's own selection.
    return context_.CTMP.GetDataSingle(scratch_key::kCheckedRow);
}

void TownScreen::townGivenBack() {
    // Re-enables the city picture and refreshes the status view, in that order.
    context_.pictures.picCity.setEnabled(true);
    context_.screens.RefreshStatusView();
}

std::string TownScreen::tradeShares(MessageDialog& dialog) {
    const clsTMPData& CTMP = context_.CTMP;
    const std::string company = CTMP.GetDataSingle(scratch_key::kCompany);
    const std::int16_t companyRow = CTMP.GetDataSingle(scratch_key::kCompanyRow);
    const CommandResult traded =
        context_.stocks.ChangeHoldStock(dialog.GLMSGExcute.Text(), company, dialog.sliderCount());
    // The holding is read back from the facade whether or not the trade went through, so the cell
    // matches the facade either way.
    GGShop.SetValue(companyRow, kCountColumn, CStr(context_.stocks.GetHoldStock(company)));
    GGShop.Checked(companyRow, false);
    GLBuy.setVisible(false);
    GLSell.setVisible(false);
    return traded.reason();
}

// The list shown afterwards is the one the caption does not name.
std::string TownScreen::processItem(MessageDialog& dialog) {
    const clsTMPData& CTMP = context_.CTMP;
    const CommandResult processed =
        context_.items.SetProcessItem(CTMP.GetDataSingle(scratch_key::kRecipe), dialog.sliderCount());
    // Only a successful processing writes its answer into the count column.
    if (processed) GGShop.SetValue(chosenRow(), kCountColumn, CStr(processed.answer()));
    const std::string next = GLMultipurpose.Text();
    GLMultipurpose.Text(std::string(next == mode_word::kRecipesFromHeld ? mode_word::kAllRecipes
                                                                        : mode_word::kRecipesFromHeld));
    FillShopGrid(kNoSort, 0);
    // The label gets its own text back after the fill, so only the grid reflects the switched
    // mode.
    GLMultipurpose.Text(next);
    GLBuy.setVisible(false);
    return processed.reason();
}

// Buying, or selling what is held by count, takes the quantity; an item held
// unit by unit is sold by the marked units.
std::string TownScreen::tradeItem(MessageDialog& dialog) {
    const clsTMPData& CTMP = context_.CTMP;
    const std::int16_t row = CTMP.GetDataSingle(scratch_key::kCheckedRow);
    const std::string OKCaption = dialog.GLMSGExcute.Text();
    // Both buttons are hidden before the facade call, so they stay hidden even when the trade is
    // refused.
    GLBuy.setVisible(false);
    GLSell.setVisible(false);
    const std::string item = CTMP.GetDataSingle(scratch_key::kItem);
    // A buy always goes by the slider count; for a sell, the material test alone chooses between
    // the count and the marked units.
    const CommandResult traded = OKCaption == mode_word::kBuy || context_.items.GetIsItemMaterial(item)
                                     ? context_.items.SetItemChange(item, OKCaption, dialog.sliderCount())
                                     : context_.items.SetItemSellAsID(item, dialog.markedUnits());
    if (traded) GGShop.SetValue(row, kCountColumn, CStr(traded.answer()));
    GGShop.Checked(row, false);
    return traded.reason();
}

std::string TownScreen::exchangePoints(MessageDialog& dialog) {
    const CommandResult exchanged = context_.items.SetPermitChange(
        context_.CTMP.GetDataSingle(scratch_key::kExchangeLine), dialog.sliderCount());
    // The whole grid is refilled rather than a single cell.
    FillShopGrid(kNoSort, 0);
    return exchanged.reason();
}

std::string TownScreen::applyForBuilding(MessageDialog&) {
    const CommandResult applied =
        context_.items.SetBuild(context_.CTMP.GetDataSingle(scratch_key::kBuilding));
    FillShopGrid(kNoSort, 0);
    return applied.reason();
}

// The report box ignores clicks while the draws run; the draws' reports stay
// until the player clicks the box; a refused draw is told in the message box.
DialogNext TownScreen::drawTickets(MessageDialog& dialog, ReportWindow& report) {
    std::string refusal;
    {
        // ProcessingFlag is held only inside these braces and is dropped before any report or tip
        // is shown.
        const FlagScope drawing(context_.ProcessingFlag);
        const std::int16_t row = chosenRow();
        const CommandResult drawn = context_.items.SetDrawTicket(
            context_.CTMP.GetDataSingle(scratch_key::kTicket), dialog.sliderCount());
        // The answer is written into the tickets-held column, not the count column used by the
        // other trades.
        if (drawn) GGShop.SetValue(row, kTicketsHeldColumn, CStr(drawn.answer()));
        GGShop.Checked(row, false);
        // The reason is copied out so it outlives the scope.
        refusal = drawn.reason();
    }
    // When the draws left a report, the message picture is hidden and the report is shown over
    // picCity; the refusal is not shown on this path.
    if (report.GMSGReport.Visible()) {
        context_.pictures.picMSG.setVisible(false);
        report.ShowReport("ここをクリックしてください", context_.pictures.picCity, "picCity", false, false,
                          true);
        return DialogNext::AsLeft;
    }
    // With no report, the dialog is closed first and a non-empty refusal then appears as a tip.
    GLMultipurpose.setVisible(false);
    context_.screens.CloseDialog();
    if (!refusal.empty()) tip(refusal);
    return DialogNext::AsLeft;
}
