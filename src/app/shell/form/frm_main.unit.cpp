#include "app/shell/form/frm_main.h"

namespace {

constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kListRows = 20;

} // namespace

void frmMain::ShowUnitScreen(std::int16_t NeedPhysical, const std::string& Mode) {
    unit_->ShowUnitScreen(NeedPhysical, Mode);
}

void frmMain::CloseUnitScreen() {
    unit_->CloseUnitScreen();
}

// The quest that now has its team leaves the list, and nothing is chosen.
void frmMain::QuestTeamRegistered() {
    school_->FillSchoolGrid("", kNoSort, 0, kListRows);
    school_->GLContract.Enable(false);
}

void frmMain::ExportTeam(const clsUnitData& team) {
    output_->ShowTeamOutputDialog(team);
}
