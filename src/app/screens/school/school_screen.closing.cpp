#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"

#include "state/facade/day_facade.h"
#include "state/facade/status_facade.h"

namespace {

namespace captions = school_captions;

constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kListRows = 20;
// GLDate's "次の日へ", "週末へ" and "合宿".
constexpr int kFirstDayButton = 1;
constexpr int kLastDayButton = 3;
// DateForword's kind that runs the camp month.
constexpr std::int16_t kCampDays = 3;

} // namespace

// "いいえ" to a new-year list's question: the list stays for another choice.
void SchoolScreen::newYearListKept() {
    context_.pictures.picSchool.setEnabled(true);
    GLContract.MouseLeave();
}

// The admitted are newcomers no more: no row may name them until the next list.
void SchoolScreen::admissionClosed() {
    emptySchoolGrid(kListRows);
    ResetParamGraphs();
    sponsorsClosed();
}

// The new year's wait for the list's answer ends. The answered list takes no
// input while the wait still pumps (the school is given back once it ends):
// a click queued behind the answer would mark a row and ask the question
// again, and leave it open over the next screens.
void SchoolScreen::sponsorsClosed() {
    GLContract.MouseLeave();
    GLContract.Enable(false);
    context_.ClickWaitFlag = false;
}

void SchoolScreen::contractClosed() {
    GLCommand(0).Enable(context_.status.CheckCommand(0, ""));
    GLCommand(1).Enable(context_.status.CheckCommand(1, ""));
    FillSchoolGrid("", kNoSort, 0, kListRows);
    context_.pictures.picSchool.setEnabled(true);
    GLContract.MouseLeave();
    GLContract.Enable(false);
    context_.screens.RefreshStatusView();
    ResetParamGraphs();
    GMSGSchool.Text(context_.status.GetSchoolMenuTips());
}

// The refilled list has no teacher marked for either command.
void SchoolScreen::teacherCancelClosed() {
    for (int i : {0, 1}) {
        GLCommand(i).MouseLeave();
        GLCommand(i).Enable(false);
    }
    FillSchoolGrid("", kNoSort, 0, kListRows);
    context_.pictures.picSchool.setEnabled(true);
    ResetParamGraphs();
}

void SchoolScreen::itemUseClosed() {
    for (int i = 0; i <= GParam.UBound(); ++i) {
        GParam(i).setVisible(false);
        GExp(i).setVisible(false);
    }
    for (int i : {0, 1}) {
        GLCommand(i).Enable(false);
        GLCommand(i).MouseLeave();
    }
    GGSchool.Checked(markedRow(), false);
    GMSGSchool.Text(context_.status.GetSchoolMenuTips());
    context_.pictures.picSchool.setEnabled(true);
}

void SchoolScreen::courseClosed() {
    context_.pictures.picSchool.setEnabled(true);
    context_.ProcessingFlag = false;
    GLCommand(1).MouseLeave();
    GLCommand(1).Enable(false);
    GGSchool.Checked(markedRow(), false);
}

void SchoolScreen::bonusClosed() {
    context_.pictures.picSchool.setEnabled(true);
    GLCommand(1).MouseLeave();
    GGSchool.Checked(markedRow(), false);
}

// A part-time job or a camp.
void SchoolScreen::actionClosed() {
    GLContract.MouseLeave();
    context_.pictures.picSchool.setEnabled(true);
}

void SchoolScreen::buildingItemClosed() {
    GLContract.MouseLeave();
    GLContract.Enable(false);
    GGSchool.Checked(markedRow(), false);
    context_.pictures.picSchool.setEnabled(true);
}

void SchoolScreen::dayNoticeClosed() {
    context_.pictures.picSchool.setEnabled(true);
    for (int i = kFirstDayButton; i <= kLastDayButton; ++i)
        GLDate(i).MouseLeave();
}

void SchoolScreen::logClosed() {
    context_.pictures.picSchool.setEnabled(true);
    GLSystem(kLogButton).MouseLeave();
}

// A confirmed camp runs its month at once, with the school locked until the
// days' end gives it back.
void SchoolScreen::StartCampIfBooked() {
    if (!context_.status.CheckCamp()) return;
    ShowSchoolMenu(false);
    context_.status.SetMenu(captions::kAcademy);
    runBusy([this] { context_.days.DateForword(kCampDays); });
}
