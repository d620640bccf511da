// The real game started from a fresh folder: its window, its title, its close.
#include "e2e/game_window.h"
#include "support/eventually.h"

#include "app/screens/school/school_layout.h"
#include "app/shell/dialog/message_dialog_layout.h"
#include "app/shell/startup/title_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace e2e;
using namespace std::chrono_literals;
using GameWindowTest = GameWindowFixture;
using screen_layout::Point;

constexpr Point kStartFrame = titleFrame(title_layout::GLStart);
constexpr Point kContinueFrame = titleFrame(title_layout::GLContinue);
// The dialog's "はい" and "いいえ", and its frame's left and right edges halfway down.
constexpr Point kDialogYes = message_dialog_layout::onScreen(message_dialog_layout::GLMSGExcute.centre());
constexpr Point kDialogNo = message_dialog_layout::onScreen(message_dialog_layout::GLMSGCancel.centre());
constexpr screen_layout::Box kDialog = message_dialog_layout::kRegion;
constexpr int kDialogMiddle = kDialog.top + kDialog.height / 2;
// The school screen's "週末へ", the third day command.
constexpr int kWeekendCommand = 2;

TEST_F(GameWindowTest, TheGameShowsTheTitleInAnEightHundredBySixHundredWindowAndClosesCleanly) {
    GameProcess game(binary());
    const Window window = waitForWindow();
    ASSERT_NE(window, 0u);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    EXPECT_EQ(attributes.width, 800);
    EXPECT_EQ(attributes.height, 600);
    EXPECT_EQ(run("xdotool getwindowname " + std::to_string(window)), "Quorvel 1.0.0\n");

    const host::gdi::Bitmap title = waitForTitleButtons(window);
    writeLook("e2e_title.png", title);
    // Both buttons are framed in gold on the title.
    const host::gdi::COLORREF gold = host::gdi::RGB(255, 215, 0);
    EXPECT_EQ(title.pixel(kStartFrame.x, kStartFrame.y), gold);
    EXPECT_EQ(title.pixel(kContinueFrame.x, kContinueFrame.y), gold);

    closeWindow(window);
    EXPECT_EQ(game.waitForExit(20s), 0);
    const auto written = settings();
    EXPECT_EQ(written.size(), 9u);
    for (const char* key : {"Left", "Top", "BGMVolume", "SEVolume", "BattleMSG", "VisibleMSG",
                            "BattleHiSpeed", "StockPriceReport", "Version"})
        EXPECT_TRUE(written.count(key)) << key;
}

TEST_F(GameWindowTest, ClosingTheWindowWhileTheDaysRunEndsTheGameOnceWithItsSettingsWritten) {
    GameProcess game(binary());
    const Window window = waitForWindow();
    ASSERT_NE(window, 0u);
    const host::gdi::Bitmap title = waitForTitleButtons(window);
    clickAt(window, title_layout::GLStart.centre());
    const host::gdi::Bitmap question = waitForNewStillPicture(window, title);
    clickAt(window, kDialogNo); // no opening
    host::gdi::Bitmap school = waitForNewStillPicture(window, question);
    ASSERT_FALSE(samePicture(title, school));
    // The newcomers, then the sponsors: each list's action button, then はい.
    for (const char* list : {"newcomers", "sponsors"}) {
        clickAt(window, school_layout::GLContract.centre());
        const host::gdi::Bitmap asked = waitForNewStillPicture(window, school);
        ASSERT_FALSE(samePicture(asked, school)) << list;
        clickAt(window, kDialogYes);
        school = waitForNewStillPicture(window, asked);
    }
    writeLook("e2e_school_main_menu.png", school);
    clickAt(window, school_layout::GLDate.centre(kWeekendCommand)); // six days, each with its pauses
    // The days run once the date at the top left has moved on.
    host::gdi::Bitmap running = school;
    const auto dateMoved = [&] {
        running = grab(window);
        for (int y = 8; y < 32; ++y)
            if (!std::equal(running.row(y) + 8, running.row(y) + 240, school.row(y) + 8)) return true;
        return false;
    };
    ASSERT_TRUE(testsupport::eventually(dateMoved, 60s));
    writeLook("e2e_days_running.png", running);
    const std::set<Window> before = visibleWindows();
    closeWindow(window);
    ASSERT_NE(answerQuitQuestion(before), 0u) << "closing a game in play asks first";
    EXPECT_EQ(game.waitForExit(20s), 0);
    EXPECT_EQ(settings().size(), 9u);
}

TEST_F(GameWindowTest, ANewGameAsksForTheOpeningAndEnterTellsIt) {
    GameProcess game(binary());
    const Window window = waitForWindow();
    ASSERT_NE(window, 0u);
    const host::gdi::Bitmap title = waitForTitleButtons(window);
    clickAt(window, title_layout::GLStart.centre());
    const host::gdi::Bitmap question = waitForNewStillPicture(window, title);
    writeLook("e2e_opening_question.png", question);
    // The dialog's gold frame in the middle of the window.
    const host::gdi::COLORREF gold = host::gdi::RGB(255, 215, 0);
    EXPECT_EQ(question.pixel(kDialog.left, kDialogMiddle), gold);
    EXPECT_EQ(question.pixel(kDialog.left + kDialog.width - 1, kDialogMiddle), gold);

    run("xdotool windowfocus " + std::to_string(window) + " key Return");
    const host::gdi::Bitmap story = waitForChange(window, question);
    writeLook("e2e_opening_story.png", story);
    EXPECT_FALSE(samePicture(question, story));
    closeWindow(window);
    EXPECT_EQ(game.waitForExit(20s), 0);
}

// Whether the process holds a flock on a file of the temporary folder whose
// name starts with "quorvel-" (the start-up lock).
bool holdsStartupLock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    std::vector<unsigned long> inodes;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, owner, device;
        fields >> number >> kind >> mode >> access >> owner;
        if (kind != "FLOCK" || owner != std::to_string(pid)) continue;
        fields >> device;
        inodes.push_back(std::stoul(device.substr(device.rfind(':') + 1)));
    }
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        if (entry.path().filename().string().rfind("quorvel-", 0) != 0) continue;
        struct stat info;
        if (::stat(entry.path().c_str(), &info) == 0)
            for (unsigned long inode : inodes)
                if (inode == info.st_ino) return true;
    }
    return false;
}

TEST_F(GameWindowTest, ASecondCopyStartedWhileTheFirstLoadsEndsWithoutAWindow) {
    GameProcess first(binary());
    ASSERT_TRUE(testsupport::eventually([&] { return holdsStartupLock(first.pid()); }, 20s));
    // Stopped in its loading, the first keeps the lock however slowly the second starts.
    ASSERT_TRUE(first.stop());
    ASSERT_TRUE(holdsStartupLock(first.pid()));
    GameProcess second(binary());
    EXPECT_EQ(second.waitForExit(30s), 0);
    first.resume();

    const Window window = waitForWindow();
    ASSERT_NE(window, 0u);
    waitForStillPicture(window);
    EXPECT_EQ(gameWindows().size(), 1u);
    closeWindow(window);
    EXPECT_EQ(first.waitForExit(20s), 0);
}

// A mixer library that cannot be used, found first on the library path,
// leaves the game silent: it still opens its window, shows its title and
// closes cleanly.
TEST_F(GameWindowTest, AMixerLibraryThatCannotBeUsedNeverKeepsTheGameFromStarting) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"not a library", [](const fs::path& file) { std::ofstream(file) << "not a library\n"; }},
        {"a library without the mixer's calls",
         [](const fs::path& file) { fs::copy_file("/lib/x86_64-linux-gnu/libanl.so.1", file); }},
    };
    const fs::path standIns = fs::path(binary()).parent_path() / "stand-in";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(standIns);
        fs::create_directories(standIns);
        c.make(standIns / "libSDL2_mixer-2.0.so.0");
        ::setenv("LD_LIBRARY_PATH", standIns.c_str(), 1);
        GameProcess game(binary());
        ::unsetenv("LD_LIBRARY_PATH");
        const Window window = waitForWindow();
        ASSERT_NE(window, 0u);
        const host::gdi::Bitmap title = waitForTitleButtons(window);
        EXPECT_EQ(title.pixel(kStartFrame.x, kStartFrame.y), host::gdi::RGB(255, 215, 0));
        closeWindow(window);
        EXPECT_EQ(game.waitForExit(20s), 0);
    }
}

} // namespace
