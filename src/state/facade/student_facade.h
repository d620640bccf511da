#pragma once

#include "host/runtime/collection.h"
#include "platform/records/cls_get_grid_data.h"
#include "state/checked_command.h"

#include <cstdint>
#include <string>

// The students: admission of newcomers, course guidance and the part-time job.
class StudentFacade {
  public:
    virtual ~StudentFacade() = default;

    // Admission: the newcomer joins the roster.
    virtual void SetNewStudent(const std::string& pData) = 0;
    // Whether the roster reaches 5 students with NewMember newcomers admitted.
    virtual bool GetEnoughMember(std::int16_t NewMember) const = 0;
    // Guidance is open in January to March once the guidance room is built,
    // for a student without a course in the last school year or aged 20 or more.
    virtual bool CheckCourse(const std::string& pTargetStudent) const = 0;
    // The 14 course rows of the guidance list.
    virtual const host::runtime::Collection<clsGetGridData>& GetCourse() const = 0;
    virtual void SetCourse(const std::string& pTargetStudent, const std::string& Course) = 0;
    virtual std::string GetStudentCourse(const std::string& pTargetStudent) const = 0;
    // True when a part-time job is chosen, or when no student could work one.
    virtual bool CheckArbeit() const = 0;
    // Chooses the part-time job the day's events run; refused for a job the catalogue lacks.
    virtual CommandResult SetArbeit(const std::string& pData) = 0;
};
