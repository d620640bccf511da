#include "app/screens/town/town_screen.h"

#include "app/screens/town/town_captions.h"

#include "economy/companies/cls_get_company.h"
#include "grids/columns/gg_ver2_headers.h"
#include "grids/flag_scope.h"
#include "state/facade/item_facade.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/stock_facade.h"

#include "host/runtime/convert.h"

#include <vector>

namespace {

namespace captions = town_captions;

constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kVisibleRows = 20;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
// The share market opens ordered by shares held, most first.
constexpr std::int16_t kSharesColumn = 3;
constexpr std::int32_t kDescending = 1;

// The name of the row's company, item or place.
constexpr std::int16_t kNameColumn = 1;

} // namespace

void TownScreen::EnterTownPlace() {
    const TownPlace* place = currentPlace();
    if (place == nullptr) return;
    for (int i = 0; i <= GLShop.UBound(); ++i)
        GLShop(i).setVisible(false);
    GMSGCity.setVisible(false);
    auto& picCity = context_.pictures.picCity;
    context_.images.SetImage(picCity, std::string(place->picture));
    picCity.Refresh();
    context_.DoEvents();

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

// Lays GGShop out for the rows of a column set and shows it; no rows leave
// it empty and hidden, so nothing of an earlier list can be acted on.
void TownScreen::fillGrid(const std::string& setName, std::int16_t rowCount,
                          const std::function<std::string(std::int16_t row, std::int16_t col)>& cell,
                          const std::function<std::int16_t(std::int16_t row)>& lastCol) {
    GGShop.SetGrid(GGVer2Headers().GetHeaders(setName), kVisibleRows, static_cast<std::int16_t>(rowCount - 1),
                   static_cast<std::int16_t>(GGVer2Headers().GetHeaderCols(setName) - 1), kRowHeight);
    for (std::int16_t r = 0; r < rowCount; ++r) {
        GGShop.Row(r);
        for (std::int16_t c = 0; c <= lastCol(r); ++c) {
            GGShop.Col(c);
            GGShop.Value(cell(r, c));
        }
    }
}

void TownScreen::FillCompanyGrid() {
    const auto rows = context_.stocks.GetCompanyData();
    std::vector<const clsGetCompany*> companies;
    for (const clsGetCompany& row : rows)
        companies.push_back(&row);
    fillGrid(
        "Company", static_cast<std::int16_t>(companies.size()),
        [&](std::int16_t r, std::int16_t c) { return companies[static_cast<std::size_t>(r)]->GetData(c); },
        [&](std::int16_t r) { return companies[static_cast<std::size_t>(r)]->Cols(); });
    if (companies.empty()) {
        GGShop.setVisible(false);
        return;
    }
    GGShop.Paint(kSharesColumn, kDescending);
    GGShop.setVisible(true);
}

bool TownScreen::FillShopGrid(std::int16_t SortCol, std::int32_t SortType) {
    if (shopFillRunning_) return false;
    const FlagScope running(shopFillRunning_);
    const auto rows = context_.lists.GetGridData(GLMultipurpose.Text());
    std::vector<const clsGetGridData*> lines;
    if (rows)
        for (const clsGetGridData& row : *rows)
            lines.push_back(&row);
    fillGrid(
        std::string(context_.status.GetMenu().name()), static_cast<std::int16_t>(lines.size()),
        [&](std::int16_t r, std::int16_t c) { return lines[static_cast<std::size_t>(r)]->Data(c); },
        [&](std::int16_t r) { return lines[static_cast<std::size_t>(r)]->Cols(); });
    if (lines.empty()) {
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
    context_.CTMP.SetDataSingle(market ? scratch_key::kCompanyRow : scratch_key::kCheckedRow, NewRow);
}
