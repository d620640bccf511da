/*
 * Registers the class screen's four message types in the dialog table, each row pairing a layout
 * with lambdas that call back into ClassScreen. The pick dialog's OK turns the marked name into
 * the pending choice, and FillClassPickerGrid fills its grid. Its hover tips show a teacher's data
 * only while the teacher picker's sub-menu is open. The faults notice hides the report box when it
 * closes. Every close step re-enables picClass, which was disabled before the dialog opened, so
 * the screen takes input again.
 */
#include "app/screens/class/class_screen.h"

#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_dialog.h"
#include "app/shell/dialog/message_types.h"

#include "state/facade/status_facade.h"
#include "state/facade/timetable_facade.h"

namespace {

namespace type = message_type;
namespace layout = dialog_layout;

// GLClasstoSchool's commit button.
constexpr int kCommitButton = 1;

} // namespace

// The timetable pick dialog, the week's faults in the report box and the
// slot copy's refusal and question; each closing gives the screen back.
void ClassScreen::RegisterDialogs(DialogTypes& types, ReportWindow& report) {
    // Shared close step for the copy refusal and the copy question: it only re-enables picClass,
    // which CopyClassSlot disabled before opening either dialog.
    const auto givenBack = [this](MessageDialog&) { context_.pictures.picClass.setEnabled(true); };
    const auto pickingTeacher = [this] { return context_.status.GetSubMenu() == menu_key::kPickTeacher; };
    types.add(type::kTimetablePicker,
              {.layout = layout::kTimetablePicker,
               .ok =
                   [this](MessageDialog&) {
                       ClassPickerChosen();
                       return DialogNext::Close;
                   },
               .close =
                   [this](MessageDialog&) {
                       // The picker kind stored in CTMP is used here as the index of a setting
                       // button, whose hover state is cleared so it does not stay lit after the
                       // dialog goes.
                       GLClassSetting(context_.CTMP.GetDataSingle(scratch_key::kPickerKind)).MouseLeave();
                       context_.pictures.picClass.setEnabled(true);
                   },
               .fillGrid = [this](ctrGraphicalGridVer2& grid) { FillClassPickerGrid(grid); },
               .rowMarked =
                   [](MessageDialog& dialog, std::int16_t row) {
                       // Marking is left to the dialog, which keeps the marked row's name in CTMP
                       // under kPickedSlotEntry.
                       return dialog.keepMarkedName(row, scratch_key::kPickedSlotEntry);
                   },
               .rowTip =
                   [this, pickingTeacher](const std::string& name) {
                       if (pickingTeacher()) GMSGClass.Text(context_.timetable.GetClassTeacherData(name));
                   },
               .gridLeft =
                   [this, pickingTeacher] {
                       if (pickingTeacher()) GMSGClass.Text("教師を選択してください");
                   }});
    // The report window is captured by reference, so it must outlive the rows of this table.
    types.add(type::kTimetableFaults, {.layout = layout::kNotice, .close = [this, &report](MessageDialog&) {
                                           report.GMSGReport.setVisible(false);
                                           GLClasstoSchool(kCommitButton).MouseLeave();
                                           context_.pictures.picClass.setEnabled(true);
                                       }});
    types.add(type::kClassCopyRefused, {.layout = layout::kNotice, .close = givenBack});
    // The copy lets input through; a second answer would copy again.
    types.add(type::kClassCopyQuestion, {.layout = layout::kQuestion,
                                         .ok =
                                             [this](MessageDialog& dialog) {
                                                 // Both answers are disabled before DoEvents lets
                                                 // queued input run, so any click it processes finds
                                                 // nothing to press; only Cancel is turned back on
                                                 // afterwards, and OK stays off as the dialog closes.
                                                 dialog.GLMSGExcute.Enable(false);
                                                 dialog.GLMSGCancel.Enable(false);
                                                 context_.DoEvents();
                                                 ClassSlotCopyConfirmed();
                                                 dialog.GLMSGCancel.Enable(true);
                                                 return DialogNext::Close;
                                             },
                                         .close = givenBack});
}
