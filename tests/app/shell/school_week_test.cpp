/*
 * Plays whole school days through the shell's window and compares what the player sees with a
 * fixed record, wait by wait. The fixture enrols the new students, sets the calendar and shows the
 * school menu. It then hooks every wait, so look appends one line to seen. The tests click the
 * GLDate buttons and compare seen, or hook the waits themselves to save pictures. front decides
 * what counts as seen: the topmost visible child of the form, with the report box read by its last
 * line.
 */
#include "shell_game.h"
#include "support/facade_managers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using apptest::linesOf;
using apptest::WatchedGame;

// These are indexes into the GLDate control array that click presses.
enum DateButton { kLesson = 0, kNextDay = 1, kWeekend = 2 };

// The game of a school with its first students on Monday morning, May 2,
// watched: at every wait, what the window shows in front (the report box's
// last line, or a screen and whether it is locked), with the date at the
// pause after a date change.
class SchoolWeekTest : public WatchedGame {
  protected:
    SchoolWeekTest() {
        // Cleared first so that the newcomer list holds only what CreateStudent adds.
        managers(data()).students().ClearNewComer();
        data().CreateStudent();
        // Names are read from column 1 of every newcomer row in one pass, then enrolled in a
        // second.
        std::vector<std::string> names;
        for (const clsGetGridData& row : managers(data()).students().GetNewComer())
            names.push_back(row.Data(1));
        for (const std::string& name : names)
            managers(data()).students().SetNewStudent(name);
        // The calendar counts to the day, so that its weekday is set.
        data().SetDate("25:5:1");
        // The date is set to the 1st, and the count moves the calendar on to the 2nd, the day
        // these tests start from. The failed-reaction test expects Day 2 when that day is put
        // back.
        managers(data()).system().DateCount();
        main->ShowSchoolMenu(false);
        // Installed after the setup steps, so only waits from here on are recorded.
        waits().onWait = [this](double ms) { seen.push_back(look(ms)); };
    }

    // Formats one wait as its length in ms followed by the front view. Only the 300 ms pause after
    // a date change appends the new date, giving for example "300 picSchool (locked) 5/3".
    std::string look(double ms) {
        std::string entry = std::to_string(static_cast<int>(ms)) + " " + front();
        if (ms == 300) {
            const clsDateDetails date = data().GetDate();
            entry += " " + std::to_string(date.Month) + "/" + std::to_string(date.Day);
        }
        return entry;
    }
    std::string front() {
        const auto& children = main->form().children();
        // The last child is treated as the front one. The walk starts from the end and stops at
        // the first visible control, and with none visible the result is empty.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!(*it)->Visible()) continue;
            // The box is read only by its last line, since the days' lines pile up in it until the
            // days are over.
            if (*it == &box()) return "報告 " + linesOf(box().Text()).back();
            // Any other control is given by name, with " (locked)" added when it is disabled, as
            // the school screen is while days run.
            return (*it)->Name() + ((*it)->Enabled() ? "" : " (locked)");
        }
        return "";
    }

    std::vector<std::string> seen;
};

// A lesson period as the player sees it: the lesson's picture, then its line
// over the picture with the report's wait and the display speed's pause.
std::vector<std::string> period(const std::string& line) {
    return {"400 picClassImage", "200 報告 " + line, "500 報告 " + line};
}
std::vector<std::string> reportLine(const std::string& line) {
    return {"200 報告 " + line, "500 報告 " + line};
}
// The day's end clears the box; the new date returns the locked school screen to its menu.
std::vector<std::string> dayEnd(const std::string& date) {
    return {"200 picSchool (locked)", "300 picSchool (locked) " + date};
}

TEST_F(SchoolWeekTest, AWeekOfSchoolShowsEachReportWithItsPauseTheLessonsAndTheCalendar) {
    // Starts the record from the first click.
    seen.clear();
    click("GLDate", kLesson);
    click("GLDate", kWeekend);
    click("GLDate", kNextDay);

    // These are the four periods, in the order each school day runs them.
    const std::string walking = "1時間目はウォーキングです";
    const std::string formation = "2時間目は初等攻撃陣形です";
    const std::string running = "3時間目は走りこみです";
    const std::string swinging = "4時間目は素振りです";
    // Day by day: the periods, the lines they report and the day's end; Saturday has no lessons.
    const std::vector<std::vector<std::string>> golden = {
        period(walking),
        {"500 報告 " + walking}, // the lesson's end: a last pause, then the box goes
        period(formation),
        period(running),
        reportLine("エスノが1日間の怪我をしました"),
        reportLine("ユザムの最大体力レベルがあがり、6になった"),
        reportLine("ベルロラの最大体力レベルがあがり、10になった"),
        period(swinging),
        dayEnd("5/3"),
        reportLine("エスノの怪我が治りました"),
        period(walking),
        reportLine("エスノの最大体力レベルがあがり、7になった"),
        reportLine("ユザムの最大体力レベルがあがり、7になった"),
        reportLine("ユザムの運レベルがあがり、4になった"),
        reportLine("キナットの最大体力レベルがあがり、12になった"),
        period(formation),
        reportLine("ユザムの攻撃陣形レベルがあがり、1になった"),
        period(running),
        reportLine("ユザムの最大体力レベルがあがり、8になった"),
        reportLine("ユザムの敏捷レベルがあがり、5になった"),
        reportLine("ユザムの頑丈レベルがあがり、11になった"),
        reportLine("ベルロラの最大体力レベルがあがり、11になった"),
        reportLine("ベルロラの敏捷レベルがあがり、6になった"),
        reportLine("ベルロラの運レベルがあがり、5になった"),
        reportLine("キナットの敏捷レベルがあがり、5になった"),
        reportLine("キナットの運レベルがあがり、5になった"),
        period(swinging),
        reportLine("ユザムの剣術レベルがあがり、6になった"),
        dayEnd("5/4"),
        period(walking),
        reportLine("エスノの最大体力レベルがあがり、8になった"),
        reportLine("エスノの運レベルがあがり、6になった"),
        reportLine("キナットの最大体力レベルがあがり、13になった"),
        reportLine("ミザミの最大体力レベルがあがり、4になった"),
        period(formation),
        reportLine("エスノの攻撃陣形レベルがあがり、1になった"),
        reportLine("ベルロラの攻撃陣形レベルがあがり、1になった"),
        reportLine("キナットの攻撃陣形レベルがあがり、3になった"),
        period(running),
        reportLine("エスノの最大体力レベルがあがり、9になった"),
        reportLine("エスノの敏捷レベルがあがり、9になった"),
        reportLine("エスノの頑丈レベルがあがり、7になった"),
        reportLine("ユザムの最大体力レベルがあがり、9になった"),
        reportLine("ユザムの敏捷レベルがあがり、6になった"),
        reportLine("ユザムの運レベルがあがり、5になった"),
        reportLine("ベルロラの最大体力レベルがあがり、12になった"),
        reportLine("ベルロラの頑丈レベルがあがり、8になった"),
        reportLine("キナットの最大体力レベルがあがり、14になった"),
        reportLine("キナットの敏捷レベルがあがり、6になった"),
        reportLine("キナットの頑丈レベルがあがり、11になった"),
        period(swinging),
        reportLine("エスノの剣術レベルがあがり、7になった"),
        reportLine("ユザムの剣術レベルがあがり、7になった"),
        reportLine("ベルロラの剣術レベルがあがり、7になった"),
        reportLine("キナットの剣術レベルがあがり、8になった"),
        reportLine("キナットの運レベルがあがり、6になった"),
        dayEnd("5/5"),
        period(walking),
        reportLine("エスノの最大体力レベルがあがり、10になった"),
        reportLine("ユザムの最大体力レベルがあがり、10になった"),
        reportLine("ベルロラの運レベルがあがり、6になった"),
        period(formation),
        reportLine("エスノの攻撃陣形レベルがあがり、2になった"),
        reportLine("エスノの歴史レベルがあがり、9になった"),
        reportLine("ユザムの攻撃陣形レベルがあがり、2になった"),
        reportLine("ユザムの歴史レベルがあがり、8になった"),
        period(running),
        reportLine("エスノが1日間の怪我をしました"),
        reportLine("ユザムの最大体力レベルがあがり、11になった"),
        reportLine("ユザムの敏捷レベルがあがり、7になった"),
        reportLine("ユザムの頑丈レベルがあがり、12になった"),
        reportLine("ユザムの運レベルがあがり、6になった"),
        reportLine("ベルロラの最大体力レベルがあがり、13になった"),
        reportLine("ベルロラの敏捷レベルがあがり、7になった"),
        reportLine("キナットの最大体力レベルがあがり、15になった"),
        reportLine("ミザミの敏捷レベルがあがり、4になった"),
        period(swinging),
        reportLine("ユザムの剣術レベルがあがり、8になった"),
        reportLine("ユザムの筋力レベルがあがり、4になった"),
        reportLine("ベルロラの剣術レベルがあがり、8になった"),
        reportLine("キナットの剣術レベルがあがり、9になった"),
        dayEnd("5/6"),
        reportLine("エスノの怪我が治りました"),
        period(walking),
        reportLine("ユザムの最大体力レベルがあがり、12になった"),
        reportLine("キナットの運レベルがあがり、7になった"),
        reportLine("ミザミの最大体力レベルがあがり、5になった"),
        reportLine("ミザミの運レベルがあがり、3になった"),
        period(formation),
        reportLine("キナットの歴史レベルがあがり、9になった"),
        period(running),
        reportLine("エスノの最大体力レベルがあがり、11になった"),
        reportLine("エスノの敏捷レベルがあがり、10になった"),
        reportLine("エスノの運レベルがあがり、7になった"),
        reportLine("ユザムの最大体力レベルがあがり、13になった"),
        reportLine("ユザムの敏捷レベルがあがり、8になった"),
        reportLine("ベルメノの最大体力レベルがあがり、10になった"),
        reportLine("ベルロラの最大体力レベルがあがり、14になった"),
        reportLine("ベルロラの運レベルがあがり、7になった"),
        reportLine("キナットの最大体力レベルがあがり、16になった"),
        reportLine("キナットの敏捷レベルがあがり、7になった"),
        period(swinging),
        reportLine("エスノの剣術レベルがあがり、8になった"),
        reportLine("ユザムの剣術レベルがあがり、9になった"),
        reportLine("ユザムの運レベルがあがり、7になった"),
        reportLine("ミザミの剣術レベルがあがり、6になった"),
        dayEnd("5/7"),
        dayEnd("5/8"),
    };
    // The days' parts are flattened into one list, so a single comparison points to the first wait
    // that differs. There are four periods each day from 5/2 to 5/6, and Saturday 5/7 has only its
    // day's end, so the record stops at the 300 ms pause showing 5/8.
    std::vector<std::string> expected;
    for (const auto& part : golden)
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(seen, expected);

    EXPECT_EQ(data().GetDate().Day, 8);
    EXPECT_EQ(front(), "picSchool") << "unlocked at the end of the days";
    EXPECT_FALSE(inside().context().ProcessingFlag);
    EXPECT_EQ(data().GetMenu(), menu_key::kAcademy);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SchoolWeekTest, LinesReportedAfterADaysEndGoWithTheBoxWhenTheDaysAreOver) {
    // Money is added before SetBuild, which must succeed. The building's completion is then
    // reported during the days started below.
    managers(data()).system().AddMoney(20000);
    ASSERT_TRUE(data().SetBuild("トラック"));
    seen.clear();
    click("GLDate", kWeekend);
    const std::string built = "報告 トラックが完成しました";
    // The completion line only has to appear at some wait; its place among the days' waits is not
    // checked.
    EXPECT_NE(
        std::find_if(seen.begin(), seen.end(), [&](const std::string& s) { return s.ends_with(built); }),
        seen.end());
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(box().Text(), "");

    std::string line = "アイテムを使った";
    // A report raised after the days starts the box anew, so the completion line is gone from its
    // text.
    data().Report.raise(line);
    EXPECT_EQ(box().Text(), line) << "a new box, without the days' lines";
}

TEST_F(SchoolWeekTest, ALessonShowsItsPictureAndItsReportOverIt) {
    bool pictured = false;
    // Replaces the fixture's recorder for this test, so seen stays empty. The pictured check
    // limits both files to the first lesson: the 400 ms wait shows the picture alone, and the 500
    // ms wait shows the report over it.
    waits().onWait = [&](double ms) {
        if (ms == 400 && !pictured) writeLook("lesson_picture.png");
        if (ms == 500 && !pictured) {
            pictured = true;
            writeLook("lesson_picture_report.png");
        }
    };
    click("GLDate", kLesson);
    EXPECT_TRUE(pictured);
}

TEST_F(SchoolWeekTest, AReactionThatFailsPutsTheDayBackAndGivesTheSchoolScreenBackUnlocked) {
    FormContext& context = inside().context();
    // With this VisibleMSG value the day's reaction fails; setting "10" below lets the next day go
    // through.
    context.cINI.Data("VisibleMSG", "速く");
    click("GLDate", kNextDay);

    // Each check below covers one part of the rollback: the date, the class count, the screen in
    // front, the processing state, the box and the single message to the player.
    EXPECT_EQ(data().GetDate().Day, 2) << "the day is put back";
    EXPECT_EQ(managers(data()).system().GetClassCount(), 1);
    EXPECT_EQ(front(), "picSchool") << "in front of the lesson picture and enabled";
    EXPECT_FALSE(context.ProcessingFlag);
    EXPECT_FALSE(box().Visible()) << "the void day's reports are gone";
    EXPECT_EQ(boxes.shown().size(), 1u) << "the player is told";

    context.cINI.Data("VisibleMSG", "10");
    click("GLDate", kNextDay);
    EXPECT_EQ(data().GetDate().Day, 3);
}

} // namespace
