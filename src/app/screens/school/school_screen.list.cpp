/*
 * Opens a school sub-menu and fills its list. SelectSchoolMenu hides the main-menu button arrays
 * and reads the menu key already stored in the status facade. It then shows that menu's command
 * buttons, the action button GLContract and, for list menus, the GGSchool grid. FillSchoolGrid
 * loads rows from the list facade, paints them, and hands an empty result to emptySchoolGrid.
 * ResetParamGraphs hides the ability gauges and stores gauge 0 as the chosen one, which is the
 * slot GParam_GaugeClick reads back.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"

#include "grids/columns/gg_ver2_headers.h"
#include "grids/flag_scope.h"
#include "grids/list_grid/fill_grid_rows.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"

namespace {

namespace captions = school_captions;

// Passed to GGSchool.Paint as the sort column each time this file opens a list.
constexpr std::int16_t kNoSort = -1;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
// The student list opens with 11 visible rows; every other list here opens with 20.
constexpr std::int16_t kStudentRows = 11;
constexpr std::int16_t kListRows = 20;

} // namespace

void SchoolScreen::showCommand(int i, std::string_view caption, bool enabled) {
    ctrGraphicalLabelLite& button = GLCommand(i);
    button.setVisible(true);
    button.Text(std::string(caption));
    button.Enable(enabled);
}

// Button i gets caption i and asks CheckCommand with index i and an empty name, so the enabling
// cannot depend on any row.
void SchoolScreen::showCommandsByCheck(std::span<const std::string_view> captions) {
    for (std::size_t i = 0; i < captions.size(); ++i)
        showCommand(static_cast<int>(i), captions[i],
                    context_.status.CheckCommand(static_cast<std::int16_t>(i), ""));
}

void SchoolScreen::showContract(std::string_view caption, bool visible) {
    GLContract.Text(std::string(caption));
    // The action button always starts disabled, even when shown; GGSchool_RowSelect enables it
    // once a suitable row is marked.
    GLContract.Enable(false);
    GLContract.setVisible(visible);
}

void SchoolScreen::SelectSchoolMenu() {
    for (int i = 0; i <= GLSystem.UBound(); ++i)
        GLSystem(i).setVisible(false);
    for (int i = 0; i <= GLDate.UBound(); ++i)
        GLDate(i).setVisible(false);
    for (int i = 0; i <= GLSchool.UBound(); ++i)
        GLSchool(i).setVisible(false);
    // ShowSchoolSelection turns multi-select on for its lists, so it is switched off here before
    // any sub-menu list is filled.
    if (GGSchool.MultiSelect()) GGSchool.MultiSelect(false);
    context_.pictures.picSchool.Refresh();
    context_.DoEvents();

    const MenuKey menu = context_.status.GetMenu();
    if (menu == captions::kSchoolData) {
        showCommandsByCheck(captions::gSchoolDataCommands);
    } else if (menu == captions::kBuildingData) {
        showCommandsByCheck(captions::gBuildingDataCommands);
        showContract(captions::kPlaceItem, false);
        GMSGSchool.Text(context_.lists.GetSchoolConstructTips());
    } else if (menu == captions::kContract) {
        showCommandsByCheck(captions::gContractCommands);
        showContract(captions::kSignContract, true);
        ResetParamGraphs();
    } else if (menu == captions::kStudents) {
        // Student and teacher commands start disabled whatever the status says; marking a row in
        // GGSchool_RowSelect enables them.
        for (std::size_t i = 0; i < captions::gStudentCommands.size(); ++i)
            showCommand(static_cast<int>(i), captions::gStudentCommands[i], false);
        FillSchoolGrid("", kNoSort, 0, kStudentRows);
        ResetParamGraphs();
    } else if (menu == captions::kTeachers) {
        for (std::size_t i = 0; i < captions::gTeacherCommands.size(); ++i)
            showCommand(static_cast<int>(i), captions::gTeacherCommands[i], false);
        FillSchoolGrid("", kNoSort, 0, kListRows);
        ResetParamGraphs();
    } else if (menu == captions::kArbeit) {
        FillSchoolGrid("", kNoSort, 0, kListRows);
        showContract(captions::kTakeArbeit, true);
    } else if (menu == captions::kQuest) {
        FillSchoolGrid("", kNoSort, 0, kListRows);
        showContract(captions::kTakeQuest, true);
    } else if (menu == captions::kCamp) {
        FillSchoolGrid("", kNoSort, 0, kListRows);
        showContract(captions::kGoCamp, true);
    }

    // The heading is read back from the status facade, so it shows the key set by the caller even
    // when no branch above matched.
    GLSchoolMenu.Text(std::string(context_.status.GetMenu().name()));
    GLReturnSchool.setVisible(true);
    context_.DoEvents();
}

bool SchoolScreen::FillSchoolGrid(const std::string& Caption, std::int16_t SortColumn, std::int32_t SortType,
                                  std::int16_t VisibleRows) {
    // A call that arrives while a fill is running returns false at once instead of refilling the
    // grid halfway, for example one reached through DoEvents below.
    if (gridFillRunning_) return false;
    const FlagScope running(gridFillRunning_);
    GGSchool.setVisible(false);
    context_.DoEvents();
    const auto rows = context_.lists.GetGridData(Caption);
    // A missing result and a result with zero rows are treated alike: the grid is reset to headers
    // only and false is returned.
    if (!rows || rows->count() == 0) {
        emptySchoolGrid(VisibleRows);
        return false;
    }
    const std::string name = context_.status.GetGGHeaderName();
    fillGridRows(GGSchool, name, VisibleRows, kRowHeight, *rows);
    GGSchool.Paint(SortColumn, SortType);
    GGSchool.setVisible(true);
    return true;
}

// An empty list leaves no rows (nor marks) of an earlier list behind.
void SchoolScreen::emptySchoolGrid(std::int16_t VisibleRows) {
    GGSchool.setVisible(false);
    // Headers come from the same status header name that fillGridRows uses, so an empty list keeps
    // the columns of the open menu.
    GGSchool.SetGrid(GGVer2Headers().GetHeaders(context_.status.GetGGHeaderName()), VisibleRows, -1, 0,
                     kRowHeight);
}

void SchoolScreen::ResetParamGraphs() {
    for (int i = 0; i <= GParam.UBound(); ++i) {
        GParam(i).setVisible(false);
        GParam(i).Selected(false);
    }
    // Gauge 0 is marked both on the control and in the scratch slot, so the next gauge click
    // deselects the right one.
    GParam(0).Selected(true);
    context_.CTMP.SetDataSingle(scratch_key::kChosenGauge, std::int16_t{0});
}
