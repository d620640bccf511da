/*
 * Round-trips saves built only through the screens' commands. Each Kind puts one sort of player
 * content into a fresh PlayerGame, which is saved to slot 1. A separate daytest::DayGame then
 * loads slot 1, must match part for part, and plays eight days without throwing. One test piles
 * every kind into a single save and checks the day log after loading. Two more tie a tournament
 * entry to the day the request list offers it. PlayerGame wraps a DayGame, admits the month's
 * newcomers and adds money and kingdom points so the kinds' purchases have funds.
 */
#include "state/cls_data.h"

#include "host/runtime/convert.h"
#include "state/day/day_support.h"
#include "state/menu_keys.h"
#include "state/save/saved_game.h"
#include "students/lessons/cls_class_schedule.h"
#include "students/roster/cls_unit_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using savetest::partsOf;
using savetest::SavedGames;

// The money added at construction, alongside 5000 kingdom points, for the kinds that buy shares,
// items and buildings.
constexpr std::int32_t kAmple = 5'000'000;
// The slot count per student that commitTimetable copies, so the committed collection holds every
// slot of every student.
constexpr std::int16_t kSlots = 40;
// The list index passed to GetClassData; lessons() takes column 1 of each returned row as a lesson
// name.
constexpr std::int16_t kLessonList = 0;

// A new game with this month's newcomers admitted and money to spend.
struct PlayerGame {
    PlayerGame() {
        // The admitted names in roster order; commitTimetable and the unit kinds index students by
        // this order.
        students = game.admitNewcomers();
        managers(data()).system().AddMoney(kAmple);
        managers(data()).system().AddKingdomPoint(5000);
    }
    clsData& data() { return game.data(); }

    std::vector<std::string> lessons() {
        std::vector<std::string> names;
        const auto rows = data().GetClassData(kLessonList, clsClassSchedule::WholeClass,
                                              host::runtime::Collection<clsGetGridData>{}, "");
        for (const clsGetGridData& row : *rows)
            names.push_back(row.Data(1));
        return names;
    }
    std::vector<std::string> teachers() {
        std::vector<std::string> names;
        for (const clsPassageData& teacher : managers(data()).teachers().GetContractTeacherName())
            names.push_back(teacher.Name());
        return names;
    }

    // Commits a timetable as the class screen writes one: a school period of
    // individual lessons or none holds "個別授業" and no teacher, and every
    // student's own record is the lesson and teacher of the group given.
    struct Period {
        std::int16_t slot;
        std::int32_t type;
        // Per group of students, in roster order: its size, lesson and teacher.
        struct Group {
            std::size_t size;
            std::string lesson;
            std::string teacher;
        };
        std::vector<Group> groups;
    };
    // Copies every student's current records for all kSlots slots first, keyed by name and slot,
    // so slots no period names are committed unchanged.
    void commitTimetable(const std::vector<Period>& periods) {
        host::runtime::Collection<std::shared_ptr<clsClassSchedule>> records;
        for (const std::string& name : students)
            for (std::int16_t s = 0; s < kSlots; ++s)
                records.add(data().GetSchedule(name, s), name + ":" + std::to_string(s));
        // The student counter runs on across a period's groups, so groups of 1 and 5 cover
        // students 0 and 1 through 5. The sizes may not add up to more than the roster, or
        // students.at throws.
        for (const Period& period : periods) {
            std::size_t student = 0;
            for (const Period::Group& group : period.groups)
                for (std::size_t n = 0; n < group.size; ++n, ++student) {
                    auto& record = *records.item(students.at(student) + ":" + std::to_string(period.slot));
                    record.ClassName(group.lesson);
                    record.ClassTeacher(group.teacher);
                    record.ClassType(period.type);
                }
            // A whole-class period reads the first group's lesson and teacher, so it needs at
            // least one group; a NoLesson period with no groups reaches neither front() call.
            const bool whole = period.type == clsClassSchedule::WholeClass;
            ASSERT_TRUE(data().SetClassTypeAsNumber(period.slot, period.type,
                                                    whole ? period.groups.front().lesson : "個別授業",
                                                    whole ? period.groups.front().teacher : "", ""));
        }
        // All per-student edits go in through one SetStudentSchedule call after every period is
        // set.
        ASSERT_TRUE(data().SetStudentSchedule(records));
    }

    daytest::DayGame game;
    std::vector<std::string> students;
};

// What a player can put in a save, each through the commands the screens use.
struct Kind {
    const char* name;
    std::function<void(PlayerGame&)> put;
};

// Built once and shared by both tests that walk it; each put changes only the PlayerGame passed to
// it.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"whole-class, individual and no-lesson periods and a copied one",
         [](PlayerGame& p) {
             const auto lessons = p.lessons();
             const auto teachers = p.teachers();
             // A failed ASSERT inside the lambda returns from the lambda only; the caller checks
             // HasFatalFailure afterwards.
             ASSERT_GE(p.students.size(), 6u);
             ASSERT_GE(lessons.size(), 5u);
             ASSERT_GE(teachers.size(), 3u);
             using Group = PlayerGame::Period::Group;
             // Periods 1 and 9 share these groups, giving the copied period. Each individual
             // period covers six students (1 + 5, 2 + 4, 3 + 3), which is the minimum roster
             // asserted above.
             const std::vector<Group> oneAndFive = {{1, lessons[1], teachers[0]},
                                                    {5, lessons[2], teachers[1]}};
             p.commitTimetable({
                 {0, clsClassSchedule::WholeClass, {{p.students.size(), lessons[0], teachers[2]}}},
                 {1, clsClassSchedule::Individual, oneAndFive},
                 {2,
                  clsClassSchedule::Individual,
                  {{2, lessons[3], teachers[0]}, {4, lessons[4], teachers[1]}}},
                 {3,
                  clsClassSchedule::Individual,
                  {{3, lessons[1], teachers[2]}, {3, lessons[0], teachers[1]}}},
                 {8, clsClassSchedule::NoLesson, {}},
                 {9, clsClassSchedule::Individual, oneAndFive},
             });
         }},
        {"a camp, which runs as soon as it is booked",
         [](PlayerGame& p) {
             // Books the camp of the first country listed for the current rank. Three days later,
             // CheckCamp must answer false.
             const clsGetGridData row =
                 managers(p.data()).countries().GetCountry(p.data().GetRankAsNumber(), 0).item(1);
             ASSERT_TRUE(p.data().SetCamp(row.Data(1)));
             p.data().DateForword(3);
             ASSERT_FALSE(p.data().CheckCamp());
         }},
        {"a saved unit and its formation and battle item",
         [](PlayerGame& p) {
             // Two of the first battle item are added before unit 0 is given them. Unit 4 gets the
             // same formation but only the last student, so the save holds both a full unit and a
             // one-member unit.
             const std::string item = managers(p.data()).items().GetBattleItemName().item(1);
             managers(p.data()).items().ItemAdd(item, 2);
             ASSERT_TRUE(p.data().SetUnitLineName(0, "突破陣"));
             // Positions 1 to Positions take students 0 to Positions - 1, so the roster needs at
             // least that many names.
             for (std::int16_t position = 1; position <= clsUnitData::Positions; ++position)
                 p.data().SetUnitSave(0, position, p.students.at(static_cast<std::size_t>(position - 1)));
             ASSERT_TRUE(p.data().SetUnitItem(0, item));
             ASSERT_TRUE(p.data().SetUnitLineName(4, "突破陣"));
             p.data().SetUnitSave(4, 1, p.students.back());
         }},
        {"a unit sent on a quest with a battle item",
         [](PlayerGame& p) {
             const std::string item = managers(p.data()).items().GetBattleItemName().item(1);
             managers(p.data()).items().ItemAdd(item, 1);
             clsUnitData team;
             for (std::int16_t position = 1; position <= clsUnitData::Positions; ++position)
                 team.Lines(position, p.students.at(static_cast<std::size_t>(position - 1)));
             team.LineName("突破陣");
             // The quest name reappears in the combined test's log check after loading.
             team.QuestName("迷い猫探し");
             team.ItemName(item);
             ASSERT_TRUE(p.data().SetQuest(team).ok());
         }},
        {"battle items bought and worn",
         [](PlayerGame& p) {
             // Three of the second battle item are added and worn by 7 before a separate purchase
             // of four through SetItemChange.
             const std::string item = managers(p.data()).items().GetBattleItemName().item(2);
             managers(p.data()).items().ItemAdd(item, 3);
             std::int16_t wear = 7;
             managers(p.data()).items().ItemDamage(item, wear);
             ASSERT_TRUE(p.data().SetItemChange("薬草", "購入", 4));
         }},
        {"building items placed",
         [](PlayerGame& p) {
             // Both items are added before SetConstructItem places them in the two buildings.
             managers(p.data()).items().ItemAdd("百科事典", 1);
             managers(p.data()).items().ItemAdd("風景画", 1);
             ASSERT_TRUE(p.data().SetBuild("図書館"));
             ASSERT_TRUE(p.data().SetConstructItem("図書館", "百科事典"));
             ASSERT_TRUE(p.data().SetConstructItem("美術館", "風景画"));
         }},
        {"shares",
         [](PlayerGame& p) {
             // Shares in the first two companies of the company data: 10 and 3.
             ASSERT_TRUE(p.data().ChangeHoldStock("購入", p.data().GetCompanyData().keyAt(1), 10));
             ASSERT_TRUE(p.data().ChangeHoldStock("購入", p.data().GetCompanyData().keyAt(2), 3));
         }},
        {"sponsors",
         [](PlayerGame& p) {
             // Signs with the first company offering sponsor money and stops there; when no
             // company offers any, this kind adds nothing.
             for (const clsCompany& company : managers(p.data()).companies().Companies())
                 if (company.SponsorMoney() > 0) return p.data().SetSponsorContract(company.CompanyName());
         }},
        {"permits and tickets",
         [](PlayerGame& p) {
             ASSERT_TRUE(p.data().SetPermitChange("八時間授業許可", 1));
             ASSERT_TRUE(p.data().SetPermitChange("銅チケット", 3));
         }},
        {"a part-time job",
         [](PlayerGame& p) {
             // Takes the first job listed for the current month, by its name in column 1.
             ASSERT_TRUE(p.data().SetArbeit(
                 managers(p.data()).arbeits().GetArbeitData(p.data().GetDate().Month).item(1).Data(1)));
         }},
    };
    return all;
}

// Every kind saves to slot 1 and is loaded at once, so each iteration overwrites the previous
// kind's save.
TEST_F(SavedGames, WhatAPlayerPutsInASaveLoadsBackEqual) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        PlayerGame played;
        kind.put(played);
        // Stops before saving a game whose put ended early on a failed assertion.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(played.data().SaveSaveData(1));

        daytest::DayGame loaded;
        // On a failed load, the last service message is streamed with the failure.
        EXPECT_TRUE(loaded.data().LoadSaveData(1)) << loaded.services().messages().back().text;
        EXPECT_EQ(partsOf(loaded.data()), partsOf(played.data()));
        // Eight days of play make the day processing use whatever the loaded save refers to.
        for (int day = 1; day <= 8; ++day)
            ASSERT_NO_THROW(loaded.data().DateForword(1)) << "day " << day;
    }
}

// A save holding every kind of name and reference at once loads and plays on.
TEST_F(SavedGames, ASaveWithEveryKindOfReferencePlaysEightDaysAfterLoading) {
    PlayerGame played;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        kind.put(played);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(played.data().SaveSaveData(1));

    daytest::DayGame loaded;
    ASSERT_TRUE(loaded.data().LoadSaveData(1)) << loaded.services().messages().back().text;
    for (int day = 1; day <= 8; ++day)
        ASSERT_NO_THROW(loaded.data().DateForword(1)) << "day " << day;
    // Answers whether any line of the loaded game's log contains the given text.
    const auto said = [&](const std::string& part) {
        return std::any_of(loaded.log().begin(), loaded.log().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // Both lines must appear after loading: one names the quest sent in the quest kind, the other
    // belongs to the individual periods of the timetable kind.
    EXPECT_TRUE(said("「迷い猫探し」の依頼を実行しています"));
    EXPECT_TRUE(said("2時間目は個別授業です"));
}

// The tournament heads the request list on its day; a team entered in it is
// out until the next day, when the tournament is fought.
TEST_F(SavedGames, ATeamEnteredInTodaysTournamentLoadsAndFightsTheNextDay) {
    // Each date must make a tournament the first request; the assertion below checks that its name
    // contains "王国大会".
    for (const char* date : {"25:6:28", "25:10:28", "26:3:28"}) {
        SCOPED_TRACE(date);
        PlayerGame played;
        played.data().SetDate(date);
        played.data().SetMenu(menu_key::kQuest);
        // Column 1 of the first row of the quest grid, read after switching the menu to the quest
        // list.
        const std::string tournament = played.data().GetGridData("")->item(1).Data(1);
        ASSERT_NE(tournament.find("王国大会"), std::string::npos) << tournament;
        played.game.sendTeam(tournament);
        ASSERT_TRUE(played.data().SaveSaveData(1));

        daytest::DayGame loaded;
        ASSERT_TRUE(loaded.data().LoadSaveData(1)) << loaded.services().messages().back().text;
        EXPECT_EQ(partsOf(loaded.data()), partsOf(played.data()));
        loaded.data().DateForword(1);
        // The next day, the host must log SetBattleGame with the academy's unit as the first
        // entrant.
        ASSERT_TRUE(loaded.logged("SetBattleGame")) << tournament;
        EXPECT_EQ(loaded.host().entrants.front(), clsData::AcademyUnitName);
    }
}

// A tournament the request list never offered that day stays refused.
TEST_F(SavedGames, ATeamInATournamentNotHeldThatDayIsRefused) {
    struct Case {
        const char* date;
        const char* tournament;
    };
    const Case cases[] = {
        {"25:6:28", "時雨の王国大会"}, // another month's
        {"25:6:21", "青葉の王国大会"}, // a week early
        {"25:7:28", "青葉の王国大会"}, // no tournament this month
    };
    // Saving succeeds; the refusal comes at load, which returns false and names the tournament as
    // missing in its last message.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.tournament);
        PlayerGame played;
        played.data().SetDate(c.date);
        played.game.sendTeam(c.tournament);
        ASSERT_TRUE(played.data().SaveSaveData(1));

        daytest::DayGame loaded;
        EXPECT_FALSE(loaded.data().LoadSaveData(1));
        EXPECT_NE(loaded.services().messages().back().text.find(std::string("クエスト「") + c.tournament +
                                                                "」はありません"),
                  std::string::npos)
            << loaded.services().messages().back().text;
    }
}

} // namespace
