/*
 * Places the controls for each dialog kind. Slider maxima come from the facades or from counts the
 * opener stored in CTMP. Grids are filled either from facade data through placeGrid or by the
 * message type's own fillGrid. Kinds with a slider or grid start with OK disabled, and the type's
 * slider or row step enables it later. A sale of an item held unit by unit turns into a
 * multi-select storage grid instead of a slider.
 */
#include "app/shell/dialog/message_dialog.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/contract_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/student_facade.h"
#include "state/menu_keys.h"

#include "grids/list_grid/fill_grid_rows.h"

#include "host/runtime/convert.h"

namespace {

// A share holding never passes this.
constexpr std::int32_t kMostSharesHeld = 100;
// The ending of an exchange line that names a ticket, which is counted by quantity.
constexpr const char* kTicketSuffix = "チケット";
// The held count of the item shop's list.
constexpr std::int16_t kShopCountColumn = 3;

constexpr std::int16_t kMultiSelectLeft = 150;
constexpr std::int16_t kSingleSelectLeft = 70;
constexpr std::int16_t kGridTop = 100;
constexpr std::int16_t kFiveRows = 5;
constexpr std::int16_t kSixRows = 6;

// Returns false when the suffix is longer than the text.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// Each layout kind places its buttons, slider or grid; any other kind shows
// only the frame and the body.
void MessageDialog::buildLayout(std::int32_t Kind, const std::string& OKCaption, std::string& Body) {
    switch (Kind) {
    case dialog_layout::kNotice:
        // A notice's single button is Cancel with the OK caption, so both its click and Enter take
        // the cancel path.
        placeButton(GLMSGCancel, OKCaption, true);
        break;
    case dialog_layout::kShares:
        placeOKAndCancel(OKCaption, false);
        placeSlider(sharesMaximum(OKCaption));
        break;
    case dialog_layout::kQuestion:
        placeButton(GLMSGExcute, "はい", true);
        placeButton(GLMSGCancel, "いいえ", true);
        break;
    case dialog_layout::kProcessing:
        placeOKAndCancel(OKCaption, false);
        placeSlider(context_.items.GetMaxItemMixture(key(scratch_key::kRecipe)));
        break;
    case dialog_layout::kTickets:
        placeOKAndCancel(OKCaption, false);
        placeSlider(context_.CTMP.GetDataSingle(scratch_key::kTicketsHeld));
        break;
    case dialog_layout::kPointExchange:
        // OK starts enabled because a change of rules needs no quantity; a ticket line disables it
        // again until the slider moves.
        placeOKAndCancel(OKCaption, true);
        if (endsWith(key(scratch_key::kExchangeLine), kTicketSuffix)) {
            placeSlider(context_.items.GetMaxTicket(key(scratch_key::kExchangeLine)));
            GLMSGExcute.Enable(false);
        } else {
            Body += "\r\n制度の変更を申請すると元には戻せなくなります";
        }
        break;
    case dialog_layout::kItemShop:
        placeOKAndCancel(OKCaption, false);
        buildItemShop(OKCaption);
        break;
    case dialog_layout::kUseItem:
        placeOKAndCancel(OKCaption, false);
        placeGrid(kSingleSelectLeft, false, "アイテムを使う", kFiveRows, context_.items.GetItemConsumeData());
        break;
    case dialog_layout::kCourse:
        placeGrid(kSingleSelectLeft, false, "進路", kSixRows, context_.students.GetCourse());
        placeOKAndCancel(OKCaption, false);
        break;
    case dialog_layout::kBuildingItem:
        placeGrid(kSingleSelectLeft, false, "建物アイテム", kFiveRows,
                  context_.items.GetConstructItemData(key(scratch_key::kBuilding)));
        placeOKAndCancel(OKCaption, false);
        break;
    // Both unit pickers share one layout; their grid is filled by the fillGrid step that the
    // message type's row provides.
    case dialog_layout::kFormation:
    case dialog_layout::kBattleItem:
        placeOKAndCancel(OKCaption, false);
        fillGridOfType();
        break;
    case dialog_layout::kBonus:
        placeGrid(kSingleSelectLeft, false, "ボーナス", kSixRows, context_.contracts.GetBonusData());
        placeOKAndCancel(OKCaption, false);
        break;
    case dialog_layout::kTimetablePicker:
        // Here the grid is filled before the buttons are placed, the reverse of the unit pickers.
        fillGridOfType();
        placeOKAndCancel(OKCaption, false);
        break;
    // An unknown kind places no button, so Enter and Escape do nothing and the dialog can only be
    // closed through Close.
    default:
        break;
    }
}

// Buying (or selling what is held by count) takes a quantity; an item held
// unit by unit is sold by marking the units.
void MessageDialog::buildItemShop(const std::string& OKCaption) {
    const std::string item = key(scratch_key::kItem);
    // Buying caps the slider at the facade's maximum for the item.
    if (OKCaption == mode_word::kBuy) {
        placeSlider(context_.items.GetMaxItem(item));
    } else if (context_.items.GetIsItemMaterial(item)) {
        const DialogType* type = currentType();
        // A material sold by count caps the slider at the held count in column 3 of the opener's
        // chosen row. Without a listCell step the cap is 0.
        placeSlider(type != nullptr && type->listCell ? host::runtime::CLng(type->listCell(kShopCountColumn))
                                                      : 0);
    } else {
        // Anything else is sold by marking units in a multi-select storage grid, whose column 2
        // markedUnits later reads.
        placeGrid(kMultiSelectLeft, true, "倉庫", kFiveRows, context_.items.GetItemStorageData(item));
    }
}

// The opener fills the grid of its pickers.
void MessageDialog::fillGridOfType() {
    if (const DialogType* type = currentType(); type != nullptr && type->fillGrid) type->fillGrid(GGMSG);
}

// Buying: what the money pays for, without passing 100 shares held; selling:
// the shares held. A price of 0 or less buys nothing.
std::int32_t MessageDialog::sharesMaximum(const std::string& OKCaption) const {
    const std::int32_t held = context_.CTMP.GetDataSingle(scratch_key::kSharesHeld);
    if (OKCaption != mode_word::kBuy) return held;
    const std::int32_t price = context_.CTMP.GetDataSingle(scratch_key::kSharePrice);
    // A price of 0 or less returns before the division, so it never divides by zero.
    if (price <= 0) return 0;
    std::int32_t maximum = context_.status.GetMoney() / price;
    // For example, money 1000 at price 300 gives 3, but with 98 shares held 98 + 3 passes 100, so
    // the maximum becomes 2.
    if (maximum + held > kMostSharesHeld) maximum = kMostSharesHeld - held;
    return maximum;
}

void MessageDialog::placeGrid(std::int16_t left, bool multiSelect, const std::string& setName,
                              std::int16_t visibleRows,
                              const host::runtime::Collection<clsGetGridData>& rows) {
    auto& picMSG = context_.pictures.picMSG;
    // Only the position changes, to (left, 100); the grid keeps its size.
    GGMSG.Move(left, kGridTop, GGMSG.Width(), GGMSG.Height());
    GGMSG.MultiSelect(multiSelect);
    GGMSG.SetBackImage(picMSG.hDC(), left, kGridTop);
    fillGridRows(GGMSG, setName, visibleRows, 0, rows);
    GGMSG.Paint(-1, 0);
    GGMSG.setVisible(true);
}
