/*
 * Checks that the facade commands which store a catalogue name keep a known name and refuse an
 * unknown one. The names covered are a lesson, a lesson item, a formation, a battle item and a
 * request. NamedGame builds a fresh game with one student, and each test compares the save parts
 * taken before and after a command, so a refusal must leave every part equal. kCases pairs each
 * command with a known name, and unknown() derives a lacking one from it. SetQuest is tested apart
 * because it throws host::runtime::RuntimeError instead of returning a result.
 */
#include "state/cls_data.h"

#include "host/runtime/runtime_error.h"
#include "state/save/save_managers.h"
#include "state/state_support.h"
#include "students/lessons/cls_class_schedule.h"
#include "students/lessons/cls_mng_schedule.h"
#include "students/newcomers/cls_create_student_data.h"
#include "support/stopped_wall_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using statetest::LoadedFacade;

constexpr const char* kStudent = "試験一郎";
constexpr const char* kLesson = "ウォーキング";
constexpr const char* kFormation = "突破陣";
constexpr const char* kQuest = "スライム退治";
constexpr const char* kBattleItem = "命の首飾り";
constexpr const char* kLessonItem = "百科事典";
// The first timetable slot and the first saved unit; the commands index both from 0.
constexpr std::int16_t kFirstSlot = 0;

// A name its catalogue lacks, made from one it has.
std::string unknown(const std::string& name) {
    return "幻の" + name;
}

// A new game, on the first day of a month, with one student on the roster.
// Its play time stands still, so the save texts compare equal.
struct NamedGame : private testsupport::StoppedWallClock, LoadedFacade {
    // The student named kStudent must be on the roster before any case runs, because the timetable
    // keys and the team lines name that student.
    NamedGame() {
        data.SetDataInit();
        data.TestPlay();
        clsCreateStudentData student;
        student.StudentName(kStudent);
        managers(data).students().CreateStudent(student);
        managers(data).students().SetNewStudent(kStudent);
    }
    // The snapshot each test takes before a command and again after it; equal parts mean the
    // command left nothing a save would keep.
    SaveParts saved() { return getSaveParts(managers(data).saveManagers()); }
    // Collections here are 1-based, so keyAt(1) is the first contract teacher's key; the cases
    // only need a teacher the game already has.
    std::string teacher() { return managers(data).teachers().GetContractTeacherName().keyAt(1); }
    // The student's own timetable, every period the lesson with the item, as
    // the timetable screen keys it.
    host::runtime::Collection<std::shared_ptr<clsClassSchedule>> timetable(const std::string& lesson,
                                                                           const std::string& item) {
        host::runtime::Collection<std::shared_ptr<clsClassSchedule>> records;
        // One record per slot: slot / Periods + 1 gives the day and slot % Periods + 1 the period,
        // both from 1. For example, slot Periods + 1 lands on day 2, period 2.
        for (std::int16_t slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
            auto record = std::make_shared<clsClassSchedule>();
            record->DayofWeek(static_cast<std::int16_t>(slot / clsMngSchedule::Periods + 1));
            record->Number(static_cast<std::int16_t>(slot % clsMngSchedule::Periods + 1));
            record->ClassType(clsClassSchedule::WholeClass);
            record->ClassName(lesson);
            record->ClassTeacher(teacher());
            record->UseItem(item);
            // The key is the student's name, a colon and the slot number, the same form
            // commitTimetable in the save tests builds.
            records.add(record, std::string(kStudent) + ":" + std::to_string(slot));
        }
        return records;
    }
    // A team of the student on the request in the formation.
    static clsUnitData team(const std::string& quest, const std::string& formation) {
        // Only position 1 is filled; the quest and the formation come from the caller, so a case
        // can make either one unknown.
        clsUnitData unit;
        unit.Lines(1, kStudent);
        unit.QuestName(quest);
        unit.LineName(formation);
        return unit;
    }
};

// The commands that store a name a later day or a load looks up in its
// catalogue, with the name the screen's pick list gives: one the catalogue
// lacks is refused and changes nothing.
struct Case {
    const char* name;
    const char* known;
    // Whether the command was carried out.
    std::function<bool(NamedGame&, const std::string&)> command;
};

// Each lambda reduces the command's answer to a bool: the schedule commands return one directly,
// and the unit commands are read through ok().
const Case kCases[] = {
    {.name = "a whole-class period's lesson",
     .known = kLesson,
     .command =
         [](NamedGame& g, const std::string& lesson) {
             // The teacher stays valid and the item is empty, so only the lesson name decides the
             // outcome.
             return g.data.SetClassTypeAsNumber(kFirstSlot, clsClassSchedule::WholeClass, lesson, g.teacher(),
                                                "");
         }},
    {.name = "a whole-class period's lesson item",
     .known = kLessonItem,
     .command =
         [](NamedGame& g, const std::string& item) {
             return g.data.SetClassTypeAsNumber(kFirstSlot, clsClassSchedule::WholeClass, kLesson,
                                                g.teacher(), item);
         }},
    {.name = "a student's lessons",
     .known = kLesson,
     .command = [](NamedGame& g,
                   const std::string& lesson) { return g.data.SetStudentSchedule(g.timetable(lesson, "")); }},
    {.name = "a student's lesson items",
     .known = kLessonItem,
     .command =
         [](NamedGame& g, const std::string& item) {
             return g.data.SetStudentSchedule(g.timetable(kLesson, item));
         }},
    {.name = "a saved unit's formation",
     .known = kFormation,
     .command =
         [](NamedGame& g, const std::string& formation) {
             return g.data.SetUnitLineName(kFirstSlot, formation).ok();
         }},
    {.name = "a saved unit's item",
     .known = kBattleItem,
     .command = [](NamedGame& g,
                   const std::string& item) { return g.data.SetUnitItem(kFirstSlot, item).ok(); }},
};

// A fresh game per case keeps one case's change from reaching the next; a different save
// afterwards shows the command stored something.
TEST(KnownNames, ANameThePickListGivesIsStored) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        NamedGame game;
        const SaveParts before = game.saved();

        EXPECT_TRUE(c.command(game, c.known));

        EXPECT_NE(game.saved(), before);
    }
}

// The same commands given unknown(known) must return false and leave every save part as it was.
TEST(KnownNames, ANameTheCatalogueLacksChangesNothing) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        NamedGame game;
        const SaveParts before = game.saved();

        const bool carriedOut = c.command(game, unknown(c.known));

        EXPECT_EQ(game.saved(), before);
        EXPECT_FALSE(carriedOut);
    }
}

TEST(KnownNames, ATeamOnARequestOrInAFormationTheCataloguesLackIsAnErrorAndStaysHome) {
    struct TeamCase {
        const char* name;
        clsUnitData team;
    };
    // The three ways a team can be refused: an unknown request, an empty request name, and an
    // unknown formation.
    const TeamCase cases[] = {
        {.name = "no such request", .team = NamedGame::team(unknown(kQuest), kFormation)},
        {.name = "no request at all", .team = NamedGame::team("", kFormation)},
        {.name = "no such formation", .team = NamedGame::team(kQuest, unknown(kFormation))},
    };
    for (const TeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        NamedGame game;
        const SaveParts before = game.saved();

        // The result is discarded because only the throw matters; the save check after it shows
        // the refused team left nothing behind.
        EXPECT_THROW(static_cast<void>(game.data.SetQuest(c.team)), host::runtime::RuntimeError);

        EXPECT_EQ(game.saved(), before);
    }
    // The same team with known names is accepted and yields exactly one quest entry, so the
    // refusals above come from the names alone.
    NamedGame game;
    EXPECT_TRUE(game.data.SetQuest(NamedGame::team(kQuest, kFormation)).ok());
    EXPECT_EQ(managers(game.data).students().GetQuestData().count(), 1);
}

} // namespace
