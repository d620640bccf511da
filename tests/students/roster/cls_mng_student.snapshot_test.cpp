/*
 * Checks that each snapshot taken from clsMngStudent puts back the exact save text it was taken
 * from, for three kinds of change: the school timetable, one student's own timetable slot, and the
 * graduate list. Each case loads one student and two graduates, then takes a snapshot, makes a
 * change, takes a second snapshot and makes a second change. It restores the second snapshot and
 * then the first, and compares GetSaveData against the text recorded at each point.
 */
#include "students/roster/cls_mng_student.h"

#include "students/mng_student_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using studentstest::graduateLine;
using studentstest::loadLists;
using studentstest::studentLine;
using studentstest::StudentShape;

namespace {

// silent is declared before manager, so it is constructed first and destroyed last, around every
// use of the manager in a test.
class Snapshots : public ::testing::Test {
  protected:
    ScopedSilentServices silent;
    clsMngStudent manager;
};

// ASSERT_TRUE ends only this helper, not the calling test, if ガク is not on the roster. Otherwise
// it writes the lesson name into that student's own slot (1, 1).
void setOwnLesson(clsMngStudent& manager, const std::string& lesson) {
    clsStudent* student = nullptr;
    ASSERT_TRUE(manager.GetStudent("ガク", student));
    student->GetClassSchedule(1, 1)->ClassName(lesson);
}

} // namespace

// Two snapshots taken around a change each put back the roster they took,
// whatever changed after them: what a snapshot shares with the roster is
// never changed under it.
TEST_F(Snapshots, EachSnapshotPutsBackWhatItTookAfterLaterChanges) {
    struct Case {
        const char* name;
        std::function<void(clsMngStudent&)> change;
        std::function<void(clsMngStudent&)> changeAgain;
    };
    const Case cases[] = {
        {"the school's timetable",
         [](clsMngStudent& m) {
             m.SetClassTypeAsNumber(0, clsClassSchedule::WholeClass, "剣術", "ダンテ", "");
         },
         [](clsMngStudent& m) {
             m.SetClassTypeAsNumber(0, clsClassSchedule::WholeClass, "槍術", "リン", "");
         }},
        {"a student's own timetable", [](clsMngStudent& m) { setOwnLesson(m, "剣術"); },
         [](clsMngStudent& m) { setOwnLesson(m, "槍術"); }},
        {"the graduates", [](clsMngStudent& m) { m.MonthlyGraduateCheck(true); },
         [](clsMngStudent& m) { m.MonthlyGraduateCheck(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloading at the top of every pass starts each case from the same roster, whatever the
        // previous case left behind.
        loadLists(manager, {studentLine(StudentShape{})}, {graduateLine("ハル", 1), graduateLine("アキ", 2)});
        const std::string before = manager.GetSaveData();
        clsMngStudent::Snapshot first = manager.snapshot();
        c.change(manager);
        const std::string changed = manager.GetSaveData();
        // Without these checks, a change that did nothing would let a restore that also did
        // nothing pass.
        ASSERT_NE(changed, before);
        clsMngStudent::Snapshot second = manager.snapshot();
        c.changeAgain(manager);
        ASSERT_NE(manager.GetSaveData(), changed);

        // Restoring the later snapshot first shows that taking it, and then restoring it, left the
        // earlier snapshot's roster intact.
        manager.restore(std::move(second));
        EXPECT_EQ(manager.GetSaveData(), changed);
        manager.restore(std::move(first));
        EXPECT_EQ(manager.GetSaveData(), before);
    }
}
