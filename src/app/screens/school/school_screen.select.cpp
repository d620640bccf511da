/*
 * Handles events from the GGSchool list. A row click reads the row's mark and name and branches on
 * the open menu. Each branch enables the button that acts on the list through a facade check and
 * stores the row's key values in CTMP scratch slots for the dialogs those buttons open. For
 * newcomers and new sponsors it counts every marked row, because those lists allow several marks.
 * Pointer movement shows the row's tip and, for people, the ability and experience gauges; a sort
 * reports the marked row's new index.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"

#include "state/facade/contract_facade.h"
#include "state/facade/item_facade.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"
#include "state/facade/stock_facade.h"
#include "state/facade/student_facade.h"
#include "state/facade/unit_facade.h"

#include "host/runtime/convert.h"

#include <algorithm>
#include <limits>

namespace {

namespace captions = school_captions;
using host::runtime::CInt;
using host::runtime::CLng;
using host::runtime::CStr;

// The need and cost columns are both column 2, read under different menus: quests and camps.
constexpr std::int16_t kFirstColumn = 0;
constexpr std::int16_t kNameColumn = 1;
// The quest's physical strength, the camp's cost.
constexpr std::int16_t kNeedColumn = 2;
constexpr std::int16_t kCostColumn = 2;
// A new sponsor's contract money.
constexpr std::int16_t kSponsorMoneyColumn = 3;

} // namespace

// A click on a row decides which buttons may act on the list and keeps the
// row's key values for them; a click that takes the mark away disables the
// buttons and leaves the values.
void SchoolScreen::GGSchool_RowSelect(std::int16_t Row) {
    clsTMPData& CTMP = context_.CTMP;
    const MenuKey menu = context_.status.GetMenu();
    const bool marked = GGSchool.Checked(Row);
    const std::string name = GGSchool.GetData(Row, kNameColumn);
    if (menu == captions::kNewStudents) {
        GLContract.Enable(true);
        // For newcomers the button is enabled even when the count falls to zero, and the count is
        // recounted over all rows on each click.
        CTMP.SetDataSingle(scratch_key::kNewcomerCount, markedRowCount());
    } else if (menu == captions::kStudents) {
        // Command 0 is checked with no name and command 1 with the marked student's name; both
        // stay off while the row is unmarked.
        GLCommand(0).Enable(marked && context_.status.CheckCommand(0, ""));
        GLCommand(1).Enable(marked && context_.status.CheckCommand(1, name));
        if (!marked) return;
        CTMP.SetDataSingle(scratch_key::kStudentName, name);
        CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    } else if (menu == captions::kContract) {
        GLContract.Enable(marked && context_.contracts.CheckContractMoney(name));
        if (marked) CTMP.SetDataSingle(scratch_key::kPersonName, name);
    } else if (menu == captions::kTeachers) {
        GLCommand(0).Enable(marked);
        GLCommand(1).Enable(marked);
        if (!marked) return;
        CTMP.SetDataSingle(scratch_key::kPersonName, name);
        CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    } else if (menu == captions::kNewSponsors) {
        selectSponsors();
    } else if (menu == captions::kQuest) {
        if (!marked) {
            GLContract.Enable(false);
            return;
        }
        // The quest's physical need is the column text converted with CInt; the same number gates
        // the button and is stored for the unit screen.
        const std::int16_t need = CInt(GGSchool.GetData(Row, kNeedColumn));
        GLContract.Enable(context_.units.CheckEnableUnitMember(need));
        CTMP.SetDataSingle(scratch_key::kNeedPhysical, need);
        CTMP.SetDataSingle(scratch_key::kQuestName, name);
    } else if (menu == captions::kArbeit) {
        // A job can be taken only while the students' CheckArbeit reports false; the name is
        // stored only when the button opens.
        const bool open = marked && !context_.students.CheckArbeit();
        if (open) CTMP.SetDataSingle(scratch_key::kArbeitName, name);
        GLContract.Enable(open);
    } else if (menu == captions::kCamp) {
        // The cost text goes through CLng and back through CStr before IsEnoughMoney receives it
        // as a string.
        const std::string cost = CStr(CLng(GGSchool.GetData(Row, kCostColumn)));
        const bool open = marked && context_.status.IsEnoughMoney(cost);
        if (open) CTMP.SetDataSingle(scratch_key::kCampName, name);
        GLContract.Enable(open);
    } else if (menu == captions::kBuildingData && context_.status.GetSubMenu() == captions::kSchoolGrounds) {
        GLContract.Enable(marked && context_.items.CheckConstructItem(name));
        if (!marked) return;
        CTMP.SetDataSingle(scratch_key::kBuilding, name);
        CTMP.SetDataSingle(scratch_key::kCheckedRow, Row);
    }
}

std::int16_t SchoolScreen::markedRowCount() const {
    std::int16_t count = 0;
    // Rows run from 0 to Rows() inclusive, the same range selectSponsors walks.
    for (std::int16_t r = 0; r <= GGSchool.Rows(); ++r)
        if (GGSchool.Checked(r)) ++count;
    return count;
}

// More sponsors than the free slots hold cannot be confirmed; the slots keep
// the last choice that could.
void SchoolScreen::selectSponsors() {
    std::int16_t count = 0;
    // The money is summed in 64 bits and capped at the largest int32 when stored, so a large sum
    // cannot wrap the scratch value.
    std::int64_t money = 0;
    for (std::int16_t r = 0; r <= GGSchool.Rows(); ++r) {
        if (!GGSchool.Checked(r)) continue;
        ++count;
        money += CLng(GGSchool.GetData(r, kSponsorMoneyColumn));
    }
    // Zero marks always pass. Otherwise, for example, 3 current contracts with a maximum of 5
    // allow 2 marks; a third makes 6 > 5, which disables the button and keeps the stored count and
    // money from before.
    if (count > 0 &&
        context_.stocks.GetSponsorCurrentContract() + count > context_.stocks.GetSponsorMaxContract()) {
        GLContract.Enable(false);
        return;
    }
    GLContract.Enable(true);
    context_.CTMP.SetDataSingle(scratch_key::kSponsorCount, count);
    context_.CTMP.SetDataSingle(
        scratch_key::kSponsorMoney,
        static_cast<std::int32_t>(std::min<std::int64_t>(money, std::numeric_limits<std::int32_t>::max())));
}

// The tip of the row under the pointer and, for people, their gauges.
void SchoolScreen::GGSchool_MouseSelect(std::int16_t Row) {
    const MenuKey menu = context_.status.GetMenu();
    const MenuKey subMenu = context_.status.GetSubMenu();
    if (menu == captions::kSchoolData) {
        // Sponsor rows are keyed by the first column and all other school-data rows by the name;
        // only graduates also fill the gauges.
        showRowTip(Row, subMenu == menu_key::kSponsors ? kFirstColumn : kNameColumn);
        if (subMenu == captions::kGraduates) showAbilityGauges(Row);
        return;
    }
    if (menu == captions::kTeachers || menu == captions::kNewStudents || menu == captions::kStudents) {
        showAbilityGauges(Row);
        // Experience gauges are filled only for students; teachers and newcomers show abilities
        // alone.
        if (menu == captions::kStudents) showExperienceGauges(Row);
        showRowTip(Row, kNameColumn);
        return;
    }
    if (menu == captions::kContract) {
        // Under the contract menu, only teacher offers react to the pointer; other sub-menus keep
        // the previous tip.
        if (subMenu != captions::kTeacherOffers) return;
        showAbilityGauges(Row);
        showRowTip(Row, kNameColumn);
        return;
    }
    showRowTip(Row, kNameColumn);
}

void SchoolScreen::showRowTip(std::int16_t Row, std::int16_t column) {
    GMSGSchool.Text(context_.lists.GetSchoolTips(GGSchool.GetData(Row, column)));
}

void SchoolScreen::showAbilityGauges(std::int16_t Row) {
    const auto detail = context_.lists.GetSchoolDetailData(GGSchool.GetData(Row, kNameColumn));
    // With no detail data the gauges keep their previous values and visibility.
    if (!detail) return;
    for (int i = 0; i <= GParam.UBound(); ++i) {
        GParam(i).Value(CInt(detail->Data(static_cast<std::int16_t>(i))));
        GParam(i).setVisible(true);
    }
}

void SchoolScreen::showExperienceGauges(std::int16_t Row) {
    const clsGetGridData experience =
        context_.lists.GetExperienceAsNumber(GGSchool.GetData(Row, kNameColumn));
    for (int i = 0; i <= GExp.UBound(); ++i) {
        GExp(i).Value(CInt(experience.Data(static_cast<std::int16_t>(i))));
        GExp(i).setVisible(true);
    }
}

void SchoolScreen::GGSchool_MouseLeave() {
    // Leaving the grid puts back the open menu's general tip.
    GMSGSchool.Text(context_.status.GetSchoolMenuTips());
}

// A sort moved the marked row.
void SchoolScreen::GGSchool_CheckRowChange(std::int16_t NewIndex) {
    context_.CTMP.SetDataSingle(scratch_key::kCheckedRow, NewIndex);
}
