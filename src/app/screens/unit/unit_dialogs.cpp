/*
 * Registers the unit screen's two picker message types, the formation picker and the battle-item
 * picker, in the shared dialog table. Both are wired the same way: OK runs the matching Apply
 * method and closes the dialog, and closing ends the pick. The grid is filled by the screen, a
 * marked row's name is kept under its own scratch key, and a hovered row shows that name's tip
 * from the unit facade.
 */
#include "app/screens/unit/unit_screen.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_dialog.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/unit_facade.h"

// The line and battle-item pickers: the marked row is the answer, OK takes
// it, the row under the pointer has its tip, the closing gives the screen
// back.
void UnitScreen::RegisterDialogs(DialogTypes& types) {
    // Turns a member-function pointer into an OK handler; the handlers capture this, so the screen
    // must outlive the registered types.
    const auto picked = [this](void (UnitScreen::*apply)()) {
        return [this, apply](MessageDialog&) {
            (this->*apply)();
            return DialogNext::Close;
        };
    };
    // Both types share this close handler, so the screen is given back the same way whichever
    // picker closed.
    const auto closed = [this](MessageDialog&) { EndUnitPick(); };
    types.add(
        message_type::kFormation,
        {.layout = dialog_layout::kFormation,
         .ok = picked(&UnitScreen::ApplyPickedLine),
         .close = closed,
         .fillGrid = [this](ctrGraphicalGridVer2& grid) { FillLineSelectGrid(grid); },
         .rowMarked =
             [](MessageDialog& dialog, std::int16_t row) {
                 // The line picker and the item picker keep their marked names under different
                 // scratch keys, so neither overwrites the other.
                 return dialog.keepMarkedName(row, scratch_key::kPickedFormation);
             },
         .rowTip =
             [this](const std::string& name) { ShowUnitTips(context_.units.GetSelectLineDataTips(name)); }});
    types.add(
        message_type::kBattleItem,
        {.layout = dialog_layout::kBattleItem,
         .ok = picked(&UnitScreen::ApplyPickedItem),
         .close = closed,
         .fillGrid = [this](ctrGraphicalGridVer2& grid) { FillBattleItemGrid(grid); },
         .rowMarked =
             [](MessageDialog& dialog, std::int16_t row) {
                 return dialog.keepMarkedName(row, scratch_key::kPickedBattleItem);
             },
         .rowTip =
             [this](const std::string& name) { ShowUnitTips(context_.units.GetBattleItemDataTips(name)); }});
}
