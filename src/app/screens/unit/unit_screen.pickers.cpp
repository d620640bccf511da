/*
 * Runs the unit screen's formation and battle-item pickers through the shared modal dialog. A
 * click on the line or item label disables picUnit, hides the member grid GGUnit and opens the
 * dialog for the matching message type. The two Fill methods give the dialog's grid its rows at a
 * fixed spot on picMSG. ApplyPickedLine and ApplyPickedItem read the picked name from the CTMP
 * scratch store under its key and redraw the status. EndUnitPick gives back what the click took
 * away.
 */
#include "app/screens/unit/unit_screen.h"

#include "app/screens/unit/unit_captions.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "grids/list_grid/fill_grid_rows.h"
#include "state/facade/unit_facade.h"

namespace {

namespace captions = unit_captions;

constexpr std::int16_t kPickerLeft = 25;
constexpr std::int16_t kPickerTop = 60;
constexpr std::int16_t kPickerRows = 7;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;

} // namespace

// The member list goes while a picker is open, so that its rows do not show
// through the picker's.
void UnitScreen::GLUnitLine_Click() {
    auto& picUnit = context_.pictures.picUnit;
    picUnit.setEnabled(false);
    GGUnit.setVisible(false);
    // The region starts at picUnit's top-left, so the dialog's backdrop is that 500 by 300 corner
    // of the unit screen.
    OpenDialog(context_, message_type::kFormation, picUnit, "picUnit", std::string(captions::kPickLine),
               std::string(captions::kPick), {.Left = 0, .Top = 0, .Width = 500, .Height = 300});
}

void UnitScreen::GLUnitItem_Click() {
    auto& picUnit = context_.pictures.picUnit;
    picUnit.setEnabled(false);
    GGUnit.setVisible(false);
    OpenDialog(context_, message_type::kBattleItem, picUnit, "picUnit", std::string(captions::kPickItem),
               std::string(captions::kPick), {.Left = 0, .Top = 0, .Width = 600, .Height = 300});
}

void UnitScreen::GLUnitItem_RightClick() {
    // A right click drops the chosen item, and the status is worked out again without it.
    GLUnitItemData.Text("");
    ShowUnitStatus();
}

void UnitScreen::FillLineSelectGrid(ctrGraphicalGridVer2& GGMSG) {
    fillPickerGrid(GGMSG, std::string(captions::kLineColumns), context_.units.GetSelectLineData());
}

void UnitScreen::FillBattleItemGrid(ctrGraphicalGridVer2& GGMSG) {
    fillPickerGrid(GGMSG, std::string(captions::kItemColumns), context_.units.GetBattleItemData());
}

void UnitScreen::fillPickerGrid(ctrGraphicalGridVer2& GGMSG, const std::string& setName,
                                const host::runtime::Collection<clsGetGridData>& rows) {
    GGMSG.MultiSelect(false);
    // Only the position changes, to (25, 60); the grid keeps its own width and height.
    GGMSG.Move(kPickerLeft, kPickerTop, GGMSG.Width(), GGMSG.Height());
    // The back image comes from picMSG at the same offset as the grid, so the grid's background
    // matches the dialog surface under it.
    GGMSG.SetBackImage(context_.pictures.picMSG.hDC(), kPickerLeft, kPickerTop);
    fillGridRows(GGMSG, setName, kPickerRows, kRowHeight, rows);
    GGMSG.Paint(-1, 0);
    GGMSG.setVisible(true);
}

void UnitScreen::ApplyPickedLine() {
    const std::string line = context_.CTMP.GetDataSingle(scratch_key::kPickedFormation);
    GLUnitLineData.Text(line);
    // A new formation resets the members before its cells are drawn, and the status comes last so
    // it shows both changes.
    ResetUnitMembers();
    DrawLineCells(line);
    ShowUnitStatus();
}

void UnitScreen::ApplyPickedItem() {
    GLUnitItemData.Text(context_.CTMP.GetDataSingle(scratch_key::kPickedBattleItem));
    ShowUnitStatus();
}

void UnitScreen::EndUnitPick() {
    GGUnit.setVisible(true);
    context_.pictures.picUnit.setEnabled(true);
    // Ends any hover left on the two labels that open the pickers.
    GLUnitLine.MouseLeave();
    GLUnitItem.MouseLeave();
}
