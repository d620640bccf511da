#include "host/sdl/sdl_video_driver.h"
#include "host/sys/clock.h"
#include "host/ui/error_reporter.h"
#include "host/ui/form.h"
#include "host/ui/message_pump.h"
#include "host/ui/picture_box.h"
#include "host/ui/text_box.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Xlib's macros (None, Status, Bool) come after every header that uses the names.
#include <SDL_syswm.h>

namespace {

struct Recorded : host::ui::HandlerErrorReporter {
    void report(const std::string& description) override { reports.push_back(description); }
    std::vector<std::string> reports;
};

bool onX11() {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    return video && std::string(video) == "x11";
}

// The X window behind the SDL window; 0 when SDL cannot tell.
unsigned long xWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// Flows the window's messages until done holds; false when 20 s pass first.
bool flowUntil(host::ui::MessagePump& pump, const std::function<bool()>& done) {
    auto& clock = host::sys::tickClock();
    const std::uint32_t start = clock.milliseconds();
    while (!done()) {
        if (clock.milliseconds() - start >= 20000) return false;
        pump.DoEvents();
        clock.sleep(10);
    }
    return true;
}

int xdotool(const std::string& arguments) {
    return std::system(("xdotool " + arguments).c_str());
}

// The window opened is the one the frames are shown in: showing the first
// frame does not make the window anew.
TEST(WindowProbe, TheFirstFrameIsShownInTheWindowFirstOpened) {
    if (!onX11()) GTEST_SKIP() << "needs an X display (run through xvfb-run)";

    host::sdl::SdlVideoDriver driver("quorvel_window_once");
    const unsigned long opened = xWindowOf(driver.window());
    ASSERT_NE(opened, 0u);
    driver.present(host::gdi::Bitmap(host::ui::Form::kClientWidth, host::ui::Form::kClientHeight));
    EXPECT_EQ(xWindowOf(driver.window()), opened);
}

// A real window on an X display (the test runs under xvfb-run with
// SDL_VIDEODRIVER=x11); xdotool clicks a picture box, then a text box, and
// types into it.
TEST(WindowProbe, ClicksAndTypingFromTheDisplayReachTheirControls) {
    if (!onX11()) GTEST_SKIP() << "needs an X display (run through xvfb-run)";

    host::sdl::SdlVideoDriver driver("quorvel_window_probe");
    host::ui::Form form;
    Recorded errors;
    host::ui::MessagePump pump(form, driver, errors);
    host::ui::PictureBox button;
    host::ui::TextBox box;
    button.setParent(&form);
    button.Move(10, 10, 100, 40);
    box.setParent(&form);
    box.Move(10, 100, 300, 25);
    int clicks = 0;
    std::vector<int> at;
    button.MouseDown.subscribe([&](int&, int&, int& x, int& y) { at = {x, y}; });
    button.Click.subscribe([&] { ++clicks; });
    pump.DoEvents();

    // Each step is sent once the window has taken the one before.
    const std::string window = std::to_string(xWindowOf(driver.window()));
    ASSERT_EQ(xdotool("windowfocus " + window), 0);
    EXPECT_TRUE(flowUntil(pump, [&] { return SDL_GetKeyboardFocus() == driver.window(); }));
    ASSERT_EQ(xdotool("mousemove --window " + window + " 50 30 click 1"), 0);
    EXPECT_TRUE(flowUntil(pump, [&] { return clicks == 1; }));
    ASSERT_EQ(xdotool("mousemove --window " + window + " 60 110 click 1"), 0);
    EXPECT_TRUE(flowUntil(pump, [&] { return form.ActiveControl() == &box; }));
    ASSERT_EQ(xdotool("type 'ab c'"), 0);
    EXPECT_TRUE(flowUntil(pump, [&] { return box.Text() == "ab c"; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(at, (std::vector<int>{40, 20}));
    EXPECT_EQ(form.ActiveControl(), &box);
    EXPECT_EQ(box.Text(), "ab c");
    EXPECT_TRUE(errors.reports.empty());
}

} // namespace
