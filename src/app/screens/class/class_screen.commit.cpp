/*
 * Ends an edit of the class screen. The commit button first checks every enabled slot in CTMP. If
 * any slot fails, the faults are listed in the report box; otherwise the whole timetable is
 * written to the facade. Both buttons then clear CTMP and return to the school screen.
 * GLClasstoSchool_Click commits only after CheckWeekSchedule leaves Msg empty.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/class/class_captions.h"
#include "app/screens/class/week_names.h"
#include "app/shell/dialog/message_types.h"

#include "platform/rules/mdl_zrd_func.h"
#include "state/facade/timetable_facade.h"

namespace {

namespace captions = class_captions;

// Indices of GLClasstoSchool, in the same order as kExitButtons' captions.
enum ExitButton { kCancel = 0, kCommit = 1 };

} // namespace

void ClassScreen::CheckWeekSchedule(std::string& Msg, bool& Ok) {
    // Disabled slots are skipped, so only usable slots can produce faults.
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        if (!GLClass(s).Enable()) continue;
        std::string ErrMSG;
        if (context_.CTMP.CheckClass(static_cast<std::int16_t>(s), ErrMSG, facts_)) continue;
        mdlZRDFunc::AddLineBreak(Msg);
        // Slot s is day s / 8 and period s % 8 + 1; for example, slot 13 is day index 1, period 6.
        Msg += gWeekNames[static_cast<std::size_t>(s / captions::kPeriods)];
        Msg += "曜日";
        Msg += std::to_string(s % captions::kPeriods + 1);
        Msg += "時間目\r\n";
        Msg += ErrMSG;
    }
    // Ok depends only on whether Msg is empty, so the caller must pass in an empty Msg; any text
    // already in it counts as a fault.
    Ok = Msg.empty();
    if (!Ok) Msg += "\r\nにおかしい設定があります";
}

void ClassScreen::CommitSchedule() {
    clsTMPData& CTMP = context_.CTMP;
    for (int i = 0; i <= GLClass.UBound(); ++i) {
        const auto s = static_cast<std::int16_t>(i);
        context_.timetable.SetClassTypeAsNumber(s, CTMP.GetClassType(s), CTMP.GetClassName(s),
                                                CTMP.GetClassTeacher(s), CTMP.GetUseItem(s));
    }
    context_.timetable.SetStudentSchedule(CTMP.GetClassData());
}

void ClassScreen::GLClasstoSchool_Click(int Index) {
    if (Index == kCommit) {
        std::string Msg;
        bool Ok = false;
        CheckWeekSchedule(Msg, Ok);
        if (!Ok) {
            context_.pictures.picClass.setEnabled(false);
            context_.ProcessingFlag = false;
            // Recording kTimetableFaults in CTMP marks which message type the report belongs to;
            // that type's close step gives picClass back.
            context_.CTMP.SetMSGType(message_type::kTimetableFaults);
            showReport_(Msg + "\r\nここをクリックしてください");
            return;
        }
        CommitSchedule();
    }
    returnToSchool(Index);
}

void ClassScreen::returnToSchool(int Index) {
    // Cancel also reaches this point, so CTMP is cleared whether or not anything was committed.
    context_.CTMP.ClassClear();
    context_.pictures.picClass.setEnabled(false);
    context_.pictures.picSchool.setEnabled(true);
    context_.screens.ShowSchoolMenu(false);
    context_.pictures.picSchool.ZOrder(0);
    GLClasstoSchool(Index).MouseLeave();
}
