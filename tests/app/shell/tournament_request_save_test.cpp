// A tournament taken as the week's request by mouse, the game saved and
// loaded back through the save/load screen, and the tournament then fought
// to its end when the day passes, all on the null window with the virtual
// clock.
#include "app/shell/headless_game.h"
#include "support/facade_managers.h"

#include "grids/list_grid/ctr_graphical_grid_ver2.h"
#include "state/g_data.h"
#include "students/newcomers/cls_create_student_data.h"
#include "toolkit/ctr_graphical_msg.h"

#include "host/runtime/convert.h"
#include "host/ui/input_event.h"
#include "host/ui/label.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using apptest::findControl;
using apptest::WatchedWindow;
using host::ui::Control;

constexpr const char* kTournament = "青葉の王国大会";
constexpr std::int16_t kNameColumn = 1;
// The June tournament's Saturday.
constexpr int kTournamentMonth = 6;
constexpr int kTournamentDay = 28;

// The control shows on top at its middle and takes the player's clicks (the
// toolkit's own switch included).
bool usable(host::ui::Form& form, Control* control) {
    if (!control || !control->effectivelyVisible() || !control->Enabled()) return false;
    auto* label = dynamic_cast<ctrGraphicalLabelLite*>(control);
    if (label && !label->Enable()) return false;
    const host::gdi::Point origin = control->originInForm();
    return form.controlAt({origin.x + control->Width() / 2, origin.y + control->Height() / 2}) == control;
}

void clickRow(WatchedWindow& window, ctrGraphicalGridVer2& grid, std::int16_t row) {
    const auto slot = static_cast<std::int16_t>(grid.HeaderRows() + row - grid.TopRow());
    const host::gdi::Rect cell = grid.SlotRect(slot, kNameColumn);
    const host::gdi::Point origin = grid.originInForm();
    const int x = origin.x + (cell.left + cell.right) / 2;
    const int y = origin.y + (cell.top + cell.bottom) / 2;
    window.push(host::ui::InputEvent::move(x, y));
    window.click(x, y);
}

std::vector<std::string> questsOut() {
    std::vector<std::string> names;
    for (const clsUnitData& team : managers(Data()).students().GetQuestData())
        names.push_back(team.QuestName());
    return names;
}

class TournamentRequestSaveTest : public apptest::HeadlessGame {
  protected:
    // One step of the player: done once it could act on what the window shows.
    struct Step {
        std::string what;
        std::function<bool(WatchedWindow&)> act;
    };

    // Clicks the control as soon as it takes clicks.
    static Step clickOn(const std::string& name, int index = 0) {
        return {name + "(" + std::to_string(index) + ")", [name, index](WatchedWindow& window) {
                    Control* target = findControl(*window.form, name, index);
                    if (!usable(*window.form, target)) return false;
                    apptest::clickControl(window, *target);
                    return true;
                }};
    }
    // Clicks the grid's row naming the text (the first row when text is "").
    static Step clickRowOf(const std::string& grid, const std::string& text) {
        return {grid + " " + text, [grid, text](WatchedWindow& window) {
                    auto* list = dynamic_cast<ctrGraphicalGridVer2*>(findControl(*window.form, grid, 0));
                    if (!list || !list->effectivelyVisible()) return false;
                    for (std::int16_t r = 0; r <= list->Rows(); ++r) {
                        if (!text.empty() && list->GetData(r, kNameColumn) != text) continue;
                        clickRow(window, *list, r);
                        return true;
                    }
                    return false;
                }};
    }
    // Something the test does itself once the school's main menu shows.
    static Step atMainMenu(const std::string& what, std::function<void()> action) {
        return {what, [action = std::move(action)](WatchedWindow& window) {
                    if (!apptest::atSchoolMainMenu(*window.form)) return false;
                    action();
                    return true;
                }};
    }

    // Plays the steps in order, answering the new game's lists first; each
    // look afterwards answers questions and notices with their OK and clicks
    // reports away until the school's main menu shows another day, then
    // closes the game.
    void play(const std::vector<Step>& steps) {
        folder.linkData();
        bool started = false;
        std::size_t next = 0;
        int settled = 0;
        apptest::NewYearLists lists;
        const int status = run([&](WatchedWindow& window) {
            host::ui::Form& form = *window.form;
            if (auto* body = dynamic_cast<host::ui::Label*>(apptest::findControl(form, "lblBody"));
                body && body->effectivelyVisible())
                bodies.insert(body->Caption());
            if (auto* report = dynamic_cast<ctrGraphicalMSG*>(apptest::findControl(form, "GMSGReport"));
                report && report->effectivelyVisible())
                reports.insert(report->Text());
            if (apptest::findControl(form, "BattleDisp")->Visible()) battleShown = true;
            if (apptest::findControl(form, "picTournament")->Visible()) bracketShown = true;
            if (!started) {
                Control* start = apptest::findControl(form, "GLStart");
                if (!start || !start->Visible()) return;
                apptest::clickControl(window, *start);
                started = true;
                return;
            }
            if (lists.answer(window)) return;
            // The opening declined.
            if (next == 0 && usable(form, apptest::findControl(form, "GLMSGCancel")))
                return apptest::clickControl(window, *apptest::findControl(form, "GLMSGCancel"));
            if (next < steps.size()) {
                // A click's handler may let the messages flow before it ends:
                // each step waits a few looks after the last.
                if (++settled < kLooksToSettle) return;
                if (steps[next].act(window)) {
                    done.push_back(steps[next++].what);
                    settled = 0;
                } else if (++looksOnStep[next] > kMostLooksOnAStep) {
                    window.close();
                }
                return;
            }
            if (++looksAfterSteps > kMostLooksAfterSteps) {
                boxes.answer(true);
                return window.close();
            }
            // A notice's only button, its OK, is the cancel's place. The
            // clicks leave the looks between them to the running battles.
            for (const char* answer : {"GLMSGExcute", "GLMSGCancel", "GMSGReport"})
                if (Control* target = apptest::findControl(form, answer); usable(form, target)) {
                    if (++settled < kLooksToSettle) return;
                    settled = 0;
                    return apptest::clickControl(window, *target);
                }
            const clsDateDetails today = Data().GetDate();
            if (!apptest::atSchoolMainMenu(form) || today.Day == kTournamentDay) return;
            dayAfter = today;
            teamsAfter = questsOut();
            boxes.answer(true);
            window.close();
        });
        EXPECT_EQ(status, 0);
    }

    static constexpr int kMostLooksOnAStep = 20000;
    static constexpr int kLooksToSettle = 5;
    // Many more than a whole tournament takes at the default message speed.
    static constexpr int kMostLooksAfterSteps = 200000;
    std::vector<std::string> done;
    std::map<std::size_t, int> looksOnStep;
    int looksAfterSteps = 0;
    std::set<std::string> bodies;
    std::set<std::string> reports;
    clsDateDetails dayAfter;
    std::vector<std::string> teamsAfter{"(the day did not end)"};
    bool battleShown = false;
    bool bracketShown = false;
};

// Six students enrolled and the day set to the June tournament's Saturday.
void tournamentSaturday() {
    for (int n = 1; n <= 6; ++n) {
        clsCreateStudentData student;
        student.StudentName("選手" + std::to_string(n));
        managers(Data()).students().CreateStudent(student);
        managers(Data()).students().SetNewStudent(student.StudentName());
    }
    const clsDateDetails today = Data().GetDate();
    Data().SetDate(host::runtime::CStr(today.Year) + ":" + std::to_string(kTournamentMonth) + ":" +
                   std::to_string(kTournamentDay));
}

TEST_F(TournamentRequestSaveTest, ATournamentTakenAsTheRequestIsSavedLoadedBackAndFoughtWhenTheDayPasses) {
    constexpr int kSave = 0;
    constexpr int kLoad = 1;
    constexpr int kRequests = 7;
    constexpr int kNextDay = 1;
    std::vector<Step> steps = {atMainMenu("the tournament's Saturday", tournamentSaturday),
                               // Any list and back: the main menu is drawn again for the day.
                               clickOn("GLSchool", 1), clickOn("GLReturnSchool"),
                               clickOn("GLSchool", kRequests), clickRowOf("GGSchool", kTournament),
                               clickOn("GLContract")};
    for (int k = 0; k < 5; ++k) {
        steps.push_back(clickRowOf("GGUnit", "選手" + std::to_string(k + 1)));
        steps.push_back(clickOn("GLUnitNumber", k));
    }
    std::vector<std::string> enteredBeforeSave, enteredAfterLoad;
    for (Step step : {clickOn("GLUnitCommand", 1), clickOn("GLReturnSchool"),
                      atMainMenu("the teams out", [&] { enteredBeforeSave = questsOut(); }),
                      clickOn("GLSystem", kSave), clickRowOf("GGSetting", ""), clickOn("GLSettingSL"),
                      clickOn("GLMSGExcute"), clickOn("GLSettingReturnSchool"), clickOn("GLSystem", kLoad),
                      clickRowOf("GGSetting", ""), clickOn("GLSettingSL"), clickOn("GLMSGExcute"),
                      atMainMenu("the loaded teams out", [&] { enteredAfterLoad = questsOut(); }),
                      clickOn("GLDate", kNextDay)})
        steps.push_back(step);
    play(steps);

    ASSERT_EQ(done.size(), steps.size()) << "stuck before " << steps[done.size()].what;
    EXPECT_EQ(enteredBeforeSave, std::vector<std::string>{kTournament});
    EXPECT_EQ(enteredAfterLoad, std::vector<std::string>{kTournament});
    for (const std::string& body : bodies)
        EXPECT_EQ(body.find("できませんでした"), std::string::npos) << body;
    EXPECT_TRUE(bracketShown) << "the tournament's bracket";
    EXPECT_TRUE(battleShown) << "the tournament's battles";
    // Fought to its end: the outcome reported, the team back, the next day begun.
    const auto reported = [&](const std::string& line) {
        for (const std::string& report : reports)
            if (report.find(line) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(reported("おめでとうございます、大会で優勝しました!") ||
                reported("残念ながら、負けてしまいました"))
        << "the tournament's outcome";
    EXPECT_TRUE(teamsAfter.empty()) << teamsAfter.front();
    // The tournament's Saturday ends its month: the next day is July's first.
    EXPECT_EQ(dayAfter.Month, kTournamentMonth + 1);
    EXPECT_EQ(dayAfter.Day, 1);
}

} // namespace
