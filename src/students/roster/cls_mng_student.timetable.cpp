/*
 * Maps the 0-based timetable slot numbers the screens use to a weekday and period, and applies
 * them to the roster's shared school timetable and to each student's own timetable. Periods after
 * the fourth of a day need the full-time permit, and that is checked before any slot is read.
 * SetStudentSchedule takes one keyed collection holding every student's slot records and places
 * them all. The query methods ask every student in turn and combine the answers. Grid rows built
 * here follow the rule that SetCols takes the last cell index, not the cell count.
 */
#include "students/roster/cls_mng_student.h"

#include "host/runtime/convert.h"
#include "host/runtime/runtime_error.h"
#include "host/runtime/saturate.h"

#include <algorithm>
#include <utility>

namespace {

// Periods 1 up to this number are open to every student; later periods need blFullTime.
constexpr std::int16_t kPeriodsWithoutPermit = 4;

// Slot numbers run through each day in turn, so the period is the remainder plus one: slot 0 is
// period 1, and slot Periods is period 1 again on day 2. A negative Number gives a period of 0 or
// below.
std::int16_t periodOf(std::int16_t Number) {
    return static_cast<std::int16_t>(Number % clsMngSchedule::Periods + 1);
}

// Weekday and period of a slot number 0..39; any other number raises the
// subscript error.
std::pair<std::int16_t, std::int16_t> placeOf(std::int16_t Number) {
    // The range check comes before any lookup, so the caller gets the subscript error with the
    // slot number in its text.
    if (Number < 0 || Number >= clsMngSchedule::SlotCount)
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::SubscriptOutOfRange,
                                          "timetable slot " + std::to_string(Number));
    return {static_cast<std::int16_t>(Number / clsMngSchedule::Periods + 1), periodOf(Number)};
}

// Any class type other than the three listed gets the empty label.
std::string classTypeLabel(std::int32_t type) {
    switch (type) {
    case clsClassSchedule::WholeClass:
        return "全体授業";
    case clsClassSchedule::Individual:
        return "個別授業";
    case clsClassSchedule::NoLesson:
        return "休講";
    default:
        return "";
    }
}

// Key of one student's slot record in clData; for example, student "A" and slot 3 give "A:3".
std::string scheduleKey(const std::string& student, int slot) {
    return student + ":" + std::to_string(slot);
}

} // namespace

// There is no range check here: a negative Number gives a period below 1, so only blFullTime
// enables it.
bool clsMngStudent::GetClassEnable(bool blFullTime, std::int16_t Number) const {
    const std::int16_t period = periodOf(Number);
    return (period >= 1 && period <= kPeriodsWithoutPermit) || blFullTime;
}

std::string clsMngStudent::GetClassType(bool blFullTime, std::int16_t Number) const {
    // The permit test comes first and returns without reading the slot, so a slot that is not
    // permitted never reaches placeOf's range check.
    if (periodOf(Number) > kPeriodsWithoutPermit && !blFullTime) return "未許可";
    return classTypeLabel(GetClassTypeAsNumber(Number));
}

std::int32_t clsMngStudent::GetClassTypeAsNumber(std::int16_t Number) const {
    const auto [day, period] = placeOf(Number);
    return schoolSlot(day, period).ClassType();
}

// All four fields of the shared school slot are overwritten; for a bad Number, placeOf raises
// before anything is written.
void clsMngStudent::SetClassTypeAsNumber(std::int16_t Number, std::int32_t Target,
                                         const std::string& ClassName, const std::string& ClassTeacher,
                                         const std::string& UseItem) {
    const auto [day, period] = placeOf(Number);
    clsClassSchedule& slot = schoolSlot(day, period);
    slot.ClassType(Target);
    slot.ClassName(ClassName);
    slot.ClassTeacher(ClassTeacher);
    slot.UseItem(UseItem);
}

void clsMngStudent::SetStudentSchedule(
    const host::runtime::Collection<std::shared_ptr<clsClassSchedule>>& clData) {
    // Every record is looked up before any is placed, so a missing key
    // leaves every timetable as it was.
    std::vector<std::pair<clsStudent*, std::vector<std::shared_ptr<clsClassSchedule>>>> plan;
    // Each entry pairs a raw pointer to a student owned by students_ with that student's records
    // in slot order 0..SlotCount-1. The pointers are only used in the next loop, and nothing in
    // between changes students_.
    for (const auto& student : students_) {
        auto& records =
            plan.emplace_back(student.get(), std::vector<std::shared_ptr<clsClassSchedule>>{}).second;
        for (int slot = 0; slot < clsMngSchedule::SlotCount; ++slot)
            records.push_back(clData.item(scheduleKey(student->Name(), slot)));
    }
    for (auto& [student, records] : plan) {
        for (int slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
            const auto [day, period] = placeOf(static_cast<std::int16_t>(slot));
            // Each record is moved out of plan, and plan is dropped on return.
            student->SetClassSchedule(day, period, std::move(records[static_cast<std::size_t>(slot)]));
        }
    }
}

std::shared_ptr<clsClassSchedule> clsMngStudent::GetSchedule(const std::string& StudentName,
                                                             std::int16_t Number) const {
    // An empty name gives nullptr without a lookup.
    if (StudentName.empty()) return nullptr;
    return students_.item(StudentName)->GetSchedule(Number);
}

bool clsMngStudent::CheckClass(std::int16_t ClassNum,
                               const host::runtime::Collection<clsPassageData>& clTeacher,
                               const host::runtime::Collection<clsGetGridData>& clItem) {
    // Stops at the first student whose timetable fails the check, so later students are not asked.
    for (const auto& student : students_)
        if (!student->CheckClass(ClassNum, clTeacher, clItem)) return false;
    return true;
}

std::vector<std::int16_t>
clsMngStudent::GetUnsetClassSlots(std::int16_t ClassNum,
                                  const host::runtime::Collection<clsPassageData>& clTeacher) const {
    std::vector<std::int16_t> unset;
    for (const auto& student : students_)
        for (std::int16_t slot : student->UnsetClassSlots(ClassNum, clTeacher))
            unset.push_back(slot);
    // Sorting and then unique merge the students' lists into one ascending set; for example, {3,5}
    // and {5,1} give {1,3,5}.
    std::sort(unset.begin(), unset.end());
    unset.erase(std::unique(unset.begin(), unset.end()), unset.end());
    return unset;
}

bool clsMngStudent::CheckClassTeacher(const std::string& pData) const {
    for (const auto& student : students_)
        if (student->CheckClassTeacher(pData)) return true;
    return false;
}

clsGetGridData clsMngStudent::GetStudentName() const {
    clsGetGridData row;
    if (students_.empty()) return row;
    // SetCols takes the last cell index, so three students give SetCols(2) and cells 0..2. The
    // empty roster returns before the subtraction would give -1.
    row.SetCols(host::runtime::saturate16(std::int64_t{students_.count()} - 1));
    std::int16_t cell = 0;
    for (const auto& student : students_)
        row.Data(cell++, student->Name());
    return row;
}

clsGetGridData clsMngStudent::GetExperienceAsNumber(const std::string& pData) const {
    if (pData.empty()) return {};
    return students_.item(pData)->GetExperienceAsNumber();
}

host::runtime::Collection<clsGetGridData>
clsMngStudent::GetGraduateAbilityAsNumber(std::int16_t Number) const {
    // The screen's 0-based ability number becomes the records' 1-based one; saturate16 keeps 32767
    // from wrapping.
    const std::int16_t ability = host::runtime::saturate16(std::int64_t{Number} + 1);
    host::runtime::Collection<clsGetGridData> rows;
    for (const clsGraduate& graduate : *graduates_) {
        clsGetGridData row;
        row.SetCols(1);
        row.Data(0, graduate.Name());
        row.Data(1, host::runtime::CStr(graduate.GetAbility(ability)));
        // Each row holds the name in cell 0 and the ability in cell 1, and is keyed by the
        // graduate's name.
        rows.add(std::move(row), graduate.Name());
    }
    return rows;
}
