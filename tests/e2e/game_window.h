// The real game binary on an X display (run under xvfb-run): the process, its
// window looked at with Xlib and driven with xdotool by window coordinates.
#pragma once

#include "app/shell/startup/title_layout.h"

#include "host/gdi/bitmap.h"
#include "host/gdi/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Status, Bool) come after every header that uses the names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// The game's windows once their caption names the version (set when the
// title is built).
inline std::vector<Window> gameWindows() {
    std::vector<Window> found;
    std::istringstream ids(run("xdotool search --name '^Quorvel [0-9]' 2>/dev/null"));
    for (unsigned long id; ids >> id;)
        found.push_back(static_cast<Window>(id));
    return found;
}

// The windows the display shows now.
inline std::set<Window> visibleWindows() {
    std::set<Window> found;
    std::istringstream ids(run("xdotool search --onlyvisible '' 2>/dev/null"));
    for (unsigned long id; ids >> id;)
        found.insert(static_cast<Window>(id));
    return found;
}

inline bool samePicture(const host::gdi::Bitmap& a, const host::gdi::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
    return true;
}

// More than one colour: a window drawn on, not only its background.
inline bool hasDrawing(const host::gdi::Bitmap& picture) {
    if (picture.width() == 0 || picture.height() == 0) return false;
    const host::gdi::COLORREF background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) return true;
    return false;
}

inline void writeLook(const std::string& name, const host::gdi::Bitmap& picture) {
    fs::create_directories("looks/screens");
    const auto png = host::gdi::EncodePng(picture);
    std::ofstream("looks/screens/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Clicks the window at a point of its client area.
inline void clickAt(Window window, int x, int y) {
    run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
        std::to_string(y) + " click 1");
}
inline void clickAt(Window window, screen_layout::Point at) {
    clickAt(window, at.x, at.y);
}

// A point on the left edge of a title button, framed in gold once the title shows.
constexpr screen_layout::Point titleFrame(const screen_layout::ControlPlace& button) {
    return {button.first.left, button.centre().y};
}

class GameProcess {
  public:
    explicit GameProcess(const fs::path& binary) {
        const std::string path = binary.string();
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ), 0);
    }
    ~GameProcess() {
        if (!ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // Stops the process where it is; false when it ended instead.
    bool stop() {
        ::kill(pid_, SIGSTOP);
        int status = 0;
        if (::waitpid(pid_, &status, WUNTRACED) != pid_ || !WIFSTOPPED(status)) {
            ended_ = true;
            return false;
        }
        return true;
    }
    void resume() { ::kill(pid_, SIGCONT); }
    // The exit status once the process ended within the time given.
    std::optional<int> waitForExit(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = 0;
    bool ended_ = false;
};

class GameWindowFixture : public testing::Test {
  protected:
    void SetUp() override {
        display_ = XOpenDisplay(nullptr);
        if (!display_) GTEST_SKIP() << "needs an X display (run through xvfb-run)";
        // A window that went away fails the request, not the test program.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy_file(QUORVEL_GAME_BINARY, binary());
        fs::create_directory_symlink(fs::path(QUORVEL_GAME_BINARY).parent_path() / "Data", folder_ / "Data");
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
        fs::remove_all(folder_);
    }
    fs::path binary() const { return folder_ / "quorvel"; }

    Window waitForWindow() {
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < end) {
            auto windows = gameWindows();
            if (!windows.empty()) return windows.front();
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }

    host::gdi::Bitmap grab(Window window) {
        // An empty picture of a window that has gone.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        host::gdi::Bitmap bitmap(attributes.width, attributes.height);
        XImage* image =
            XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return bitmap;
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                bitmap.setPixel(x, y,
                                host::gdi::RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        XDestroyImage(image);
        return bitmap;
    }

    // The window's first picture that differs from before (a click or key
    // was handled, however slow the machine), or the last one after a minute.
    host::gdi::Bitmap waitForChange(Window window, const host::gdi::Bitmap& before) {
        host::gdi::Bitmap now = grab(window);
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (samePicture(now, before) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(100ms);
            now = grab(window);
        }
        return now;
    }

    // The title once loading is over: its buttons are framed in gold.
    host::gdi::Bitmap waitForTitleButtons(Window window) {
        const host::gdi::COLORREF gold = host::gdi::RGB(255, 215, 0);
        host::gdi::Bitmap now = grab(window);
        const auto end = std::chrono::steady_clock::now() + 180s;
        constexpr screen_layout::Point frame = titleFrame(title_layout::GLStart);
        while (now.pixel(frame.x, frame.y) != gold && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(100ms);
            now = grab(window);
        }
        return waitForStillPicture(window);
    }

    // The window's picture once it has changed from before and then stayed the same.
    host::gdi::Bitmap waitForNewStillPicture(Window window, const host::gdi::Bitmap& before) {
        waitForChange(window, before);
        return waitForStillPicture(window);
    }

    host::gdi::Bitmap waitForStillPicture(Window window) {
        host::gdi::Bitmap last = grab(window);
        int still = 0;
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (still < 4 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(250ms);
            host::gdi::Bitmap now = grab(window);
            still = samePicture(now, last) ? still + 1 : 0;
            last = std::move(now);
        }
        return last;
    }

    // Clicks a point of the client area and waits until the picture has
    // changed and settled again.
    host::gdi::Bitmap clickAndWait(Window window, int x, int y) {
        const host::gdi::Bitmap before = grab(window);
        clickAt(window, x, y);
        return waitForNewStillPicture(window, before);
    }

    // Drags with the left button from one point of the client area to
    // another: each move once the window shows the one before (the outline
    // of the dragged control), the release once it is over the target.
    host::gdi::Bitmap dragAndWait(Window window, int fromX, int fromY, int toX, int toY) {
        const auto moveTo = [window](int x, int y) {
            return " mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
                   std::to_string(y);
        };
        const host::gdi::Bitmap before = grab(window);
        run("xdotool" + moveTo(fromX, fromY) + " mousedown 1" + moveTo(fromX + 10, fromY + 5));
        const host::gdi::Bitmap lifted = waitForChange(window, before);
        run("xdotool" + moveTo(toX, toY));
        const host::gdi::Bitmap over = waitForChange(window, lifted);
        run("xdotool mouseup 1");
        return waitForNewStillPicture(window, over);
    }

    // Waits for the quit question, the system's yes/no box (a window of its
    // own, not among before), and says yes with its right button once the
    // box has drawn itself (it then takes clicks); 0 when no box came.
    Window answerQuitQuestion(const std::set<Window>& before) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        Window box = 0;
        while (!box && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(200ms);
            for (Window shown : visibleWindows())
                if (!before.count(shown)) box = shown;
        }
        if (!box) return 0;
        while (!hasDrawing(grab(box)) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, box, &attributes);
        clickAt(box, attributes.width - 63, attributes.height - 42);
        return box;
    }

    void closeWindow(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    std::map<std::string, std::string> settings() const {
        std::map<std::string, std::string> keys;
        std::ifstream in(folder_ / "quorvel.ini");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto equals = line.find('=');
            if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return keys;
    }

    Display* display_ = nullptr;
    const fs::path folder_ = fs::temp_directory_path() / ("quorvel-e2e-" + std::to_string(::getpid()));
};

} // namespace e2e
