/*
 * Runs the list screen's sub-command buttons, dispatching on the facade's current menu. On the
 * data, building and contract menus a button swaps the grid to the sub-list its caption names. On
 * the teacher and student menus it opens a confirming dialog about the person held in scratch
 * state. On the new-students menu, button 0 checks every row and stores how many rows it checked.
 * Each dialog goes through openDialog, which disables picSchool before the dialog opens over it.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"
#include "app/shell/dialog/dialog_layouts.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "grids/flag_scope.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/student_facade.h"
#include "state/facade/timetable_facade.h"

namespace {

namespace captions = school_captions;
constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kListRows = 20;
// A list with the ability gauges under it.
constexpr std::int16_t kListRowsOverGauges = 11;

enum TeacherCommand { kCancelContract = 0, kBonus = 1 };
enum StudentCommand { kUseItem = 0, kCourse = 1 };

} // namespace

void SchoolScreen::GLCommand_Click(int Index) {
    const MenuKey menu = context_.status.GetMenu();
    if (menu == captions::kSchoolData || menu == captions::kBuildingData || menu == captions::kContract) {
        switchSubList(Index);
    } else if (menu == captions::kTeachers) {
        teacherCommand(Index);
    } else if (menu == captions::kStudents) {
        studentCommand(Index);
    } else if (menu == captions::kNewStudents && Index == 0) {
        // Marks every newcomer; the action button stays as it is.
        for (std::int16_t r = 0; r <= GGSchool.Rows(); ++r)
            GGSchool.Checked(r, true);
        // Rows() is the last row index, as the loop bound shows, so the count is one more: Rows()
        // of 4 means five newcomers.
        context_.CTMP.SetDataSingle(scratch_key::kNewcomerCount,
                                    static_cast<std::int16_t>(GGSchool.Rows() + 1));
    }
}

// The list becomes the sub-list the button names; a click while a switch
// fills the list is dropped.
void SchoolScreen::switchSubList(int Index) {
    if (subListSwitching_) return;
    const FlagScope switching(subListSwitching_);
    auto& picSchool = context_.pictures.picSchool;
    picSchool.setEnabled(false);
    const std::string caption = GLCommand(Index).Text();
    // A caption with no menu key leaves the facade's sub-menu unchanged. The branches below then
    // see an empty optional, which equals no key.
    const std::optional<MenuKey> subMenu = menuKeyNamed(caption);
    if (subMenu) context_.status.SetSubMenu(*subMenu);
    std::int16_t visibleRows = kListRows;
    const MenuKey menu = context_.status.GetMenu();
    if (menu == captions::kSchoolData) {
        if (subMenu == captions::kGraduates) {
            // Gauge 0 is chosen in scratch state to match the gauge selected just below.
            context_.CTMP.SetDataSingle(scratch_key::kChosenGauge, std::int16_t{0});
            visibleRows = kListRowsOverGauges;
            for (int i = 0; i <= GParam.UBound(); ++i)
                GParam(i).Selected(false);
            GParam(0).Selected(true);
        } else {
            for (int i = 0; i <= GParam.UBound(); ++i)
                GParam(i).setVisible(false);
        }
    } else if (menu == captions::kContract) {
        // The new list has no mark: a person marked on the other list is not offered here.
        GLContract.Enable(false);
        visibleRows = kListRowsOverGauges;
    } else if (menu == captions::kBuildingData) {
        GLContract.Enable(false);
        // The action button is shown here only for the school-grounds sub-list.
        GLContract.setVisible(context_.status.GetSubMenu() == captions::kSchoolGrounds);
    }
    // The new list is filled with no sort column. Only the graduates and contract lists get the
    // shorter height.
    FillSchoolGrid(caption, kNoSort, 0, visibleRows);
    // Re-enabled only after the fill, so the screen takes no input while the grid is rebuilt.
    picSchool.setEnabled(true);
    // Fires the button's leave handler, which puts the school-menu tip back in the message box.
    GLCommand(Index).MouseLeave();
    // This runs after the fill, so the scout list always ends with every gauge and bar hidden and
    // the scout tips in the message box.
    if (context_.status.GetSubMenu() == captions::kScouts) {
        for (int i = 0; i <= GParam.UBound(); ++i) {
            GParam(i).setVisible(false);
            GExp(i).setVisible(false);
        }
        GMSGSchool.Text(context_.lists.GetContractScoutTips());
    }
}

void SchoolScreen::teacherCommand(int Index) {
    // Reads the name that row selection left in scratch state. Both commands act on that person.
    const std::string teacher = context_.CTMP.GetDataSingle(scratch_key::kPersonName);
    if (Index == kCancelContract) {
        std::string text = teacher + "との契約を解除します";
        // A second line is appended only when the teacher is assigned to a class right now.
        if (context_.timetable.CheckClassTeacherNow(teacher))
            text += "\r\n担当している授業がありますが、今後は休講になります";
        openDialog(message_type::kTeacherCancel, text, "OK");
    } else if (Index == kBonus) {
        openDialog(message_type::kBonus, teacher + "にいくらボーナスを出しますか", "OK");
    }
}

void SchoolScreen::studentCommand(int Index) {
    // Any other index returns here, before the sub-menu is changed.
    if (Index != kUseItem && Index != kCourse) return;
    if (const std::optional<MenuKey> subMenu = menuKeyNamed(GLCommand(Index).Text()))
        context_.status.SetSubMenu(*subMenu);
    if (Index == kUseItem) {
        openDialog(message_type::kUseItem, "生徒にアイテムを一個使用します", "使用する");
    } else if (context_.students.CheckCourse(context_.CTMP.GetDataSingle(scratch_key::kStudentName))) {
        openDialog(
            message_type::kCourse,
            "どの職業を勧めますか?\r\n指導は期間中に一度だけです。\r\nまた指導に失敗することもあります。",
            "指導する");
    } else {
        openDialog(message_type::kCourse, "進路指導済みです", "OK", dialog_layout::kNotice);
    }
}

// The school is disabled under the dialog of the message type, in the
// type's layout or the one given.
void SchoolScreen::openDialog(std::int32_t type, const std::string& text, const std::string& action,
                              std::optional<std::int32_t> layout) {
    auto& picSchool = context_.pictures.picSchool;
    picSchool.setEnabled(false);
    // An explicit layout overrides the one the message type would use.
    if (layout)
        OpenDialogAs(context_, type, *layout, picSchool, "picSchool", text, action);
    else
        OpenDialog(context_, type, picSchool, "picSchool", text, action);
}
