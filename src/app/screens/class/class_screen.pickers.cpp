/*
 * Runs the pick dialog of one lesson slot's settings. A setting button either applies the setting
 * or stores which kind is being picked (lesson, teacher or item) in the scratch data, then opens
 * the timetable picker over picClass with a matching prompt. The dialog fills its grid through
 * FillClassPickerGrid, which reads that kind back. A chosen row ends in ClassPickerChosen, which
 * writes the picked entry into the label of the same kind and rechecks the slot. The kind must be
 * stored before the dialog opens, since both later steps read it.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/class/class_captions.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "grids/list_grid/fill_grid_rows.h"
#include "state/facade/status_facade.h"
#include "state/facade/timetable_facade.h"
#include "students/lessons/cls_class_schedule.h"

#include <array>

namespace {

namespace captions = class_captions;

// Setting button 3 applies the slot setting; buttons 0, 1 and 2 open the picker for lesson,
// teacher and item.
constexpr int kApplyButton = 3;
// One grid column caption per picker kind, indexed by the kind stored under kPickerKind.
constexpr std::array<const char*, 3> kPickerColumns = {"担当授業", "担当教師", "授業アイテム"};
constexpr std::int16_t kGridLeft = 25;
constexpr std::int16_t kGridTop = 60;
constexpr std::int16_t kVisibleRows = 8;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
// The pick dialog covers the top left of the screen.
constexpr DialogRegion kPickerRegion{.Left = 0, .Top = 0, .Width = 500, .Height = 300};

} // namespace

void ClassScreen::GLClassSetting_Click(int Index) {
    // The sub-menu caption is set before branching, so the apply button sets it too; Index must
    // lie inside kSettingButtons.
    context_.status.SetSubMenu(captions::kSettingButtons[static_cast<std::size_t>(Index)]);
    if (Index == kApplyButton) {
        applySetting();
        return;
    }
    // The lesson already picked; the teacher and item prompts name it.
    const std::string lesson = GLClassData(0).Text();
    std::string text;
    switch (Index) {
    case 0:
        text = "授業を選択してください";
        break;
    case 1:
        // For lesson "X" whose needed ability is 3, the prompt reads "X(3)", then a line break,
        // then the request to pick a teacher.
        text = lesson + "(" + std::to_string(context_.timetable.GetClassNeedAbility(lesson)) + ")\r\n" +
               "を担当する教師を選択してください";
        break;
    // Reached by index 2, since index 3 returned above.
    default:
        text = lesson + "に使用するアイテムを選択してください";
        break;
    }
    clsTMPData& CTMP = context_.CTMP;
    // Must be stored before OpenDialog: the grid fill and the chosen-row handler both read it.
    CTMP.SetDataSingle(scratch_key::kPickerKind, static_cast<std::int16_t>(Index));
    auto& picClass = context_.pictures.picClass;
    // The class screen takes no input while the picker is open.
    picClass.setEnabled(false);
    OpenDialog(context_, message_type::kTimetablePicker, picClass, "picClass", text, "選択する",
               kPickerRegion);
}

// In an individual slot every group keeps its own lesson, teacher and item,
// so what the list already holds is left out.
void ClassScreen::FillClassPickerGrid(ctrGraphicalGridVer2& GGMSG) {
    const clsTMPData& CTMP = context_.CTMP;
    const auto kind = CTMP.GetDataSingle(scratch_key::kPickerKind);
    const std::int32_t type = CTMP.GetClassType(editedSlot());
    const host::runtime::Collection<clsGetGridData> exclude =
        type == clsClassSchedule::Individual ? usedValues(kind) : host::runtime::Collection<clsGetGridData>{};
    const auto rows = context_.timetable.GetClassData(kind, type, exclude, GLClassData(0).Text());
    // With no candidates the grid is hidden and nothing can be picked.
    if (!rows || rows->count() == 0) {
        GGMSG.setVisible(false);
        return;
    }
    // Kind indexes a three-entry array, so it must be 0, 1 or 2.
    const std::string set = kPickerColumns[static_cast<std::size_t>(kind)];
    GGMSG.MultiSelect(false);
    GGMSG.Move(kGridLeft, kGridTop, GGMSG.Width(), GGMSG.Height());
    // The background is taken from picMSG at the same point the grid was moved to, so it lines up
    // behind the grid.
    GGMSG.SetBackImage(context_.pictures.picMSG.hDC(), kGridLeft, kGridTop);
    fillGridRows(GGMSG, set, kVisibleRows, kRowHeight, *rows);
    GGMSG.Paint(-1, 0);
    GGMSG.setVisible(true);
}

void ClassScreen::ClassPickerChosen() {
    const clsTMPData& CTMP = context_.CTMP;
    // The picker kind doubles as the GLClassData index: 0 lesson, 1 teacher, 2 item.
    GLClassData(CTMP.GetDataSingle(scratch_key::kPickerKind))
        .Text(CTMP.GetDataSingle(scratch_key::kPickedSlotEntry));
    // A new pick can change which buttons may be used, so the slot is checked again.
    CheckClassSlotSetting();
}
