/*
 * Enters a town place and fills its list, then passes GGShop's events to the place's handlers.
 * EnterTownPlace hides the place menu and shows the place's picture. It fills the share market or
 * the place's own list, then sets GLMultipurpose and the status line. FillShopGrid takes its list
 * key from GLMultipurpose's current caption, so callers set that caption before filling. A fill
 * that finds no rows hides GGShop and leaves it empty. Row events go to the current place's
 * rowMarked, and the checked row is stored in scratch.
 */
#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"

#include "economy/companies/cls_get_company.h"
#include "grids/flag_scope.h"
#include "grids/list_grid/fill_grid_rows.h"
#include "state/facade/item_facade.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/stock_facade.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = town_captions;

constexpr std::int16_t kNoSort = -1;
// Each list is filled with 20 visible rows at the shared grid row height.
constexpr std::int16_t kVisibleRows = 20;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
// The share market opens ordered by shares held, most first.
constexpr std::int16_t kSharesColumn = 3;
// Together with kSharesColumn, the market opens in descending order of shares held.
constexpr std::int32_t kDescending = 1;

// The name of the row's company, item or place.
constexpr std::int16_t kNameColumn = 1;

} // namespace

void TownScreen::EnterTownPlace() {
    const TownPlace* place = currentPlace();
    // An unknown menu leaves the place menu as it was.
    if (place == nullptr) return;
    for (int i = 0; i <= GLShop.UBound(); ++i)
        GLShop(i).setVisible(false);
    GMSGCity.setVisible(false);
    auto& picCity = context_.pictures.picCity;
    context_.images.SetImage(picCity, std::string(place->picture));
    picCity.Refresh();
    context_.DoEvents();

    // For the shops, the caption is set to listCaption only for the fill and then replaced by
    // actionCaption. For example, processing fills all recipes, and its button then offers the
    // recipes the held materials allow.
    if (place->shareMarket) {
        FillCompanyGrid();
    } else {
        GLMultipurpose.Text(std::string(place->listCaption));
        FillShopGrid(kNoSort, 0);
        GLMultipurpose.Text(std::string(place->actionCaption));
        GLMultipurpose.setVisible(place->actionShown);
    }

    for (ctrGraphicalLabelLite* button : {&GLBuy, &GLSell, &GLMultipurpose, &GLReturnCity})
        button->Refresh();
    GLReturnCity.setVisible(true);
    tip(captions::kWelcome);
    GMSGCity.Refresh();
    GMSGCity.setVisible(true);
    GLCityMenu.Text(std::string(place->key.name()));
    GLCityMenu.Refresh();
    GVCity.RePaint();
}

// The market's and the shops' lists: no rows leave GGShop empty and hidden,
// so nothing of an earlier list can be acted on.
void TownScreen::FillCompanyGrid() {
    const auto rows = context_.stocks.GetCompanyData();
    // The grid is refilled even with no rows, so the earlier market's rows do not remain.
    fillGridRows(GGShop, "Company", kVisibleRows, kRowHeight, rows, &clsGetCompany::GetData);
    if (rows.count() == 0) {
        GGShop.setVisible(false);
        return;
    }
    GGShop.Paint(kSharesColumn, kDescending);
    GGShop.setVisible(true);
}

bool TownScreen::FillShopGrid(std::int16_t SortCol, std::int32_t SortType) {
    // A fill already running makes this call return false without touching the grid.
    if (shopFillRunning_) return false;
    const FlagScope running(shopFillRunning_);
    const auto rows = context_.lists.GetGridData(GLMultipurpose.Text());
    // When the facade returns no collection, an empty one fills the grid instead, so the grid is
    // cleared either way.
    const host::runtime::Collection<clsGetGridData> none;
    fillGridRows(GGShop, std::string(context_.status.GetMenu().name()), kVisibleRows, kRowHeight,
                 rows ? *rows : none);
    if (!rows || rows->count() == 0) {
        GGShop.setVisible(false);
        return false;
    }
    GGShop.Paint(SortCol, SortType);
    GGShop.setVisible(true);
    return true;
}

void TownScreen::GGShop_RowSelect(std::int16_t Row) {
    if (const TownPlace* place = currentPlace())
        (this->*place->rowMarked)(Row, GGShop.Checked(Row), GGShop.GetData(Row, kNameColumn));
}

void TownScreen::GGShop_MouseSelect(std::int16_t Row) {
    tip(context_.items.GetShopTips(GGShop.GetData(Row, kNameColumn)));
}

void TownScreen::GGShop_CheckRowChange(std::int16_t NewRow) {
    const TownPlace* place = currentPlace();
    const bool market = place != nullptr && place->shareMarket;
    // The share market keeps its checked row under kCompanyRow and the other places under
    // kCheckedRow, matching where their Cancel handlers and chosenRow look.
    context_.CTMP.SetDataSingle(market ? scratch_key::kCompanyRow : scratch_key::kCheckedRow, NewRow);
}
