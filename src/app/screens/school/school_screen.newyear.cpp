#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"
#include "app/shell/dialog/click_wait.h"

#include "state/facade/status_facade.h"

namespace {

namespace captions = school_captions;
constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kListRows = 20;

} // namespace

// The list mode: the list with several marks and its confirmation, nothing
// that leaves the school screen.
void SchoolScreen::ShowSchoolSelection(MenuKey MenuName) {
    context_.status.SetMenu(MenuName);
    for (int i = 0; i <= GLSystem.UBound(); ++i)
        GLSystem(i).setVisible(false);
    for (int i = 0; i <= GLCommand.UBound(); ++i) {
        GLCommand(i).setVisible(false);
        GLCommand(i).MouseLeave();
    }
    const bool newStudents = MenuName == captions::kNewStudents;
    if (newStudents) showCommand(0, captions::kSelectAll, true);
    for (int i = 0; i <= GLDate.UBound(); ++i)
        GLDate(i).setVisible(false);
    for (int i = 0; i <= GLSchool.UBound(); ++i)
        GLSchool(i).setVisible(false);

    GGSchool.MultiSelect(true);
    FillSchoolGrid("", kNoSort, 0, kListRows);
    GLContract.Text(std::string(newStudents ? captions::kAdmit : captions::kSignSponsors));
    GLContract.setVisible(true);
    GLContract.Enable(true);
    clsTMPData& CTMP = context_.CTMP;
    if (newStudents) {
        CTMP.SetDataSingle(scratch_key::kNewcomerCount, std::int16_t{0});
        ResetParamGraphs();
    } else {
        CTMP.SetDataSingle(scratch_key::kSponsorCount, std::int16_t{0});
        CTMP.SetDataSingle(scratch_key::kSponsorMoney, std::int32_t{0});
    }
    GLReturnSchool.setVisible(false);
    GLReturnSchool.MouseLeave();
    GMSGSchool.Text(context_.status.GetSchoolMenuTips());
    GLSchoolMenu.Text(std::string(MenuName.name()));
    GLSchoolMenu.Refresh();
    context_.pictures.picSchool.Refresh();
}

// Returns once the admission has been confirmed.
void SchoolScreen::ShowNewStudentSelection() {
    ShowSchoolSelection(captions::kNewStudents);
    context_.pictures.picSchool.ZOrder(0);
    waitForListAnswer();
}

// Returns once the sponsor contracts have been confirmed.
void SchoolScreen::ShowNewSponsorSelection() {
    ShowSchoolSelection(captions::kNewSponsors);
    waitForListAnswer();
}

// The answer's closing leaves the school without input until the wait is over.
void SchoolScreen::waitForListAnswer() {
    WaitForClick(context_);
    context_.pictures.picSchool.setEnabled(true);
}
