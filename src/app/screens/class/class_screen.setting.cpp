/*
 * Decides which controls of a slot's detail view may be used, going by the picked labels and the
 * student list GGClass. usedValues collects the distinct values already in one list column, so
 * pickers and availability checks can leave them out. CheckClassSlotSetting runs after each pick.
 * It enables the teacher and item buttons, clears an item that no longer fits and enables apply
 * when the picks and the number of checked students allow it. It enables the slot's decide command
 * only when every row has a lesson and a teacher, and in a whole-class slot only when every row
 * has the same ones.
 */
#include "app/screens/class/class_screen.h"

#include "state/facade/timetable_facade.h"
#include "students/lessons/cls_class_schedule.h"

#include <algorithm>
#include <vector>

namespace {

// Indexes of the GLClassData labels, matching the picker kinds.
enum Pending { kLesson = 0, kTeacher = 1, kItem = 2 };
enum SettingButton { kPickTeacher = 1, kPickItem = 2, kApply = 3 };
// The item column follows at kLessonColumn + 2, which is 4.
constexpr std::int16_t kLessonColumn = 2;
constexpr std::int16_t kTeacherColumn = 3;
// At most five students share one lesson of an individual slot.
constexpr int kMostInGroup = 5;

} // namespace

host::runtime::Collection<clsGetGridData> ClassScreen::usedValues(int kind) const {
    host::runtime::Collection<clsGetGridData> used;
    // A whole-class slot excludes nothing, so the empty collection is returned.
    if (context_.CTMP.GetClassType(editedSlot()) == clsClassSchedule::WholeClass) return used;
    std::vector<std::string> seen;
    // Kind 0 reads column 2, kind 1 column 3 and kind 2 column 4.
    const auto column = static_cast<std::int16_t>(kLessonColumn + kind);
    // Rows() is treated as the last row index, so the loop includes it.
    for (std::int16_t row = 0; row <= GGClass.Rows(); ++row) {
        const std::string value = GGClass.GetData(row, column);
        // Empty cells and repeats are skipped: rows "A", "", "A", "B" give A and B.
        if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end()) continue;
        seen.push_back(value);
        clsGetGridData cell;
        // Each excluded entry is a single cell holding the value in column 0.
        cell.SetCols(0);
        cell.Data(0, value);
        used.add(std::move(cell));
    }
    return used;
}

void ClassScreen::CheckClassSlotSetting() {
    const std::int32_t type = context_.CTMP.GetClassType(editedSlot());
    const std::string lesson = GLClassData(kLesson).Text();
    bool ok = true;
    if (!lesson.empty()) {
        GLClassSetting(kPickTeacher).Enable(context_.timetable.CheckClassTeacher(usedValues(kTeacher)));
        GLClassSetting(kPickItem).Enable(context_.timetable.CheckClassItem(lesson, usedValues(kItem)));
        // The item is cleared when no item can be picked or the current item does not suit the
        // lesson.
        if (!GLClassSetting(kPickItem).Enable() ||
            !context_.timetable.GetClassItemCheck(lesson, GLClassData(kItem).Text()))
            GLClassData(kItem).Text("");
    } else {
        // Without a lesson, neither a teacher nor an item can be picked, and earlier picks are
        // cleared.
        GLClassSetting(kPickTeacher).Enable(false);
        GLClassSetting(kPickItem).Enable(false);
        GLClassData(kTeacher).Text("");
        GLClassData(kItem).Text("");
        ok = false;
    }
    if (GLClassData(kTeacher).Text().empty()) ok = false;

    // Counts the checked student rows; at least one is needed to apply.
    int marked = 0;
    for (std::int16_t row = 0; row <= GGClass.Rows(); ++row)
        if (GGClass.Checked(row)) ++marked;
    if (marked == 0) ok = false;
    // Six checked students in an individual slot keep apply off.
    if (type == clsClassSchedule::Individual && marked > kMostInGroup) ok = false;
    GLClassSetting(kApply).Enable(ok);

    // A second pass checks the rows already set, not the current picks.
    bool complete = true;
    std::string firstLesson;
    std::string firstTeacher;
    for (std::int16_t row = 0; row <= GGClass.Rows(); ++row) {
        const std::string rowLesson = GGClass.GetData(row, kLessonColumn);
        const std::string rowTeacher = GGClass.GetData(row, kTeacherColumn);
        // The first row missing a lesson or teacher ends the check as incomplete.
        if (rowLesson.empty() || rowTeacher.empty()) {
            complete = false;
            break;
        }
        if (row == 0) {
            firstLesson = rowLesson;
            firstTeacher = rowTeacher;
        } else if (type == clsClassSchedule::WholeClass &&
                   (rowLesson != firstLesson || rowTeacher != firstTeacher)) {
            complete = false;
            break;
        }
    }
    // The decide command also needs the timetable's CheckClass.
    GLClassCommand(1).Enable(complete && context_.timetable.CheckClass());
}
