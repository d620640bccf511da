#include "app/screens/school/school_screen.h"

#include "app/shell/dialog/message_dialog.h"

#include "grids/flag_scope.h"
#include "state/facade/contract_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/stock_facade.h"
#include "state/facade/student_facade.h"

#include "host/runtime/convert.h"

#include <vector>

namespace {

using host::runtime::CStr;

constexpr std::int16_t kNameColumn = 1;
// The student list's cells an item changes, its career cell, the teacher
// list's dissatisfaction cell.
constexpr std::int16_t kFirstAbilityCell = 1;
constexpr std::int16_t kLastAbilityCell = 8;
constexpr std::int16_t kCourseColumn = 9;
constexpr std::int16_t kDissatisfactionColumn = 7;

} // namespace

// The names of the marked rows of the list on show, in row order.
std::vector<std::string> SchoolScreen::markedNames() const {
    std::vector<std::string> names;
    for (std::int16_t r = 0; r <= GGSchool.Rows(); ++r)
        if (GGSchool.Checked(r)) names.push_back(GGSchool.GetData(r, kNameColumn));
    return names;
}

std::string SchoolScreen::slot(ScratchKey<std::string> key) const {
    return context_.CTMP.GetDataSingle(key);
}

std::int16_t SchoolScreen::markedRow() const {
    return context_.CTMP.GetDataSingle(scratch_key::kCheckedRow);
}

// OK carries out what the school's dialog asked, with what the list and the
// dialog's choice left in the scratch state, then the dialog closes; a
// command the facade refuses changes nothing and the message box tells why. Carrying
// the answer out lets input through; a second answer would act on what the
// first changed, so the buttons are off.
DialogNext SchoolScreen::carryOut(MessageDialog& dialog, const std::function<Answer()>& answer) {
    dialog.GLMSGExcute.Enable(false);
    dialog.GLMSGCancel.Enable(false);
    const Answer answered = answer();
    if (answered.kind == Answer::Kind::Reporting) return DialogNext::AsLeft;
    context_.screens.CloseDialog();
    if (answered.kind == Answer::Kind::Refused) GMSGSchool.Text(answered.refusal);
    return DialogNext::AsLeft;
}

SchoolScreen::Answer SchoolScreen::admitNewcomers() {
    for (const std::string& name : markedNames())
        context_.students.SetNewStudent(name);
    return {};
}

SchoolScreen::Answer SchoolScreen::contractSponsors() {
    for (const std::string& name : markedNames())
        context_.stocks.SetSponsorContract(name);
    context_.stocks.SetSponsorMoney();
    context_.screens.RefreshStatusView();
    return {};
}

SchoolScreen::Answer SchoolScreen::hireOffer() {
    return Answer::of(context_.contracts.SetContract(slot(scratch_key::kPersonName)));
}

SchoolScreen::Answer SchoolScreen::endContract() {
    context_.contracts.SetTeacherCanceled(slot(scratch_key::kPersonName));
    return {};
}

SchoolScreen::Answer SchoolScreen::payBonus() {
    const CommandResult bonus =
        context_.contracts.SetBonus(slot(scratch_key::kPersonName), slot(scratch_key::kBonusEffect));
    if (bonus) GGSchool.SetValue(markedRow(), kDissatisfactionColumn, CStr(bonus.answer()));
    context_.screens.RefreshStatusView();
    return Answer::of(bonus);
}

// An item use that reported leaves its report to be clicked away.
SchoolScreen::Answer SchoolScreen::useItem(ReportWindow& report) {
    const std::string student = slot(scratch_key::kStudentName);
    {
        const FlagScope busy(context_.ProcessingFlag);
        context_.items.SetUseConsumeItem(student, slot(scratch_key::kItem));
    }
    const clsGetGridData cells =
        context_.lists.GetStudnetIndivisual(student, context_.CTMP.GetDataSingle(scratch_key::kChosenGauge));
    for (std::int16_t c = kFirstAbilityCell; c <= kLastAbilityCell; ++c)
        GGSchool.SetValue(markedRow(), c, cells.Data(c));
    if (!report.GMSGReport.Visible()) return {};
    context_.pictures.picMSG.setVisible(false);
    report.ShowReport("ここをクリックしてください", context_.pictures.picSchool, "picSchool", false, false,
                      true);
    return {Answer::Kind::Reporting, {}};
}

SchoolScreen::Answer SchoolScreen::guideCourse() {
    const std::string student = slot(scratch_key::kStudentName);
    const FlagScope busy(context_.ProcessingFlag);
    context_.students.SetCourse(student, slot(scratch_key::kPickedCourse));
    GGSchool.SetValue(markedRow(), kCourseColumn, context_.students.GetStudentCourse(student));
    return {};
}

SchoolScreen::Answer SchoolScreen::workArbeit() {
    const CommandResult chosen = context_.students.SetArbeit(slot(scratch_key::kArbeitName));
    ShowSchoolMenu(false);
    return Answer::of(chosen);
}

SchoolScreen::Answer SchoolScreen::bookCamp() {
    const CommandResult booked = context_.contracts.SetCamp(slot(scratch_key::kCampName));
    context_.screens.RefreshStatusView();
    return Answer::of(booked);
}

SchoolScreen::Answer SchoolScreen::placeBuildingItem() {
    return Answer::of(context_.items.SetConstructItem(slot(scratch_key::kBuilding),
                                                      slot(scratch_key::kPickedBuildingItem)));
}
