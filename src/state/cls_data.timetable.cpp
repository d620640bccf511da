/*
 * Routes the timetable screen's requests from clsData to the class, teacher, item, student and
 * system managers, and most methods pass a request straight through. The pick lists and item
 * checks combine two managers: what the class manager reports about a lesson narrows the rows that
 * the teacher or item manager returns. Both setters first require CheckClass and then run inside
 * checkedCommand. There, unknownLessonName vets the names, so the student manager is written to
 * only when every lesson and item name is known.
 */
#include "state/cls_data.h"

#include "state/known_names.h"
#include "state/owned_managers.h"

#include "students/lessons/cls_class_schedule.h"

namespace {

// Values of GetClassData's Index. Any other Index yields no list at all rather than an empty one.
enum PickList : std::int16_t { kLessons = 0, kTeachers = 1, kLessonItems = 2 };

// What the player reads of a period's lesson or lesson item that the
// catalogues lack; "" when both are known or none ("" names none).
std::string unknownLessonName(const clsMngClass& classes, const clsMngItem& items, const std::string& lesson,
                              const std::string& item) {
    // The lesson is tested before the item, so when both are unknown only the lesson is reported.
    // An empty name is never looked up in its catalogue.
    if (!lesson.empty() && !classes.HasClass(lesson)) return known_name::missing("授業", lesson);
    if (!item.empty() && !items.HasItem(item)) return known_name::missing("アイテム", item);
    return "";
}

} // namespace

std::optional<host::runtime::Collection<clsGetGridData>>
clsData::GetClassData(std::int16_t Index, std::int32_t ClassType,
                      const host::runtime::Collection<clsGetGridData>& clPicked,
                      const std::string& pLessonName) const {
    switch (Index) {
    case kLessons:
        return cMngClass->GetClassData(clPicked, ClassType, cSystem->GetClassConstractData());
    case kTeachers:
        // Teachers are filtered by the ability the class manager reports that the lesson targets.
        // Items are filtered by the lesson's item check, so both lists depend on pLessonName as
        // well as on clPicked.
        return cMngTeacher->GetClassTeacherData(clPicked, cMngClass->GetClassTargetAbility(pLessonName));
    case kLessonItems:
        return cMngItem->GetClassItemData(cMngClass->GetClassItemCheck(pLessonName), clPicked);
    default:
        return std::nullopt;
    }
}

bool clsData::CheckClassItem(const std::string& pLessonName,
                             const host::runtime::Collection<clsGetGridData>& clData) const {
    return cMngItem->CheckClassItem(cMngClass->GetClassItemCheck(pLessonName), clData);
}

bool clsData::GetClassItemCheck(const std::string& pLessonName, const std::string& pItemName) const {
    // An empty item name means no match, and the method answers without asking either manager.
    if (pItemName.empty()) return false;
    // The item manager turns the item into its check value, and the class manager then matches
    // that value against the lesson.
    return cMngClass->ClassItemCheck(pLessonName, cMngItem->GetClassItemCheck(pItemName));
}

bool clsData::CheckClass() const {
    return cSystem->CheckClass();
}

std::string clsData::GetClassImageName() const {
    return cSystem->GetClassImageName();
}

std::string clsData::GetClassType(std::int16_t Number) const {
    // The system's full-time state is passed along with the slot number, so the answer for the
    // same slot can change when that state changes.
    return cMngStudent->GetClassType(cSystem->GetFullTime(), Number);
}

bool clsData::GetClassEnable(std::int16_t Number) const {
    return cMngStudent->GetClassEnable(cSystem->GetFullTime(), Number);
}

std::int32_t clsData::GetClassTypeAsNumber(std::int16_t pSlot) const {
    return cMngStudent->GetClassTypeAsNumber(pSlot);
}

// A student's period names its lesson and lesson item, which the day's
// lessons look up: a name the catalogues lack changes nothing.
bool clsData::SetStudentSchedule(const host::runtime::Collection<std::shared_ptr<clsClassSchedule>>& clData) {
    // On a day that CheckClass does not allow, nothing is vetted or written and the method answers
    // false.
    if (!CheckClass()) return false;
    const CommandResult set = checkedCommand(kNoCharge, [&] {
        for (const std::shared_ptr<clsClassSchedule>& record : clData) {
            // A null record is passed over as if its names were known.
            const std::string unknown =
                record ? unknownLessonName(*cMngClass, *cMngItem, record->ClassName(), record->UseItem())
                       : "";
            // The first unknown name refuses the whole batch. The student manager is written only
            // after the loop, so no student's timetable is ever partly replaced.
            if (!unknown.empty()) return CommandResult::refused(unknown);
        }
        cMngStudent->SetStudentSchedule(clData);
        return CommandResult::done();
    });
    return set.ok();
}

clsGetGridData clsData::GetStudentName() const {
    return cMngStudent->GetStudentName();
}

std::string clsData::GetClassStudentData(const std::string& pData) const {
    return cMngStudent->GetStudentTips(pData, cSystem->GetMonth(), true);
}

std::string clsData::GetClassTeacherData(const std::string& pData) const {
    return cMngTeacher->GetContractTeacherTips(pData);
}

std::int16_t clsData::GetClassNeedAbility(const std::string& pLessonName) const {
    return cMngClass->GetClassNeedAbility(pLessonName);
}

bool clsData::CheckClassTeacher(const host::runtime::Collection<clsGetGridData>& clData) const {
    return cMngTeacher->CheckClassTeacher(clData);
}

bool clsData::CheckClassTeacherNow(const std::string& pData) const {
    return cMngStudent->CheckClassTeacher(pData);
}

// A whole-class period names its lesson; the others hold their picture in
// its place.
bool clsData::SetClassTypeAsNumber(std::int16_t Number, std::int32_t Target, const std::string& ClassName,
                                   const std::string& ClassTeacher, const std::string& UseItem) {
    if (!CheckClass()) return false;
    // Example: for a Target other than WholeClass, lesson becomes empty, so ClassName escapes the
    // catalogue check while UseItem is still checked. Either way, ClassName and UseItem are stored
    // exactly as given.
    const std::string lesson = Target == clsClassSchedule::WholeClass ? ClassName : std::string();
    const CommandResult set = checkedCommand(kNoCharge, [&] {
        const std::string unknown = unknownLessonName(*cMngClass, *cMngItem, lesson, UseItem);
        if (!unknown.empty()) return CommandResult::refused(unknown);
        cMngStudent->SetClassTypeAsNumber(Number, Target, ClassName, ClassTeacher, UseItem);
        return CommandResult::done();
    });
    return set.ok();
}

std::shared_ptr<clsClassSchedule> clsData::GetSchedule(const std::string& pTargetStudent,
                                                       std::int16_t Number) const {
    return cMngStudent->GetSchedule(pTargetStudent, Number);
}
