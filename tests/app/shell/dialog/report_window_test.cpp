/*
 * Tests ReportWindow::ShowReport and the report box's click inside the running game. Each call
 * either appends a line under the box's text or starts a new page, and each call waits 200 ms.
 * Logged lines are added to the turn-end log in CTMP. The tests paint the school screen behind the
 * box and then read one pixel of the box's device context, which tells which background the box
 * has taken. Clicking GMSGReport hides the box, or leaves it shown, according to ProcessingFlag
 * and the message type, and it unlocks the school screen or the class screen.
 */
#include "app/shell/shell_game.h"

#include "host/gdi/color.h"
#include "host/ui/picture_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apptest::linesOf;
using apptest::WatchedGame;

class ReportWindowTest : public WatchedGame {
  protected:
    // By default a report neither refreshes the background nor skips the log.
    void show(const std::string& text, bool newPage, bool refresh = false, bool log = true) {
        report().ShowReport(text, picSchool(), "picSchool", newPage, refresh, log);
    }
    // Paints the school screen's area behind the box.
    void paintBehindBox(host::gdi::COLORREF colour) {
        picSchool().hDC().bitmap().fill({200, 150, 600, 450}, colour);
    }
    // The box as shown, at a point over the bare picture above its lines.
    host::gdi::COLORREF boxBackground() {
        host::gdi::COLORREF colour = box().HDC()->bitmap().pixel(250, 180);
        box().HDCDelete();
        return colour;
    }
    // The turn-end log is read from CTMP under scratch_key::kTurnEndLog; tests compare it with its
    // value before their first report.
    std::string log() { return inside().context().CTMP.GetDataSingle(scratch_key::kTurnEndLog); }
};

TEST_F(ReportWindowTest, ReportsAppendUnderEachOtherUntilANewPageAndEachWaitsAndIsLogged) {
    ASSERT_FALSE(box().Visible());
    const std::string before = log();
    show("一行目", false);
    EXPECT_TRUE(box().Visible()) << "a report while hidden opens the box";
    show("二行目", false);
    EXPECT_EQ(box().Text(), "一行目\r\n二行目");
    EXPECT_EQ(box().VerticalAlignment(), 1);
    EXPECT_TRUE(box().ForceNotVisible());
    show("新しい頁", true);
    EXPECT_EQ(box().Text(), "新しい頁");
    show("記録しない", false, false, false);
    EXPECT_EQ(box().Text(), "新しい頁\r\n記録しない");
    // Only the three logged lines join the log, joined by CRLF, because "記録しない" was shown with log
    // false.
    EXPECT_EQ(log(), before + "一行目\r\n二行目\r\n新しい頁");
    // Every ShowReport call waits 200 ms, logged or not: four calls give four waits.
    EXPECT_EQ(waits().waits(), (std::vector<double>{200, 200, 200, 200}));

    box().setVisible(false);
    show("隠れた後", false);
    // New page is false here, yet the text is replaced, because the box was hidden.
    EXPECT_EQ(box().Text(), "隠れた後") << "a hidden box starts a new page whatever new page says";
}

TEST_F(ReportWindowTest, TheBackgroundIsTakenAgainOnANewPageOrWhenAskedAndKeptWhenAppending) {
    struct BackgroundCase {
        std::string name;
        bool newPage;
        bool refresh;
        bool takenAgain;
    };
    const std::vector<BackgroundCase> cases = {
        {"append", false, false, false},
        {"append, background again", false, true, true},
        {"new page", true, false, true},
    };
    // Each case first shows a new page over red, so the background is red. It then paints blue and
    // shows a line with the case's flags; a changed pixel means the background was taken again.
    for (const BackgroundCase& c : cases) {
        paintBehindBox(host::gdi::RGB(200, 0, 0));
        show("赤の上", true);
        const host::gdi::COLORREF onRed = boxBackground();
        paintBehindBox(host::gdi::RGB(0, 0, 200));
        show("次の行", c.newPage, c.refresh);
        EXPECT_EQ(boxBackground() != onRed, c.takenAgain) << c.name;
    }
}

TEST_F(ReportWindowTest, EachLineOverARefreshedBackgroundShowsTheScreenAsItIsThen) {
    // The screen behind changes, stays, and goes back to an earlier look.
    const std::vector<host::gdi::COLORREF> screens = {host::gdi::RGB(200, 0, 0), host::gdi::RGB(0, 0, 200),
                                                      host::gdi::RGB(0, 0, 200), host::gdi::RGB(200, 0, 0),
                                                      host::gdi::RGB(0, 200, 0)};
    std::vector<host::gdi::COLORREF> looks;
    show("最初の行", true);
    for (const host::gdi::COLORREF screen : screens) {
        paintBehindBox(screen);
        show("次の行", false, true);
        looks.push_back(boxBackground());
    }
    for (std::size_t i = 0; i < screens.size(); ++i)
        for (std::size_t j = 0; j < screens.size(); ++j)
            EXPECT_EQ(looks[i] == looks[j], screens[i] == screens[j]) << "lines " << i << " and " << j;
}

TEST_F(ReportWindowTest, WhatASmallerPictureLeavesUncoveredIsWhiteBehindTheBox) {
    paintBehindBox(host::gdi::kWhite);
    show("白の上", true);
    const host::gdi::COLORREF onWhite = boxBackground();
    // These new pages leave blue as the last background taken, so a later match with white can
    // come only from the area the small picture leaves uncovered.
    for (const host::gdi::COLORREF colour : {host::gdi::RGB(200, 0, 0), host::gdi::RGB(0, 0, 200)}) {
        paintBehindBox(colour);
        show("色の上", true);
    }
    // Covers only the box's top-left corner, away from the point looked at.
    host::ui::PictureBox small;
    small.Move(0, 0, 300, 200);
    // A new page that is not logged, taken from a 300 by 200 picture at the origin.
    report().ShowReport("小さな絵の上", small, "small", true, false, false);
    EXPECT_EQ(boxBackground(), onWhite);
}

TEST_F(ReportWindowTest, AClickClosesTheBoxByTheMessageTypeUnlessACommandRuns) {
    struct ClickCase {
        std::string name;
        bool processing;
        std::int32_t messageType;
        bool boxShown;
        bool clickWait;
        bool schoolEnabled;
        bool classEnabled;
    };
    // Type 20 while a day runs keeps the box shown. Type 20 alone hides it and unlocks the school
    // screen, and type 16 hides it and unlocks the class screen. Types 28 and 22 only clear
    // ClickWaitFlag. Type 0 changes nothing.
    const std::vector<ClickCase> cases = {
        {"log while a day runs", true, 20, true, true, false, false},
        {"the message log", false, 20, false, true, true, false},
        {"the week's timetable faults", false, 16, false, true, false, true},
        {"the opening's last line", false, 28, true, false, false, false},
        {"a tournament notice", false, 22, true, false, false, false},
        {"no dialog yet", false, 0, true, true, false, false},
    };
    FormContext& context = inside().context();
    for (const ClickCase& c : cases) {
        show("報告", true);
        // Both screens are locked and ClickWaitFlag is set before each click, so every effect
        // shows as a change from this state.
        picSchool().setEnabled(false);
        control("picClass").setEnabled(false);
        context.ClickWaitFlag = true;
        context.ProcessingFlag = c.processing;
        context.CTMP.SetMSGType(c.messageType);
        click("GMSGReport");
        EXPECT_EQ(box().Visible(), c.boxShown) << c.name;
        EXPECT_EQ(context.ClickWaitFlag, c.clickWait) << c.name;
        EXPECT_EQ(picSchool().Enabled(), c.schoolEnabled) << c.name;
        EXPECT_EQ(control("picClass").Enabled(), c.classEnabled) << c.name;
        EXPECT_FALSE(control("picMSG").Visible()) << c.name;
    }
}

TEST_F(ReportWindowTest, ALongReportShowsItsLastLinesOverTheSchoolScreen) {
    show("　一日目の報告", false);
    for (int i = 2; i <= 30; ++i)
        show("　" + std::to_string(i) + "行目：生徒たちは訓練に励み、教師は授業の準備をしました。", false);
    // The thirty lines hold more than the box can show at once.
    EXPECT_GT(box().lineCount(), box().visibleLines());
    EXPECT_FALSE(box().thumbShown()) << "the report box shows no scroll bar";
    // The look is written to a file, and nothing is asserted on it.
    writeLook("report_box_long.png");
}

} // namespace
