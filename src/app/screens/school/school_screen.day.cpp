#include "app/screens/school/school_screen.h"

#include "app/screens/class/class_captions.h"
#include "app/screens/school/school_captions.h"
#include "app/shell/dialog/message_types.h"
#include "app/shell/dialog/open_dialog.h"

#include "state/facade/day_facade.h"
#include "state/facade/status_facade.h"

#include <functional>
#include <string>
#include <vector>

namespace {

namespace captions = school_captions;

enum DateCommand { kLesson = 0, kNextDay = 1, kWeekend = 2, kCamp = 3 };
// DateForword's kinds: one day, up to Saturday.
constexpr std::int16_t kOneDay = 1;
constexpr std::int16_t kToSaturday = 2;

// One line per weekday with unset periods: "月曜日1・3時間目".
std::string periodLines(const std::vector<std::int16_t>& slots) {
    std::string lines;
    int lineDay = -1;
    for (const std::int16_t slot : slots) {
        const int day = slot / class_captions::kPeriods;
        if (day != lineDay) {
            if (lineDay >= 0) lines += "時間目";
            lines += "\r\n";
            lines += class_captions::kWeekNames[static_cast<std::size_t>(day)];
            lines += "曜日";
            lineDay = day;
        } else {
            lines += "・";
        }
        lines += std::to_string(slot % class_captions::kPeriods + 1);
    }
    if (lineDay >= 0) lines += "時間目";
    return lines;
}

} // namespace

// A command that fails has put the game back; its reports are void, and the
// screen, in front of the lesson pictures, shows that game and is given back
// before the error is told.
void SchoolScreen::runBusy(const std::function<void()>& command) {
    auto& picSchool = context_.pictures.picSchool;
    picSchool.setEnabled(false);
    context_.ProcessingFlag = true;
    try {
        command();
    } catch (...) {
        context_.ProcessingFlag = false;
        context_.screens.hideReport();
        RefreshStatusView();
        ShowSchoolMenu(false);
        context_.screens.ActivateScreen(picSchool);
        throw;
    }
}

void SchoolScreen::GLDate_Click(int Index) {
    // Time does not move on the first of a month until every timetable is set.
    if (Index != kLesson && !context_.status.CheckClassSetting()) {
        auto& picSchool = context_.pictures.picSchool;
        picSchool.setEnabled(false);
        OpenDialog(context_, message_type::kTimetableNotFinished, picSchool, "picSchool",
                   "生徒の授業の設定が終わっていません" + periodLines(context_.status.GetUnsetClassSlots()),
                   "OK");
        return;
    }
    switch (Index) {
    case kNextDay:
    case kWeekend:
        context_.CTMP.TurnEndMSGClear();
        runBusy([&] { context_.days.DateForword(Index == kNextDay ? kOneDay : kToSaturday); });
        break;
    case kLesson:
        context_.status.SetMenu(captions::kLessonRunning);
        runBusy([&] {
            GLDate(kLesson).Enable(context_.status.CheckDateCommand(kLesson));
            context_.days.ClassForword();
        });
        break;
    case kCamp:
        context_.status.SetMenu(captions::kCamp);
        SelectSchoolMenu();
        break;
    default:
        break;
    }
    GLDate(Index).MouseLeave();
}
