#pragma once

#include "content/data_check/data_check.h"
#include "students/abilities.h"
#include "students/lessons/cls_mng_class.h"
#include "students/lessons/lesson_record.h"
#include "students/lessons/study_info_provider.h"
#include "students/mng_student_support.h"
#include "students/roster/cls_mng_student.h"
#include "students/teachers/cls_fix_teacher_data.h"
#include "students/teachers/cls_mng_teacher.h"

#include <memory>
#include <string>

// A month of lessons, away from the camps.
inline constexpr std::int16_t kNewSchoolLessonMonth = 6;

// The school of a new game: its starting teachers, the catalogue and the
// compatibility tables answer every lesson.
class NewSchool : public StudyInfoProvider {
  public:
    explicit NewSchool(const MasterData& data) {
        lessons.SetData(data.sections.section[GameDataSection::Lessons]);
        teachers.SetTeacherData(data.sections.section[GameDataSection::Teachers]);
        teachers.SetInitTeacher();
        tables.SetData(data.sections.compatibilityTables());
        manager.SetGrowth(data.sections.section[GameDataSection::Growth]);
        manager.setStudyInfoProvider(this);
    }
    ~NewSchool() override { manager.setStudyInfoProvider(nullptr); }

    // The new school, or nothing with a finding that says why it does not load.
    static std::unique_ptr<NewSchool> open(const MasterData& data, Findings& findings) {
        try {
            return std::make_unique<NewSchool>(data);
        } catch (const std::exception& e) {
            findings.add(std::string("the new school does not load: ") + e.what());
            return nullptr;
        }
    }

    void GetStudyInfo(clsClassEffect& cInfo) override {
        if (fillLessonRecord(cInfo, teachers, lessons, tables, items))
            manager.SetStudy(cInfo, kNewSchoolLessonMonth, false);
    }

    // The starting teacher best at the ability.
    std::string bestTeacherFor(std::int16_t ability) const {
        std::string best;
        std::int16_t level = -1;
        for (const auto& entry : teachers.GetContractTeacherName()) {
            const std::int16_t own = teachers.GetTeacher(entry.Name()).AbilityAsENUM(ability::bitOf(ability));
            if (own > level) {
                best = entry.Name();
                level = own;
            }
        }
        return best;
    }

    // Makes the shape the school's only student, booked for the lesson (with
    // the item, if any) on Monday's first period with the starting teacher
    // best at it.
    clsStudent& enrol(const studentstest::StudentShape& shape, const clsClass& lesson,
                      const std::string& item = "") {
        studentstest::loadLists(manager, {studentstest::studentLine(shape)});
        enrolled_ = &studentstest::studentOf(manager, shape.name);
        enrolledAbilities_ = studentstest::abilityText(shape.abilities);
        auto slot = enrolled_->GetClassSchedule(1, 1);
        slot->ClassName(lesson.Name());
        slot->ClassTeacher(bestTeacherFor(ability::lowestIn(lesson.BigEffect())));
        slot->ClassType(clsClassSchedule::WholeClass);
        slot->UseItem(item);
        return *enrolled_;
    }

    // Teaches the booked lesson once to the enrolled student as enrolled:
    // what earlier lessons taught is forgotten, and it comes healed, rested
    // and content.
    clsStudent& teachAfresh() {
        enrolled_->SetStudentData(enrolledAbilities_);
        enrolled_->Injury(0);
        enrolled_->Physical(100);
        enrolled_->Dissatisfaction(0);
        manager.Study(1, 1);
        return *enrolled_;
    }

    clsMngClass lessons;
    clsMngTeacher teachers;
    clsFixTeacherData tables;
    clsMngStudent manager;
    // What the school holds of a lesson item: nothing, unless a rule says otherwise.
    ClassItemLookup items = [](const std::string&) { return ClassItemStock{}; };

  private:
    clsStudent* enrolled_ = nullptr;
    std::string enrolledAbilities_;
};
