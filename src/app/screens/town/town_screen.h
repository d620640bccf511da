#pragma once

#include "app/screens/control_place.h"
#include "app/screens/town/town_place.h"
#include "app/shell/dialog/dialog_types.h"
#include "app/shell/dialog/report_window.h"
#include "app/shell/form/form_context.h"
#include "app/shell/scratch/scratch_keys.h"

#include "grids/list_grid/ctr_graphical_grid_ver2.h"
#include "grids/table_view/ctr_graphical_view_ver2.h"
#include "toolkit/ctr_graphical_label_lite.h"
#include "toolkit/ctr_graphical_msg.h"

#include "host/runtime/collection.h"
#include "host/ui/control_array.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class MessageDialog;

// The town screen on picCity: the place menu (six places and the way back
// to the school), and inside a place its picture, the list GGShop of what
// it offers, the message box GMSGCity and the action buttons GLBuy, GLSell
// and GLMultipurpose, whose meaning depends on the place. Every trade goes
// through a dialog and is carried out by the facade.
// Each place is a row of a table (town_place.h): its name and picture, its
// list, its action buttons and its dialogs' message type.
// Pieces: town_screen.cpp (layout, place menu), town_places.cpp (the table),
// .places.cpp (entering a place, the list), .marks.cpp (a row marked at each
// place), .actions.cpp (the action buttons),
// town_dialogs.cpp (the rows of its message types), .trades.cpp (their OK
// steps), .quantities.cpp (their slider lines and the units marked for sale).
class TownScreen {
  public:
    explicit TownScreen(FormContext& context);
    TownScreen(const TownScreen&) = delete;
    TownScreen& operator=(const TownScreen&) = delete;

    // Lays the screen out once, at start-up, moving the loading gauge.
    void BuildTownScreen(const std::function<void(std::int16_t)>& setGauge);
    // The place menu: the town picture, the places, nothing else.
    void ShowTownScreen();
    // The status panel shows the facade's date, money, points, rank and construction.
    void RefreshStatusView();

    // town_screen.places.cpp
    // Shows the place named by the facade's menu.
    void EnterTownPlace();
    // The share market, ordered by shares held; the list hidden when no company is listed.
    void FillCompanyGrid();
    // The current place's rows for GLMultipurpose's caption; False (the list
    // hidden and emptied) without rows or while a fill runs.
    bool FillShopGrid(std::int16_t SortCol, std::int32_t SortType);

    // town_dialogs.cpp: the rows of the town's message types (2 and 4 to 8),
    // whose steps are the screen's own.
    void RegisterDialogs(DialogTypes& types, ReportWindow& report);

    ctrGraphicalViewVer2 GVCity;
    ctrGraphicalLabelLite GLCityMenu;
    host::ui::ControlArray<ctrGraphicalLabelLite> GLShop;
    ctrGraphicalLabelLite GLReturnCity;
    ctrGraphicalLabelLite GLBuy;
    ctrGraphicalLabelLite GLSell;
    ctrGraphicalLabelLite GLMultipurpose;
    ctrGraphicalGridVer2 GGShop;
    ctrGraphicalMSG GMSGCity;

  private:
    // town_screen.cpp
    void placeButton(ctrGraphicalLabelLite& button, const screen_layout::Box& box, std::string_view text,
                     std::int32_t fontColour);
    void GLShop_Click(int Index);
    void GLReturnCity_Click();
    void tip(std::string_view text);
    // town_screen.places.cpp
    void GGShop_RowSelect(std::int16_t Row);
    void GGShop_MouseSelect(std::int16_t Row);
    void GGShop_CheckRowChange(std::int16_t NewRow);
    // town_places.cpp: the table of the places; nullptr for a key that
    // names none.
    static const TownPlace* placeOf(MenuKey key);
    const TownPlace* currentPlace() const;
    // town_screen.marks.cpp: a list row marked or unmarked at each place.
    void markCompany(std::int16_t Row, bool marked, const std::string& name);
    void markRecipe(std::int16_t Row, bool marked, const std::string& name);
    void markTicket(std::int16_t Row, bool marked, const std::string& name);
    void markExchangeLine(std::int16_t Row, bool marked, const std::string& name);
    void markBuilding(std::int16_t Row, bool marked, const std::string& name);
    void markShopItem(std::int16_t Row, bool marked, const std::string& name);
    // town_screen.actions.cpp: an action button pressed at the current place.
    void press(void (TownScreen::*TownPlace::*button)());
    void askBuyShares();
    void askSellShares();
    void askProcessing();
    void askBuyItem();
    void askSellItem();
    void askTickets();
    void askPointExchange();
    void askPermit();
    void switchRecipes();
    void switchShopList();
    std::string slot(ScratchKey<std::string> key) const;
    // Disables the town and opens the current place's dialog over it, in
    // its type's layout or the one given.
    void openDialog(const std::string& body, const std::string& action,
                    std::optional<std::int32_t> layout = {});
    // town_screen.trades.cpp: the trades carried out on OK, each answering
    // why the facade refused it ("" when done); the town given back.
    std::string tradeShares(MessageDialog& dialog);
    std::string processItem(MessageDialog& dialog);
    std::string tradeItem(MessageDialog& dialog);
    std::string exchangePoints(MessageDialog& dialog);
    std::string applyForBuilding(MessageDialog& dialog);
    DialogNext drawTickets(MessageDialog& dialog, ReportWindow& report);
    void townGivenBack();
    // The list row the dialog is about.
    std::int16_t chosenRow() const;
    // town_screen.quantities.cpp: the slider's second line of each trade
    // and the units marked for sale.
    void sharesCounted(MessageDialog& dialog, std::int64_t n) const;
    std::string processingLine(std::int64_t n) const;
    std::string ticketsLine(std::int64_t n) const;
    std::string exchangeLine(std::int64_t n) const;
    std::string itemShopLine(std::int64_t n) const;
    bool unitsMarked(MessageDialog& dialog) const;

    FormContext& context_;
    bool placeEntering_ = false;
    bool shopFillRunning_ = false;
    bool listSwitching_ = false;
};
