/*
 * Drives the school screen's date commands through their buttons and checks what each leaves
 * behind: the date, how many days ran, whether the screen was disabled while they ran, and which
 * menu is open. The SchoolDayTest fixture puts the game at the morning of a chosen day, so that
 * the lesson, weekend and camp buttons can be checked against their enable rules and a lesson
 * click against the class count. Day-end subscriptions count or break the days a command runs, and
 * each is unsubscribed before the checks so that later days in the same test do not reach it. Two
 * more tests cover the timetable refusal on the first of a month and the rollback of a day that
 * throws.
 */
#include "school_game.h"
#include "support/facade_managers.h"

#include "students/lessons/cls_class_schedule.h"
#include "students/lessons/cls_mng_schedule.h"

#include "host/ui/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using schooltest::SchoolGame;

// Indices into the GLDate button array, as passed to button() and click().
enum DateButton { kLesson = 0, kNextDay = 1, kWeekend = 2, kCamp = 3 };

class SchoolDayTest : public SchoolGame {
  protected:
    // The morning of that day in year 25: the first period is next.
    void startDay(int month, int day) {
        // Sets the day before and lets DateCount pass one day onto the target. Months here end on
        // the 28th (4/28 plus one day is 5/1 in the first test), so the first of a month starts
        // from the 28th of the month before: startDay(8, 1) sets 25:7:28. January steps back to
        // month 12.
        const int previousMonth = day == 1 ? (month == 1 ? 12 : month - 1) : month;
        const int previousDay = day == 1 ? 28 : day - 1;
        data().SetDate("25:" + std::to_string(previousMonth) + ":" + std::to_string(previousDay));
        managers(data()).system().DateCount();
        // Shows the menu again so that its buttons are drawn for the new date.
        main->ShowSchoolMenu(false);
    }
    // Month and day without padding, such as 4/3, in the form the cases' end strings use.
    std::string today() {
        const clsDateDetails d = data().GetDate();
        return std::to_string(d.Month) + "/" + std::to_string(d.Day);
    }
};

TEST_F(SchoolDayTest, ADayCommandRunsItsDaysWithTheScreenDisabledAndEnablesItAtTheEnd) {
    struct DayCase {
        std::string start;
        int command;
        std::string end;
        int days;
    };
    // The weekend command runs to the 14th whether it starts on the 8th (six days) or on the 13th
    // (one day), and the last case crosses the end of a month, from 4/28 to 5/1.
    const std::vector<DayCase> cases = {
        {"25:4:2", kNextDay, "4/3", 1},   {"25:4:8", kWeekend, "4/14", 6}, {"25:4:13", kWeekend, "4/14", 1},
        {"25:4:14", kNextDay, "4/15", 1}, {"25:4:28", kNextDay, "5/1", 1},
    };
    for (const DayCase& c : cases) {
        setDate(c.start);
        int days = 0;
        bool enabledDuringDays = false;
        // Counts each day the command runs and notes whether the school screen was enabled during
        // any of them. The lambda captures locals by reference, so it is unsubscribed before they
        // leave scope.
        const auto token = data().DayEnd.subscribe([&] {
            ++days;
            enabledDuringDays = enabledDuringDays || picSchool().Enabled();
        });
        // Asserted first, so that a disabled button fails the case here, before its date checks.
        ASSERT_TRUE(button("GLDate", c.command).Enable()) << c.start;
        click("GLDate", c.command);
        data().DayEnd.unsubscribe(token);

        EXPECT_EQ(today(), c.end) << c.start;
        EXPECT_EQ(days, c.days) << c.start;
        EXPECT_FALSE(enabledDuringDays) << c.start;
        EXPECT_TRUE(picSchool().Enabled()) << c.start;
        EXPECT_EQ(data().GetMenu(), menu_key::kAcademy) << c.start;
    }
}

TEST_F(SchoolDayTest, TheLessonAndCampButtonsFollowTheirRules) {
    struct EnableCase {
        int month;
        int day;
        int lessonsTaught; // lesson clicks before the look
        bool lesson;
        bool weekend;
        bool camp;
    };
    // With 4/2 a Monday, the weekend button is off only on the Saturday, and among these cases the
    // camp button is on only on August 1.
    const std::vector<EnableCase> cases = {
        {4, 2, 0, true, true, false},   // Monday
        {4, 6, 0, true, true, false},   // Friday
        {4, 7, 0, false, false, false}, // Saturday
        {4, 8, 0, false, true, false},  // Sunday
        {4, 3, 2, true, true, false},   // two of four periods taught
        {4, 4, 3, false, true, false},  // the fourth is left to the day's run
        {8, 1, 0, false, true, true},   // August 1, a Sunday
        {8, 2, 0, true, true, false},
    };
    for (const EnableCase& c : cases) {
        startDay(c.month, c.day);
        const std::string date = std::to_string(c.month) + "/" + std::to_string(c.day);
        // Each lesson click teaches one period and must hand the screen back before the next
        // click.
        for (int i = 0; i < c.lessonsTaught; ++i) {
            ASSERT_TRUE(button("GLDate", kLesson).Enable()) << date << " lesson " << i;
            click("GLDate", kLesson);
            ASSERT_TRUE(picSchool().Enabled()) << date << ": the lesson's end gives the screen back";
        }
        // Drawn again so that the buttons are judged after the lessons and not as they stood at
        // the start of the day.
        main->ShowSchoolMenu(false);
        EXPECT_EQ(button("GLDate", kLesson).Enable(), c.lesson) << date;
        EXPECT_TRUE(button("GLDate", kNextDay).Enable()) << date;
        EXPECT_EQ(button("GLDate", kWeekend).Enable(), c.weekend) << date;
        EXPECT_EQ(button("GLDate", kCamp).Enable(), c.camp) << date;
    }
}

TEST_F(SchoolDayTest, EachLessonClickTeachesOnePeriodAndKeepsTheMenuButtons) {
    startDay(4, 2);
    // The count before the click, so that a lesson is seen to add exactly one.
    const std::int16_t before = managers(data()).system().GetClassCount();
    click("GLDate", kLesson);
    EXPECT_EQ(managers(data()).system().GetClassCount(), before + 1);
    EXPECT_EQ(today(), "4/2") << "a lesson does not move the date";
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_TRUE(button("GLDate", kNextDay).Visible());
}

TEST_F(SchoolDayTest, TheCampCommandOpensTheDestinations) {
    setDate("25:8:1");
    ASSERT_TRUE(button("GLDate", kCamp).Enable());
    click("GLDate", kCamp);
    EXPECT_EQ(data().GetMenu(), menu_key::kCamp);
    EXPECT_EQ(button("GLSchoolMenu").Text(), "合宿");
    EXPECT_TRUE(button("GLContract").Visible());
    EXPECT_EQ(button("GLContract").Text(), "合宿に行く");
    const auto rows = data().GetGridData("");
    ASSERT_TRUE(rows && rows->count() > 0);
    const auto& grid = control<ctrGraphicalGridVer2>("GGSchool");
    EXPECT_TRUE(grid.Visible());
    // Rows() gives the last row index, so count rows show as count - 1, and grid row 0 holds the
    // facade's item 1.
    EXPECT_EQ(grid.Rows(), rows->count() - 1);
    EXPECT_EQ(grid.GetData(0, 1), rows->item(1).Data(1));
    // Writes the screen's look to the named image.
    writeLook("school_camp.png");
    click("GLReturnSchool");
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
}

// Each student's periods are marked no-lesson but the given slots, which are
// left without lesson and teacher, as group periods are for a student no
// group holds. A new school teaches periods 1 to 4.
TEST_F(SchoolDayTest, TheFirstOfAMonthRefusesToPassTimeNamingThePeriodsLeftUnset) {
    const std::vector<std::string> students = {"アデル", "ブルーノ"};
    for (const std::string& student : students)
        enrol(student);
    // unset holds each student's left slots, by position in students, and body is what the refusal
    // message shows after its first line. By the expected bodies, slots run eight to a weekday
    // from Monday: slot 2 is Monday's third period, 9 is Tuesday's second and 35 is Friday's
    // fourth. Slots 4 and 36 are fifth periods, which a new school does not teach, so they are not
    // named. Slots shared by both students (0 and 1) appear once.
    const struct {
        const char* name;
        std::vector<int> unset[2];
        std::string body;
    } cases[] = {
        {.name = "one period", .unset = {{2}, {}}, .body = "\r\n月曜日3時間目"},
        {.name = "periods of two students, by weekday, fifth periods not taught",
         .unset = {{0, 9, 36}, {1, 0, 35, 4}},
         .body = "\r\n月曜日1・2時間目\r\n火曜日2時間目\r\n金曜日4時間目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::runtime::Collection<std::shared_ptr<clsClassSchedule>> records;
        for (std::size_t i = 0; i < students.size(); ++i) {
            const std::vector<int>& left = c.unset[i];
            for (int slot = 0; slot < clsMngSchedule::SlotCount; ++slot) {
                auto record = std::make_shared<clsClassSchedule>();
                const bool unset = std::find(left.begin(), left.end(), slot) != left.end();
                record->ClassType(unset ? clsClassSchedule::WholeClass : clsClassSchedule::NoLesson);
                // Each record is keyed by student name and slot, such as the name followed by :2.
                records.add(record, students[i] + ":" + std::to_string(slot));
            }
        }
        managers(data()).students().SetStudentSchedule(records);
        setDate("25:5:1");
        // Passing the day from 5/1 is refused with the message, and cancelling it leaves the date
        // on 5/1.
        ASSERT_TRUE(button("GLDate", kNextDay).Enable());
        click("GLDate", kNextDay);
        ASSERT_TRUE(control("picMSG").Visible());
        EXPECT_EQ(control<host::ui::Label>("lblBody").Caption(),
                  "生徒の授業の設定が終わっていません" + c.body);
        writeLook("school_timetable_not_finished.png");
        click("GLMSGCancel");
        EXPECT_EQ(today(), "5/1");
    }
}

} // namespace

namespace {

using schooltest::SchoolGame;

// Uses the plain SchoolGame fixture. The throwing DayEnd handler breaks the next-day command, and
// the game is expected to restore the date and money, enable the screen again, return to the main
// menu and show one box carrying the exception's text.
TEST_F(SchoolGame, ADayThatFailsPutsTheGameBackAndGivesTheScreenBack) {
    data().SetDate("25:4:2");
    main->ShowSchoolMenu(false);
    const std::int32_t money = data().GetMoney();
    const auto token = data().DayEnd.subscribe([] { throw std::runtime_error("the day broke"); });
    // Index 1 is the next-day button.
    click("GLDate", 1);
    data().DayEnd.unsubscribe(token);

    const clsDateDetails d = data().GetDate();
    EXPECT_EQ(std::to_string(d.Month) + "/" + std::to_string(d.Day), "4/2");
    EXPECT_EQ(data().GetMoney(), money);
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("the day broke"), std::string::npos);
    // With the handler removed, the same command passes the day to 4/3.
    click("GLDate", 1);
    EXPECT_EQ(data().GetDate().Day, 3) << "the next day passes";
}

} // namespace
