/*
 * Tests the six developer buttons that HiddenTestButtons places on an 800 by 600 form over a
 * freshly initialised game. It checks their names, captions, bounds, parent and default
 * hiddenness, and that a hidden button ignores clicks. Shown, the first button moves the date one
 * day forward, raises ForwordEnd once and reports no error. A separate test checks that the
 * developer-tools environment variable decides whether wired buttons are shown.
 */
#include "devtools/hidden_test_buttons.h"
#include "host/ui/ui_fixture.h"
#include "state/state_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct HiddenTestButtonsTest : ui_test::UiTest {
    HiddenTestButtonsTest() {
        form.Move(0, 0, 800, 600);
        game.data.SetDataInit();
    }
    // Clicks the middle of where the control stands, shown or not.
    void clickOn(const host::ui::Control& target) {
        const host::gdi::Point origin = target.originInForm();
        // Integer halves: a button 69 wide is clicked 34 pixels in from its left edge.
        click(origin.x + target.Width() / 2, origin.y + target.Height() / 2);
    }
    statetest::LoadedFacade game;
};

TEST_F(HiddenTestButtonsTest, SixButtonsInTheirPlacesHiddenInPlay) {
    struct Case {
        const char* name;
        const char* caption;
        host::gdi::Rect bounds;
    } cases[] = {
        {"Command1", "次の日", {212, 22, 281, 45}}, {"Command2", "週末へ", {300, 22, 366, 44}},
        {"Command3", "来月へ", {377, 22, 434, 46}}, {"Command4", "生徒生成", {62, 69, 143, 93}},
        {"Command5", "授業", {152, 68, 233, 94}},   {"Command6", "アルバイト", {242, 70, 324, 95}},
    };
    HiddenTestButtons buttons(form, game.data, false);
    for (int n = 1; n <= 6; ++n) {
        const Case& c = cases[n - 1];
        host::ui::CommandButton& button = buttons.button(n);
        EXPECT_EQ(button.Name(), c.name);
        EXPECT_EQ(button.Caption(), c.caption);
        EXPECT_EQ(button.bounds(), c.bounds) << c.name;
        EXPECT_FALSE(button.Visible()) << c.name;
        EXPECT_EQ(button.Parent(), &form);
    }
    const clsDateDetails before = game.data.GetDate();
    clickOn(buttons.button(1));
    // The click lands where the hidden Command1 stands, yet the day is unchanged, so a hidden
    // button takes no clicks.
    EXPECT_EQ(game.data.GetDate().Day, before.Day);
}

TEST_F(HiddenTestButtonsTest, ShownTheCalendarButtonsMoveTheDateWithoutAnyCheck) {
    HiddenTestButtons buttons(form, game.data, true);
    int forwardEnds = 0;
    game.data.ForwordEnd.subscribe([&] { ++forwardEnds; });
    const std::int16_t day = game.data.GetDate().Day;
    clickOn(buttons.button(1));
    EXPECT_EQ(game.data.GetDate().Day, day + 1);
    EXPECT_EQ(forwardEnds, 1);
    EXPECT_TRUE(errors.reports.empty());
}

// Only "1" is checked as showing the buttons, and "0" does not. Each wireHiddenTestButtons call
// reads the variable at that moment, and the variable is unset at the end so later tests start
// without it.
TEST_F(HiddenTestButtonsTest, TheEnvironmentVariableShowsThem) {
    ::unsetenv(kDevToolsVariable);
    EXPECT_FALSE(developerToolsShown());
    EXPECT_FALSE(wireHiddenTestButtons(form, game.data)->button(4).Visible());
    ::setenv(kDevToolsVariable, "1", 1);
    EXPECT_TRUE(developerToolsShown());
    EXPECT_TRUE(wireHiddenTestButtons(form, game.data)->button(4).Visible());
    ::setenv(kDevToolsVariable, "0", 1);
    EXPECT_FALSE(developerToolsShown());
    ::unsetenv(kDevToolsVariable);
}

} // namespace
