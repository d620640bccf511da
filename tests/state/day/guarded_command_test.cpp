/*
 * Checks that a command broken off by a RuntimeError leaves the game as it was and still playable,
 * and that copies of students and the roster share no timetable record. GameState captures the
 * nine save parts (with the play time blanked), the camp, the open menu and the last winner.
 * failOnce and failOnCall build handlers that throw at a chosen call, and the cases put them into
 * a host hook or DayEnd. After the throw, the state is compared with the one taken before, and the
 * game is played on for a week.
 */
#include "state/day/day_support.h"

#include "host/runtime/runtime_error.h"
#include "host/runtime/strings.h"
#include "state/save/save_managers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using daytest::DayGame;
using daytest::percentDraw;
using host::runtime::ErrorNumber;
using host::runtime::RuntimeError;

namespace {

constexpr const char* kLostCat = "迷い猫探し";
// The index of the play time among the System part's "/"-separated fields.
constexpr std::size_t kPlayTimeField = 3;

// What a failed command must leave as it was: the nine save parts (without
// the play time, which runs on with the clock), the camp, the open menu and
// the last battle result.
struct GameState {
    SaveParts parts;
    std::string camp;
    std::string menu;
    std::string winner;
};

GameState gameState(clsData& data) {
    SaveParts parts = getSaveParts(managers(data).saveManagers());
    auto system = host::runtime::Split(partOf(parts, SavePart::System), "/");
    // The play time advances with the clock, so leaving it in would make every comparison differ.
    system.at(kPlayTimeField).clear();
    partOf(parts, SavePart::System) = host::runtime::Join(system, "/");
    return {parts, managers(data).countries().GetCampName(), std::string(data.GetMenu().name()),
            data.winnerUnit()};
}

void expectSameGame(const GameState& before, const GameState& after) {
    for (SavePart part : kSavePartOrder)
        EXPECT_EQ(partOf(after.parts, part), partOf(before.parts, part)) << savePartLabel(part);
    EXPECT_EQ(after.camp, before.camp);
    EXPECT_EQ(after.menu, before.menu);
    EXPECT_EQ(after.winner, before.winner);
}

// Throws the first time it is called.
std::function<void()> failOnce() {
    // The flag lives inside the lambda, so each function returned here throws once, independently
    // of any other.
    return [armed = true]() mutable {
        if (!armed) return;
        armed = false;
        throw RuntimeError(ErrorNumber::InvalidCall, "broken off");
    };
}

// Throws on the count-th call only.
std::function<void()> failOnCall(int count) {
    return [count]() mutable {
        // With a count of 5, the calls count down 4, 3, 2, 1 and throw at 0. Later calls go
        // negative and never throw again.
        if (--count == 0) throw RuntimeError(ErrorNumber::InvalidCall, "broken off");
    };
}

TEST(GuardedCommand, ACommandBrokenOffMidwayLeavesTheGameAsItWasAndItPlaysOn) {
    struct Case {
        const char* name;
        std::function<void(DayGame&)> arrange;
        std::function<void(clsData&)> command;
    };
    const Case cases[] = {
        {.name = "a day broken off after its quest fight",
         .arrange =
             [](DayGame& game) {
                 game.data().SetDate("25:11:7");
                 game.sendTeam(kLostCat);
                 game.services().queue({percentDraw(0)});
                 game.host().afterQuestBattle = failOnce();
             },
         .command = [](clsData& data) { data.DateForword(1); }},
        {.name = "a day broken off at its end",
         .arrange =
             [](DayGame& game) {
                 game.data().SetDate("25:5:7");
                 game.data().DayEnd.subscribe(failOnce());
             },
         .command = [](clsData& data) { data.DateForword(1); }},
        {.name = "a run to day 28 broken off on its fifth day",
         .arrange =
             [](DayGame& game) {
                 game.data().SetDate("25:5:7");
                 // The DateForword(3) run crosses several day ends, and the fifth of them throws.
                 game.data().DayEnd.subscribe(failOnCall(5));
             },
         .command = [](clsData& data) { data.DateForword(3); }},
        {.name = "a bonus paid to a teacher not under contract",
         .arrange = [](DayGame& game) { managers(game.data()).system().AddMoney(50000); },
         .command = [](clsData& data) { (void)data.SetBonus("契約していない教師", "大"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayGame game;
        game.admitNewcomers();
        // A known open menu gives the menu comparison something definite to check.
        game.data().SetMenu(menu_key::kStudents);
        c.arrange(game);
        // Taken after the case's setup, so the setup itself is part of the baseline.
        const GameState before = gameState(game.data());
        const clsDateDetails date = game.data().GetDate();

        // The command must throw and not merely return, and expectSameGame then proves the
        // rollback.
        EXPECT_THROW(c.command(game.data()), RuntimeError);
        expectSameGame(before, gameState(game.data()));

        // Clearing the log means that only messages from after the restore can satisfy the
        // level-up check.
        game.log().clear();
        for (int day = 0; day < 7; ++day)
            game.data().DateForword(1);
        // Dates are folded into one number for the comparison, for example 5/7 becomes 507.
        EXPECT_NE(game.data().GetDate().Month * 100 + game.data().GetDate().Day, date.Month * 100 + date.Day);
        const auto& log = game.log();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& entry) {
            return entry.find("レベルがあがり") != std::string::npos;
        })) << "the restored students still report their level-ups";
    }
}

TEST(GuardedCommand, TheRosterTakenAsideIsACopyThatTheLiveRosterDoesNotReach) {
    DayGame game;
    const std::vector<std::string> names = game.admitNewcomers();
    game.data().SetDate("25:5:7");
    clsMngStudent& students = managers(game.data()).students();
    const std::string before = students.GetSaveData();
    // Taken before the days and the edit, so restoring must bring back exactly the save data from
    // this moment.
    clsMngStudent::Snapshot taken = students.snapshot();

    game.data().DateForword(2);
    clsStudent* first = nullptr;
    ASSERT_TRUE(students.GetStudent(names.front(), first));
    // The edit goes through the live roster's pointer. If the snapshot shared this record, the
    // restore below would bring back the edited name.
    first->GetClassSchedule(1, 1)->ClassName("書き換えた授業");
    ASSERT_NE(students.GetSaveData(), before);

    students.restore(std::move(taken));
    EXPECT_EQ(students.GetSaveData(), before);
    ASSERT_TRUE(students.GetStudent(names.front(), first));
    EXPECT_NE(first->GetClassSchedule(1, 1)->ClassName(), "書き換えた授業");
}

TEST(GuardedCommand, ACopiedStudentSharesNoTimetableRecordWithItsOriginal) {
    clsStudent original;
    original.GetClassSchedule(1, 1)->ClassName("剣術");
    // The copy must take its own timetable record. Otherwise the change to the original below
    // would show through.
    const clsStudent copy(original);

    original.GetClassSchedule(1, 1)->ClassName("槍術");
    EXPECT_EQ(copy.GetClassSchedule(1, 1)->ClassName(), "剣術");
}

TEST(GuardedCommand, EachCopyTakesTheTimetableAsItIsWhenCopied) {
    clsStudent original;
    original.GetClassSchedule(1, 1)->ClassName("剣術");
    const clsStudent first(original);
    original.GetClassSchedule(1, 1)->ClassName("槍術");
    const clsStudent second(original);
    // A copy of a copy that was never changed must still hold the value taken from its source.
    const clsStudent copyOfAnUnusedCopy(second);
    original.GetClassSchedule(1, 1)->ClassName("弓術");

    EXPECT_EQ(first.GetClassSchedule(1, 1)->ClassName(), "剣術");
    EXPECT_EQ(second.GetClassSchedule(1, 1)->ClassName(), "槍術");
    EXPECT_EQ(copyOfAnUnusedCopy.GetClassSchedule(1, 1)->ClassName(), "槍術");
}

} // namespace
