#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class clsClassSchedule;

// The lessons and the timetable: slots run 0..39; periods 5..8 of a day
// need the full-time permit.
class TimetableFacade {
  public:
    virtual ~TimetableFacade() = default;

    virtual bool CheckClass() const = 0;
    virtual std::string GetClassImageName() const = 0;
    virtual std::string GetClassType(std::int16_t Number) const = 0;
    virtual bool GetClassEnable(std::int16_t Number) const = 0;
    virtual std::int32_t GetClassTypeAsNumber(std::int16_t pSlot) const = 0;
    // The timetable changes only on the first day of a month (CheckClass):
    // on any other day, or for a lesson or lesson item the catalogues lack,
    // these change nothing and answer False.
    virtual bool SetClassTypeAsNumber(std::int16_t Number, std::int32_t Target, const std::string& ClassName,
                                      const std::string& ClassTeacher, const std::string& UseItem) = 0;
    // Every student's own timetable from the edited one, keyed "name:slot".
    virtual bool
    SetStudentSchedule(const host::runtime::Collection<std::shared_ptr<clsClassSchedule>>& clData) = 0;
    virtual clsGetGridData GetStudentName() const = 0;
    virtual std::shared_ptr<clsClassSchedule> GetSchedule(const std::string& pTargetStudent,
                                                          std::int16_t Number) const = 0;
    // The student's tip headed by the school-year line.
    virtual std::string GetClassStudentData(const std::string& pData) const = 0;
    virtual std::string GetClassTeacherData(const std::string& pData) const = 0;
    virtual std::int16_t GetClassNeedAbility(const std::string& pLessonName) const = 0;
    // Whether a contracted teacher is still free to pick beside clData.
    virtual bool CheckClassTeacher(const host::runtime::Collection<clsGetGridData>& clData) const = 0;
    // Whether some student's own timetable books the teacher.
    virtual bool CheckClassTeacherNow(const std::string& pData) const = 0;
    // The pick list Index of a slot (0 lessons, 1 teachers, 2 lesson items)
    // without the rows already picked; none for another Index.
    virtual std::optional<host::runtime::Collection<clsGetGridData>>
    GetClassData(std::int16_t Index, std::int32_t ClassType,
                 const host::runtime::Collection<clsGetGridData>& clPicked,
                 const std::string& pLessonName) const = 0;
    // Whether a held item of the lesson's category is still free to pick beside clData.
    virtual bool CheckClassItem(const std::string& pLessonName,
                                const host::runtime::Collection<clsGetGridData>& clData) const = 0;
    // Whether the lesson uses items of the item's category; False for no item.
    virtual bool GetClassItemCheck(const std::string& pLessonName, const std::string& pItemName) const = 0;
};
