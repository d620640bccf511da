/*
 * Refreshes the school's status panel and lets a clicked ability gauge pick which ability fills
 * the list's ability column. abilityColumn gives column 8 for student, teacher and contract lists,
 * column 5 for newcomers and graduates, and nothing for other menus. In those other menus, gauge
 * clicks are ignored.
 */
#include "app/screens/school/school_screen.h"

#include "app/screens/school/school_captions.h"
#include "app/screens/status_view.h"

#include "state/facade/school_list_facade.h"
#include "state/facade/status_facade.h"

#include <optional>
#include <string>

namespace {

namespace captions = school_captions;

// The person lists' ability columns; column 1 holds the person's name.
constexpr std::int16_t kPersonAbilityColumn = 8;
constexpr std::int16_t kNewcomerAbilityColumn = 5;
constexpr std::int16_t kNameColumn = 1;

// The list's ability column under the open menu, or none.
std::optional<std::int16_t> abilityColumn(MenuKey menu, MenuKey subMenu) {
    if (menu == captions::kStudents || menu == captions::kTeachers || menu == captions::kContract)
        return kPersonAbilityColumn;
    if (menu == captions::kNewStudents) return kNewcomerAbilityColumn;
    if (menu == captions::kSchoolData && subMenu == captions::kGraduates) return kNewcomerAbilityColumn;
    return std::nullopt;
}

} // namespace

void SchoolScreen::RefreshStatusView() {
    status_view::showStatus(GVSchool, context_.status);
}

void SchoolScreen::GParam_GaugeClick(int Index, bool& Selected) {
    const auto column = abilityColumn(context_.status.GetMenu(), context_.status.GetSubMenu());
    if (!column) return;
    // Read before the new index is stored, so the previous gauge can be deselected.
    const int chosen = context_.CTMP.GetDataSingle(scratch_key::kChosenGauge);
    if (Selected) {
        GParam(chosen).Selected(false);
        context_.CTMP.SetDataSingle(scratch_key::kChosenGauge,
                                    host::runtime::Variant(static_cast<std::int16_t>(Index)));
        const auto values = context_.lists.GetAbilityNumber(static_cast<std::int16_t>(Index));
        // An empty or missing value set leaves the column as it was, although the new gauge is
        // already stored as chosen.
        if (!values || values->count() == 0) return;
        for (std::int16_t r = 0; r <= GGSchool.Rows(); ++r) {
            const std::string name = GGSchool.GetData(r, kNameColumn);
            // Each row's value is looked up by the row's name in column 1, and field 1 of that
            // item is written into the ability column.
            GGSchool.SetValue(r, *column, values->item(name).Data(1));
        }
    } else if (chosen == Index) {
        // The chosen gauge stays chosen: the gauge takes the answer back.
        Selected = true;
    }
}
