/*
 * Drives the headless game through its window to check the quit question. Closing on the title
 * screen must end quietly. Closing during the days' pauses must ask on each close, keep playing on
 * a no and end on a yes. Each test hands run a callback that is called again and again while the
 * game runs. The callback keeps its progress in captured locals and returns early until the window
 * shows what its next step needs.
 */
#include "headless_game.h"

#include "state/g_data.h"

#include "host/ui/picture_box.h"

#include <gtest/gtest.h>

namespace {

using apptest::controlNamed;
using apptest::HeadlessGame;
using apptest::NewYearLists;
using apptest::WatchedWindow;

// Clicks the middle of a control of the form.
void clickOn(WatchedWindow& window, const std::string& name, int index = 0) {
    // Looks among the siblings of the first control found by that name. The last one whose index
    // matches wins, and index 0 also takes a control whose index is negative.
    host::ui::Control* target = nullptr;
    for (host::ui::Control* c : controlNamed(*window.form, name).Parent()->children())
        if (c->Name() == name && (c->Index() == index || (index == 0 && c->Index() < 0))) target = c;
    apptest::clickControl(window, *target);
}

class QuitDuringDaysTest : public HeadlessGame {};

TEST_F(QuitDuringDaysTest, ClosingTheWindowOnTheTitleAsksNothing) {
    folder.linkData();
    bool closed = false;
    const int status = run([&](WatchedWindow& window) {
        host::ui::Control* start = apptest::findControl(*window.form, "GLStart");
        // The closed flag makes the close happen once, even though the callback keeps being called
        // after it.
        if (closed || !start || !start->Visible()) return;
        window.close();
        closed = true;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
}

TEST_F(QuitDuringDaysTest, ClosingTheWindowWhileTheDaysPauseAsksAndEndsTheGameOnceOnYes) {
    folder.linkData();
    enum class Phase { Title, School, Days, Kept, Closed } phase = Phase::Title;
    int datesWhenKept = 0;
    int waitsSeen = 0;
    int datesSeen = 0;
    NewYearLists lists;
    const int status = run([&](WatchedWindow& window) {
        host::ui::Control* start = apptest::findControl(*window.form, "GLStart");
        auto& picSchool = dynamic_cast<host::ui::PictureBox&>(controlNamed(*window.form, "picSchool"));
        switch (phase) {
        case Phase::Title:
            if (!start || !start->Visible()) return;
            clickOn(window, "GLStart");
            phase = Phase::School;
            return;
        case Phase::School:
            // While lists.answer reports that it handled something, this phase waits for the next
            // call.
            if (lists.answer(window)) return;
            // No opening.
            if (controlNamed(*window.form, "picMSG").Visible()) {
                clickOn(window, "GLMSGCancel");
                return;
            }
            if (!apptest::atSchoolMainMenu(*window.form)) return;
            // Subscribed only once the menu is reached, so datesSeen counts just the date changes
            // of the days started on the next line.
            Data().DateChenge.subscribe([&](clsDateDetails&) { ++datesSeen; });
            clickOn(window, "GLDate", 2);
            phase = Phase::Days;
            return;
        case Phase::Days:
            // The messages flow during the day's pauses: close in the middle of the second day.
            if (picSchool.Enabled() || datesSeen < 1 || ++waitsSeen < 3) return;
            // The no is given before closing, so it is already there when the close raises the
            // question.
            boxes.answer(false);
            window.close();
            phase = Phase::Kept;
            datesWhenKept = datesSeen;
            return;
        case Phase::Kept:
            // "いいえ": the days go on; the next close is answered "はい".
            if (datesSeen == datesWhenKept) return;
            boxes.answer(true);
            window.close();
            phase = Phase::Closed;
            return;
        case Phase::Closed:
            return;
        }
    });
    EXPECT_EQ(phase, Phase::Closed);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(windowsOpened, 1);
    EXPECT_EQ(folder.settings().size(), 9u);
    // There is one question per close, and both carry the same text and title.
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.text, "ゲームを終了します");
        EXPECT_EQ(shown.title, "終了確認");
        EXPECT_TRUE(shown.question);
    }
}

} // namespace
