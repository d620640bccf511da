/*
 * Switches the class screen between the week of slots and one slot's detail, and fills that
 * detail. ShowClassSlotDetail stores the edited slot in the scratch data, where editedSlot reads
 * it back for the pickers and checks. It then hides the week controls, shows the commands,
 * settings and data labels and fills GGClass with the slot's rows plus ability and character
 * columns. ShowClassWeek reverses those visibilities. Selecting a row shows that student's levels
 * and experience on the gauges, and gauge clicks keep one gauge chosen and refill the ability
 * column from it.
 */
#include "app/screens/class/class_screen.h"

#include "app/screens/class/class_captions.h"

#include "grids/list_grid/fill_grid_rows.h"
#include "state/facade/school_list_facade.h"
#include "state/facade/timetable_facade.h"
#include "students/lessons/cls_class_schedule.h"

#include "host/runtime/convert.h"

namespace {

namespace captions = class_captions;

constexpr const char* kListColumns = "授業";
constexpr std::int16_t kVisibleRows = 11;
constexpr std::int16_t kRowHeight = screen_layout::kGridRowHeight;
constexpr std::int16_t kNameColumn = 1;
constexpr std::int16_t kAbilityColumn = 5;
constexpr std::int16_t kCharacterColumn = 6;

} // namespace

std::int16_t ClassScreen::editedSlot() const {
    // The slot stored by ShowClassSlotDetail; it is only meaningful after that call.
    return context_.CTMP.GetDataSingle(scratch_key::kEditedSlot);
}

void ClassScreen::ShowClassSlotDetail(std::int16_t Slot) {
    clsTMPData& CTMP = context_.CTMP;
    // Stored first, since the checks and pickers reached from this view read the slot through
    // editedSlot.
    CTMP.SetDataSingle(scratch_key::kEditedSlot, Slot);
    const std::int32_t type = CTMP.GetClassType(Slot);

    for (int s = 0; s <= GLClass.UBound(); ++s) {
        GLClass(s).setVisible(false);
        GLClassCopy(s).setVisible(false);
    }
    for (int i = 0; i <= lblWeek.UBound(); ++i)
        lblWeek(i).setVisible(false);
    for (int i = 0; i <= lblNumber.UBound(); ++i)
        lblNumber(i).setVisible(false);
    // The slot's decide is off before input flows: the list still holds the
    // last slot's rows, which it would write into this one.
    GLClassCommand(0).Enable(true);
    GLClassCommand(1).Enable(false);
    for (int i = 0; i <= GLClassCommand.UBound(); ++i) {
        GLClassCommand(i).setVisible(true);
        GLClasstoSchool(i).setVisible(false);
    }
    // Pending events are handled between hiding the week and showing the detail.
    context_.DoEvents();

    // When CheckClass fails the slot is shown read-only: only the week command stays usable.
    const bool changesAllowed = context_.timetable.CheckClass();
    for (int i = 0; i <= GLClassSetting.UBound(); ++i) {
        GLClassSetting(i).setVisible(true);
        GLClassSetting(i).Enable(false);
        GLClassGrid(i).setVisible(true);
        // Grid buttons are usable only when changes are allowed and the slot is not whole-class.
        GLClassGrid(i).Enable(changesAllowed && type != clsClassSchedule::WholeClass);
    }
    // Only the lesson button starts enabled; the others wait for CheckClassSlotSetting.
    GLClassSetting(0).Enable(changesAllowed);
    for (int i = 0; i <= GLClassData.UBound(); ++i) {
        // The labels are emptied so no pick of the last slot carries over.
        GLClassData(i).Text("");
        GLClassData(i).setVisible(true);
        GLClassData(i).Enable(false);
    }

    const host::runtime::Collection<clsGetGridData> rows = CTMP.GetClass(Slot, facts_);
    fillGridRows(GGClass, kListColumns, kVisibleRows, kRowHeight, rows);
    GGClass.Paint(-1, 0);
    GGClass.setVisible(true);

    // Gauge 0 becomes the chosen one, matching fillAbilityColumn(0) and GParamClass(0) below.
    CTMP.SetDataSingle(scratch_key::kChosenGauge, std::int16_t{0});
    const auto abilities = context_.lists.GetAbilityNumber(0);
    // Without ability data the method returns here, leaving the ability and character columns, the
    // gauge choice and the tips unset.
    if (!abilities || abilities->count() == 0) return;
    fillAbilityColumn(0);
    const host::runtime::Collection<clsGetGridData> characters = context_.lists.GetStudentChara();
    // Each row's character is looked up by the name in column 1, and the entry's second field is
    // shown.
    if (characters.count() > 0)
        for (std::int16_t row = 0; row <= GGClass.Rows(); ++row)
            GGClass.SetValue(row, kCharacterColumn,
                             characters.item(GGClass.GetData(row, kNameColumn)).Data(1));
    GParamClass(0).Selected(true);
    GMSGClass.Text(CTMP.GetClassTips());
}

// Column 5 shows each listed student's level of the ability.
void ClassScreen::fillAbilityColumn(std::int16_t ability) {
    const auto abilities = context_.lists.GetAbilityNumber(ability);
    // An empty lookup leaves the column as it was.
    if (!abilities || abilities->count() == 0) return;
    for (std::int16_t row = 0; row <= GGClass.Rows(); ++row)
        GGClass.SetValue(row, kAbilityColumn, abilities->item(GGClass.GetData(row, kNameColumn)).Data(1));
}

void ClassScreen::ShowClassWeek() {
    for (int i = 0; i <= GParamClass.UBound(); ++i) {
        GParamClass(i).setVisible(false);
        GParamClass(i).Selected(false);
        GClassExp(i).setVisible(false);
    }
    for (int i = 0; i <= lblWeek.UBound(); ++i)
        lblWeek(i).setVisible(true);
    for (int i = 0; i <= lblNumber.UBound(); ++i)
        lblNumber(i).setVisible(true);
    for (int i = 0; i <= GLClassCommand.UBound(); ++i) {
        GLClassCommand(i).setVisible(false);
        GLClasstoSchool(i).setVisible(true);
    }
    for (int i = 0; i <= GLClassData.UBound(); ++i)
        GLClassData(i).setVisible(false);
    for (int i = 0; i <= GLClassSetting.UBound(); ++i) {
        GLClassSetting(i).setVisible(false);
        GLClassGrid(i).setVisible(false);
    }
    // Pending events are handled between hiding the detail and showing the week again.
    context_.DoEvents();
    for (int s = 0; s <= GLClass.UBound(); ++s) {
        GLClass(s).setVisible(true);
        GLClassCopy(s).setVisible(true);
    }
    GGClass.setVisible(false);
    GLClassMenu.Text(std::string(captions::kTitle));
    GLClassMenu.Refresh();
}

void ClassScreen::GGClass_MouseSelect(std::int16_t Row) {
    const std::string name = GGClass.GetData(Row, kNameColumn);
    // Levels may be missing; then the gauges keep their old values, while experience is still set.
    const std::optional<clsGetGridData> levels = context_.lists.GetSchoolDetailData(name);
    const clsGetGridData experience = context_.lists.GetExperienceAsNumber(name);
    for (int u = 0; u <= GParamClass.UBound(); ++u) {
        const auto column = static_cast<std::int16_t>(u);
        // Data column u feeds gauge u, so gauge order follows the columns of the data.
        if (levels) GParamClass(u).Value(host::runtime::CInt(levels->Data(column)));
        GClassExp(u).Value(host::runtime::CInt(experience.Data(column)));
        GParamClass(u).setVisible(true);
        GClassExp(u).setVisible(true);
    }
    GMSGClass.Text(context_.timetable.GetClassStudentData(name));
}

// Exactly one gauge stays chosen; choosing another refills the ability column.
void ClassScreen::GParamClass_GaugeClick(int Index, bool& Selected) {
    clsTMPData& CTMP = context_.CTMP;
    const int chosen = CTMP.GetDataSingle(scratch_key::kChosenGauge);
    if (Selected) {
        // The previous gauge is deselected before the new one is recorded, so only one stays
        // chosen.
        GParamClass(chosen).Selected(false);
        CTMP.SetDataSingle(scratch_key::kChosenGauge, static_cast<std::int16_t>(Index));
        fillAbilityColumn(static_cast<std::int16_t>(Index));
    } else if (chosen == Index) {
        // Turning off the chosen gauge is undone by setting Selected back; turning off any other
        // gauge changes nothing.
        Selected = true;
    }
}
