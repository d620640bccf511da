/*
 * Registers the town's dialog message types, one entry per trade or question, each pairing a
 * layout with OK, Cancel, close and slider handlers. Four small lambda factories build most of
 * these handlers from TownScreen member functions. On OK a trade step runs and returns a refusal
 * text, and that text reaches GMSGCity only after the dialog is closed. Cancel hides the given
 * action buttons and unchecks the row the dialog was about. Close resets the buttons and calls
 * townGivenBack. The tickets entry and actionClosed capture the ReportWindow by reference, so it
 * has to live as long as the registered handlers.
 */
#include "app/screens/town/town_screen.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_dialog.h"
#include "app/shell/dialog/message_types.h"

namespace {

namespace type = message_type;
namespace layout = dialog_layout;

} // namespace

// The town's message types: every trade is asked, carried out by the
// facade on OK, and the list shows the new count. Cancel (and a notice's
// button) drops the row's mark; the closing gives the town back with its
// status panel refreshed.
void TownScreen::RegisterDialogs(DialogTypes& types, ReportWindow& report) {
    // A trade the facade refuses changes nothing; the message box tells why.
    const auto answered = [this](std::string (TownScreen::*step)(MessageDialog&)) {
        // The step is a member pointer that returns "" when the trade is done. The dialog is
        // closed before the tip is set, so the refusal lands in the town's message box rather than
        // in the dialog. The handler always answers AsLeft.
        return [this, step](MessageDialog& dialog) {
            const std::string refusal = (this->*step)(dialog);
            context_.screens.CloseDialog();
            if (!refusal.empty()) tip(refusal);
            return DialogNext::AsLeft;
        };
    };
    // The flags choose which buttons to hide. For example, dropped(true, false) at processing
    // hides only GLBuy, and dropped(false, false) leaves both as they are. The row unchecked is
    // chosenRow(), not a stored value.
    const auto dropped = [this](bool buyHidden, bool sellHidden) {
        return [this, buyHidden, sellHidden](MessageDialog&) {
            if (buyHidden) GLBuy.setVisible(false);
            if (sellHidden) GLSell.setVisible(false);
            GGShop.Checked(chosenRow(), false);
            return DialogNext::Close;
        };
    };
    // This close handler serves the places with a buy/sell list. It re-enables GLMultipurpose,
    // which switchRecipes and switchShopList disable before opening their "nothing to list"
    // notice.
    const auto listClosed = [this](MessageDialog&) {
        GLBuy.MouseLeave();
        GLSell.MouseLeave();
        GLMultipurpose.Enable(true);
        townGivenBack();
    };
    // This close handler serves the places whose only button is GLMultipurpose. It hides the
    // report window's message as well as the button itself.
    const auto actionClosed = [this, &report](MessageDialog&) {
        report.GMSGReport.setVisible(false);
        GLMultipurpose.MouseLeave();
        GLMultipurpose.setVisible(false);
        townGivenBack();
    };
    // Any quantity above 0 may be asked for.
    const auto counted = [this](std::string (TownScreen::*line)(std::int64_t) const) {
        // The slider line comes from the member given, and the quantity is allowed only for a
        // non-zero count. For example, n = 0 calls showQuantity(line, false).
        return [this, line](MessageDialog& dialog, std::int64_t n) {
            dialog.showQuantity((this->*line)(n), n != 0);
        };
    };

    // Shares need their own cancel and close, and the slider is handled entirely by sharesCounted.
    types.add(type::kShares,
              {.layout = layout::kShares,
               .ok = answered(&TownScreen::tradeShares),
               .cancel =
                   [this](MessageDialog&) {
                       // The row comes from kCompanyRow, which markCompany and
                       // GGShop_CheckRowChange store at the share market, rather than from
                       // chosenRow().
                       GGShop.Checked(context_.CTMP.GetDataSingle(scratch_key::kCompanyRow), false);
                       GLBuy.setVisible(false);
                       GLSell.setVisible(false);
                       return DialogNext::Close;
                   },
               .close =
                   [this](MessageDialog&) {
                       GLBuy.MouseLeave();
                       GLSell.MouseLeave();
                       GLMultipurpose.MouseLeave();
                       GLMultipurpose.setVisible(false);
                       townGivenBack();
                   },
               .sliderMoved = [this](MessageDialog& dialog, std::int64_t n) { sharesCounted(dialog, n); }});
    types.add(type::kProcessing, {.layout = layout::kProcessing,
                                  .ok = answered(&TownScreen::processItem),
                                  .cancel = dropped(true, false),
                                  .close = listClosed,
                                  .sliderMoved = counted(&TownScreen::processingLine)});
    // Only the item shop supplies rowMarked and listCell. listCell reads any column of the chosen
    // row straight from GGShop.
    types.add(type::kItemShop,
              {.layout = layout::kItemShop,
               .ok = answered(&TownScreen::tradeItem),
               .cancel = dropped(true, true),
               .close = listClosed,
               .sliderMoved = counted(&TownScreen::itemShopLine),
               .rowMarked = [this](MessageDialog& dialog, std::int16_t) { return unitsMarked(dialog); },
               .listCell = [this](std::int16_t column) { return GGShop.GetData(chosenRow(), column); }});
    // drawTickets picks its own DialogNext and receives the report window, instead of going
    // through answered.
    types.add(type::kTickets,
              {.layout = layout::kTickets,
               .ok = [this, &report](MessageDialog& dialog) { return drawTickets(dialog, report); },
               .cancel = dropped(false, false),
               .close = actionClosed,
               .sliderMoved = counted(&TownScreen::ticketsLine)});
    types.add(type::kPointExchange, {.layout = layout::kPointExchange,
                                     .ok = answered(&TownScreen::exchangePoints),
                                     .cancel = dropped(false, false),
                                     .close = actionClosed,
                                     .sliderMoved = counted(&TownScreen::exchangeLine)});
    // The permit office reuses the plain question layout and has no slider, so no quantity is
    // asked.
    types.add(type::kPermitOffice, {.layout = layout::kQuestion,
                                    .ok = answered(&TownScreen::applyForBuilding),
                                    .cancel = dropped(false, false),
                                    .close = actionClosed});
}
