/*
 * Builds the week view of the class screen and handles its slot buttons. ShowClassScreen clears
 * the scratch class data and sets each slot's enabled state, caption and type number from the
 * timetable. It then loads every student's schedule for every slot into that scratch data before
 * showing picClass. A click opens a slot's detail unless it has no lesson, and a right click moves
 * the slot to the next lesson type, stores its number and shows the slot's check result as a tip.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/class/class_captions.h"
#include "app/screens/class/week_names.h"

#include "platform/rules/mdl_zrd_func.h"
#include "state/facade/status_facade.h"
#include "state/facade/timetable_facade.h"
#include "state/menu_keys.h"
#include "students/lessons/cls_class_schedule.h"

#include <vector>

namespace {

namespace captions = class_captions;

// Any caption other than the whole-class or individual one counts as no lesson.
std::int32_t typeNumber(const std::string& caption) {
    if (caption == captions::kWholeClass) return clsClassSchedule::WholeClass;
    if (caption == captions::kIndividual) return clsClassSchedule::Individual;
    return clsClassSchedule::NoLesson;
}

} // namespace

// Every student's name of the roster; none for an empty roster.
std::vector<std::string> ClassScreen::studentNames() const {
    const clsGetGridData row = context_.timetable.GetStudentName();
    std::vector<std::string> names;
    // Cols() is treated as the last index; empty names are skipped.
    for (std::int16_t k = 0; k <= row.Cols(); ++k)
        if (!row.Data(k).empty()) names.push_back(row.Data(k));
    return names;
}

void ClassScreen::ShowClassScreen() {
    clsTMPData& CTMP = context_.CTMP;
    context_.status.SetMenu(menu_key::kTimetable);
    GMSGClass.setVisible(false);
    // Cleared before refilling, so nothing from an earlier visit stays in the scratch data.
    CTMP.ClassClear();
    for (int i = 0; i <= GLClass.UBound(); ++i) {
        const auto s = static_cast<std::int16_t>(i);
        GLClass(s).Enable(context_.timetable.GetClassEnable(s));
        GLClass(s).Text(context_.timetable.GetClassType(s));
        // A slot's copy button follows the slot's own enabled state.
        GLClassCopy(s).Enable(GLClass(s).Enable());
        CTMP.SetClassType(s, context_.timetable.GetClassTypeAsNumber(s));
    }
    // Every student's schedule is loaded for every slot, so the scratch data holds all rows before
    // any slot is opened.
    for (const std::string& name : studentNames())
        for (int s = 0; s <= GLClass.UBound(); ++s)
            CTMP.SetClass(context_.timetable.GetSchedule(name, static_cast<std::int16_t>(s)), facts_);
    // The second to-school command needs the timetable's CheckClass.
    GLClasstoSchool(1).Enable(context_.timetable.CheckClass());
    context_.screens.ActivateScreen(context_.pictures.picClass);
    context_.DoEvents();
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        GLClass(s).setVisible(true);
        GLClassCopy(s).setVisible(true);
    }
    for (int i = 0; i <= lblWeek.UBound(); ++i)
        lblWeek(i).setVisible(true);
    GMSGClass.Text(context_.status.GetMSGTips(std::string(captions::kTitle)));
    GMSGClass.setVisible(true);
    GLClassMenu.Text(std::string(captions::kTitle));
}

std::string ClassScreen::GetClassSlotCaption(std::int16_t slot) {
    // slot / kPeriods picks the day name and slot % kPeriods + 1 the period counted from 1, so
    // slot kPeriods + 1 is the second day's second period.
    return gWeekNames[static_cast<std::size_t>(slot / captions::kPeriods)] + "曜日" +
           std::to_string(slot % captions::kPeriods + 1) + "時間目の授業設定";
}

void ClassScreen::GLClass_Click(int Index) {
    // A no-lesson slot has no detail to open.
    if (GLClass(Index).Text() == captions::kNoLesson) return;
    ShowClassSlotDetail(static_cast<std::int16_t>(Index));
    GLClass(Index).MouseLeave();
}

// Only on the first day of a month: the next lesson type; the students'
// entries stay.
void ClassScreen::GLClass_RightClick(int Index) {
    if (!context_.timetable.CheckClass()) return;
    ctrGraphicalLabelLite& slot = GLClass(Index);
    slot.Text(mdlZRDFunc::GetNextClassType(slot.Text()));
    // The stored type number follows the new caption through typeNumber.
    context_.CTMP.SetClassType(static_cast<std::int16_t>(Index), typeNumber(slot.Text()));
    showSlotTip(Index);
}

void ClassScreen::showSlotTip(int Index) {
    const clsTMPData& CTMP = context_.CTMP;
    const auto slot = static_cast<std::int16_t>(Index);
    std::string ErrMSG;
    // CheckClass fills ErrMSG, which is appended only when the check fails.
    const std::string verdict = CTMP.CheckClass(slot, ErrMSG, facts_)
                                    ? "この時間の授業設定に問題はありません"
                                    : "この時間の授業設定におかしいところがあります\r\n" + ErrMSG;
    // A whole-class slot also lists its lesson, teacher and item above the verdict; other slots
    // show only the verdict.
    if (CTMP.GetClassType(slot) == clsClassSchedule::WholeClass)
        GMSGClass.Text("授業名:" + CTMP.GetClassName(slot) + "\r\n教師名:" + CTMP.GetClassTeacher(slot) +
                       "\r\n使用アイテム:" + CTMP.GetUseItem(slot) + "\r\n" + verdict);
    else
        GMSGClass.Text(verdict);
}
