/*
 * Checks the game state and returns one message per broken rule, or an empty list when all hold.
 * Money and kingdom points are always checked. The date, the student roster with every ability
 * level, and the teachers under contract are checked only while a game runs. The teacher list is
 * reached through the group lesson pick list: the first lesson's name is passed back to ask for
 * its teachers.
 */
#include "game_invariants.h"

#include "state/cls_data.h"
#include "students/abilities.h"

#include <set>

namespace monkeytest {

namespace {

constexpr std::int32_t kMoneyCap = 99'999'999;
constexpr std::int32_t kKingdomPointCap = 99'999;
constexpr int kTeacherLimit = 10;
constexpr int kDaysInMonth = 28;
// The grid cells of a student's row that hold the asked ability, and of a
// teacher's row of the lesson pick list.
constexpr std::int16_t kAbilityCell = 8;
constexpr std::int16_t kLessonNameCell = 1;
constexpr std::int16_t kTeacherNameCell = 1;
// The pick lists of a timetable slot: lessons, then teachers.
constexpr std::int16_t kLessonList = 0;
constexpr std::int16_t kTeacherList = 1;
constexpr std::int32_t kGroupLessons = 1;

// Both bounds are inclusive, so the caps themselves are allowed.
bool within(long long value, long long low, long long high) {
    return value >= low && value <= high;
}

// Text that is not wholly a number gives -1; for example, "12a" stops after two characters and
// fails the length test, while empty or overflowing text throws. Either way the value falls
// outside every 0..cap range.
long long number(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        return used == text.size() ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

void checkRoster(const clsData& data, std::vector<std::string>& broken) {
    const clsGetGridData names = data.GetStudentName();
    std::set<std::string> seen;
    // Cells 0 through Cols() inclusive are read, and empty cells are skipped.
    for (std::int16_t cell = 0; cell <= names.Cols(); ++cell) {
        const std::string name = names.Data(cell);
        if (name.empty()) continue;
        if (!seen.insert(name).second) broken.push_back("student " + name + " is on the roster twice");
        for (std::int16_t n = 0; n < ability::kCount; ++n) {
            const long long level = number(data.GetStudnetIndivisual(name, n).Data(kAbilityCell));
            // The ability helpers number abilities from 1 while the loop counts from 0, hence n +
            // 1; formation abilities have their own cap.
            const int cap = ability::isFormation(n + 1) ? ability::kFormationMaxLevel : ability::kMaxLevel;
            if (!within(level, 0, cap))
                broken.push_back("student " + name + " has ability " + std::to_string(n + 1) + " at " +
                                 std::to_string(level));
        }
    }
}

void checkTeachers(const clsData& data, std::vector<std::string>& broken) {
    const host::runtime::Collection<clsGetGridData> none;
    const auto lessons = data.GetClassData(kLessonList, kGroupLessons, none, "");
    // Without a lesson list, or with an empty one, no teacher check is made.
    if (!lessons || lessons->count() == 0) return;
    std::string lesson;
    // Only the first row's lesson name is used to ask for the teachers.
    for (const clsGetGridData& row : *lessons) {
        lesson = row.Data(kLessonNameCell);
        break;
    }
    const auto teachers = data.GetClassData(kTeacherList, kGroupLessons, none, lesson);
    if (!teachers) return;
    // More than ten teachers is reported once, with the count.
    if (teachers->count() > kTeacherLimit)
        broken.push_back(std::to_string(teachers->count()) + " teachers under contract");
    std::set<std::string> seen;
    for (const clsGetGridData& row : *teachers)
        if (!seen.insert(row.Data(kTeacherNameCell)).second)
            broken.push_back("teacher " + row.Data(kTeacherNameCell) + " is under contract twice");
}

} // namespace

std::vector<std::string> brokenInvariants(const clsData& data, bool gameRunning) {
    std::vector<std::string> broken;
    if (!within(data.GetMoney(), 0, kMoneyCap)) broken.push_back("money " + std::to_string(data.GetMoney()));
    if (!within(data.GetKingdomPoint(), 0, kKingdomPointCap))
        broken.push_back("kingdom points " + std::to_string(data.GetKingdomPoint()));
    // Outside a running game only the two totals are checked.
    if (!gameRunning) return broken;
    const clsDateDetails date = data.GetDate();
    // Every month is taken to have 28 days, so day 29 is reported.
    if (!within(date.Year, 1, 9999) || !within(date.Month, 1, 12) || !within(date.Day, 1, kDaysInMonth))
        broken.push_back("date " + std::to_string(date.Year) + ":" + std::to_string(date.Month) + ":" +
                         std::to_string(date.Day));
    checkRoster(data, broken);
    checkTeachers(data, broken);
    return broken;
}

} // namespace monkeytest
