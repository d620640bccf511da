/*
 * A headless run plays from the title screen into a quest battle, closes the window while that
 * battle is showing, and checks that the game ends once. The callback given to run is called again
 * and again with the watched window. The phase variable is kept across those calls, moves only
 * forward from Title to Closed, and decides what each call does. Once the school menu shows,
 * sendTeamToTheSlimes writes students and a quest straight into Data(). Only then is the next-day
 * button clicked. After run returns, the test checks the exit status, that one window opened, nine
 * settings entries and a single message box.
 */
#include "app/shell/headless_game.h"
#include "support/facade_managers.h"

#include "state/g_data.h"
#include "students/newcomers/cls_create_student_data.h"

#include "host/ui/picture_box.h"

#include <gtest/gtest.h>

namespace {

using apptest::clickControl;
using apptest::controlNamed;
using apptest::HeadlessGame;
using apptest::NewYearLists;
using apptest::WatchedWindow;

// Five new students sent on a quest that always meets its monster.
void sendTeamToTheSlimes() {
    clsUnitData team;
    // Positions are counted from 1 up to clsUnitData::Positions inclusive, and each student is
    // created, marked new and placed at its own position.
    for (std::int16_t position = 1; position <= clsUnitData::Positions; ++position) {
        clsCreateStudentData student;
        student.StudentName("見習い" + std::to_string(position));
        managers(Data()).students().CreateStudent(student);
        managers(Data()).students().SetNewStudent(student.StudentName());
        team.Lines(position, student.StudentName());
    }
    // The team takes the entry at index 1 of the line names the lines manager returns for an empty
    // key.
    team.LineName(managers(Data()).lines().GetLineName("").item(1));
    team.QuestName("スライム退治");
    managers(Data()).students().SetQuest(team);
    Data().SetDate("25:5:7");
}

class QuitDuringBattleTest : public HeadlessGame {};

TEST_F(QuitDuringBattleTest, ClosingTheWindowInAQuestBattleEndsTheGameOnceWithItsSettingsWritten) {
    folder.linkData();
    enum class Phase { Title, School, Day, Closed } phase = Phase::Title;
    int battleWaits = 0;
    NewYearLists lists;
    const int status = run([&](WatchedWindow& window) {
        host::ui::Control* start = apptest::findControl(*window.form, "GLStart");
        auto& picSchool = dynamic_cast<host::ui::PictureBox&>(controlNamed(*window.form, "picSchool"));
        auto& battleDisp = dynamic_cast<host::ui::PictureBox&>(controlNamed(*window.form, "BattleDisp"));
        switch (phase) {
        case Phase::Title:
            // While the title screen is still coming up, GLStart may be absent or hidden; the call
            // returns and a later call looks again.
            if (!start || !start->Visible()) return;
            clickControl(window, *start);
            phase = Phase::School;
            return;
        case Phase::School: {
            // Whenever lists.answer deals with something in the window, this call ends and the
            // next call re-reads the screen.
            if (lists.answer(window)) return;
            // No opening.
            if (controlNamed(*window.form, "picMSG").Visible()) {
                clickControl(window, controlNamed(*window.form, "GLMSGCancel"));
                return;
            }
            if (!apptest::atSchoolMainMenu(*window.form)) return;
            sendTeamToTheSlimes();
            host::ui::Control* nextDay = nullptr;
            // The next-day button is the GLDate child of picSchool whose index is 1.
            for (host::ui::Control* c : picSchool.children())
                if (c->Name() == "GLDate" && c->Index() == 1) nextDay = c;
            clickControl(window, *nextDay);
            phase = Phase::Day;
            return;
        }
        case Phase::Day:
            // The messages flow during the battle's waits: close in the middle of it.
            if (!battleDisp.Visible() || ++battleWaits < 20) return;
            // Answers yes to the message box that the close brings up; the test later expects
            // exactly one box, the quit question.
            boxes.answer(true);
            window.close();
            phase = Phase::Closed;
            return;
        // Calls that still arrive after the close do nothing.
        case Phase::Closed:
            return;
        }
    });
    EXPECT_EQ(phase, Phase::Closed);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(windowsOpened, 1);
    EXPECT_EQ(folder.settings().size(), 9u);
    ASSERT_EQ(boxes.shown().size(), 1u) << "only the quit question";
    EXPECT_EQ(boxes.shown().front().text, "ゲームを終了します");
}

} // namespace
