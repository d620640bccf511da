/*
 * Runs the whole program headless through HeadlessGame's run, whose callback sees the window each
 * time its messages flow, and checks start-up from the loading phases to the title. Tests wait in
 * the callback by returning until the state they want appears, then look, click or close; counters
 * such as looks record which visit the callback is on. runToTitle wraps this for tests that need
 * only the title. The other tests cover the Continue and Start buttons, the nine settings written
 * at close, the startup lock against a second copy and the message shown for a missing or damaged
 * data file.
 */
#include "app/shell/headless_game.h"

#include "app/shell/startup/entry_procedure.h"
#include "app/shell/startup/title_layout.h"

#include "platform/assets/asset_table.h"
#include "platform/graphics/images.h"
#include "platform/sound/mng_sound.h"
#include "state/g_data.h"
#include "toolkit/ctr_graphical_label_lite.h"
#include "toolkit/graphical_graph.h"

#include "host/sys/startup_lock.h"
#include "host/ui/label.h"
#include "host/ui/picture_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using apptest::controlNamed;
using apptest::findControl;
using apptest::HeadlessGame;
using apptest::WatchedWindow;
namespace fs = std::filesystem;

// What the caption and gauge showed when the game let its messages flow.
struct Shown {
    // One snapshot of the loading caption and gauge, taken from a callback.
    std::string caption;
    bool gaugeVisible;
    std::int16_t max;
    std::int16_t value;
};

bool titleReady(host::ui::Form& form) {
    // The title counts as ready once GLStart exists and is visible.
    host::ui::Control* start = findControl(form, "GLStart");
    return start && start->Visible();
}

// Where the title's layout table puts a button, as the control's bounds.
host::gdi::Rect boundsOf(const screen_layout::ControlPlace& place) {
    const screen_layout::Box box = place.first;
    // Turns left, top, width and height into a Rect of edges: a box at (10, 20) sized 100 by 30
    // gives {10, 20, 110, 50}.
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

ctrGraphicalLabelLite& label(host::ui::Form& form, const std::string& name) {
    // The reference dynamic_cast throws std::bad_cast if the named control is not this type.
    return dynamic_cast<ctrGraphicalLabelLite&>(controlNamed(form, name));
}

class StartupTest : public HeadlessGame {
  protected:
    // The game starts as the program does: each start decodes its own pictures.
    StartupTest() { keptImages = nullptr; }

    // Runs to the title, lets the test look, then closes the window.
    int runToTitle(const std::function<void(host::ui::Form&)>& atTitle) {
        // Makes atTitle run only once, even if the callback is called again before the close takes
        // effect.
        bool looked = false;
        return run([&](WatchedWindow& window) {
            if (looked || !titleReady(*window.form)) return;
            looked = true;
            atTitle(*window.form);
            window.close();
        });
    }
    std::int16_t chunksOf(const char* archive) const {
        // The file's size in 10000-byte chunks, rounded up, less one: 25000 bytes gives (25000 +
        // 9999) / 10000 - 1 = 2, the value the read phase's gauge is expected to end on.
        return static_cast<std::int16_t>((fs::file_size(folder.path / "Data" / archive) + 9999) / 10000 - 1);
    }
};

TEST_F(StartupTest, LoadingShowsEachPhasesCaptionAndGaugeThenTheTitle) {
    folder.linkData();
    std::vector<Shown> shown;
    const int status = run([&](WatchedWindow& window) {
        host::ui::Control* caption = findControl(*window.form, "lblProcess");
        // Without a visible loading caption there is nothing to record; once the title is up the
        // window is closed, ending the run.
        if (!caption || !caption->Visible()) {
            if (titleReady(*window.form)) window.close();
            return;
        }
        auto& gauge = dynamic_cast<GraphicalGraph&>(controlNamed(*window.form, "GGraph"));
        Shown now{dynamic_cast<host::ui::Label&>(*caption).Caption(), gauge.Visible(), gauge.Max(),
                  gauge.Value()};
        // Only changes in caption, value or max are recorded, so repeated frames do not pile up.
        if (shown.empty() || shown.back().caption != now.caption || shown.back().value != now.value ||
            shown.back().max != now.max)
            shown.push_back(now);
    });
    EXPECT_EQ(status, 0);

    // The last thing each phase showed, in order.
    struct Phase {
        std::string caption;
        bool gaugeVisible;
        std::int16_t max;
        std::int16_t lastValue;
    };
    // The first phase has an empty caption because the title is shown before loading begins; the
    // unpacking and layout phases end at fixed counts of 204, 47 and 80.
    const std::vector<Phase> expected = {
        {"", false, 100, 0}, // the title is shown before loading begins
        {"ゲームデータ読み込み中", false, 100, 0},
        {"画像データ読み込み", true, chunksOf("quorvelimage.kpz"), chunksOf("quorvelimage.kpz")},
        {"画像データを展開中", true, 204, 204},
        {"音楽データ読み込み", true, chunksOf("quorvelsound.kpz"), chunksOf("quorvelsound.kpz")},
        {"音楽データを展開中", true, 47, 47},
        {"コントロールを配置中", true, 80, 80},
    };
    std::vector<Phase> phases;
    // Consecutive snapshots with the same caption fold into one phase that keeps the last
    // visibility, max and value it showed.
    for (const Shown& s : shown) {
        if (phases.empty() || phases.back().caption != s.caption)
            phases.push_back({s.caption, s.gaugeVisible, 0, 0});
        phases.back().gaugeVisible = s.gaugeVisible;
        phases.back().max = s.max;
        phases.back().lastValue = s.value;
    }
    ASSERT_EQ(phases.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(phases[i].caption, expected[i].caption);
        EXPECT_EQ(phases[i].gaugeVisible, expected[i].gaugeVisible) << expected[i].caption;
        EXPECT_EQ(phases[i].max, expected[i].max) << expected[i].caption;
        EXPECT_EQ(phases[i].lastValue, expected[i].lastValue) << expected[i].caption;
    }

    // The layout steps by tens, each step shown; the town, class, battle, unit and settings screens' builders
    // add their own steps.
    std::vector<std::int16_t> layout;
    for (const Shown& s : shown)
        if (s.caption == "コントロールを配置中") layout.push_back(s.value);
    // The steps of 10 are the layout's own; the smaller steps in between come from the other
    // screens' builders.
    EXPECT_EQ(layout, (std::vector<std::int16_t>{0,  10, 20, 22, 24, 26, 28, 30, 31, 32, 33, 34, 35,
                                                 36, 37, 38, 39, 40, 42, 44, 46, 48, 50, 60, 61, 62,
                                                 63, 64, 65, 66, 67, 68, 70, 72, 75, 78, 80}));
}

TEST_F(StartupTest, TheTitleFillsTheWindowWithItsCaptionAndButtons) {
    folder.linkData();
    const int status = runToTitle([&](host::ui::Form& form) {
        EXPECT_EQ(form.Caption(), "Quorvel 1.0.0");
        auto& picStart = controlNamed(form, "picStart");
        // picStart is the form's last child, which the tests here treat as in front, and it covers
        // the whole 800 by 600 window.
        EXPECT_EQ(form.children().back(), &picStart);
        EXPECT_EQ(picStart.bounds(), (host::gdi::Rect{0, 0, 800, 600}));
        EXPECT_EQ(label(form, "GLStart").Text(), "始めから");
        EXPECT_EQ(label(form, "GLStart").bounds(), boundsOf(title_layout::GLStart));
        EXPECT_EQ(label(form, "GLContinue").Text(), "続きから");
        EXPECT_EQ(label(form, "GLContinue").bounds(), boundsOf(title_layout::GLContinue));
        EXPECT_FALSE(controlNamed(form, "lblProcess").Visible());
        EXPECT_FALSE(controlNamed(form, "GGraph").Visible());
        for (const char* screen :
             {"picSchool", "picClass", "picUnit", "picCity", "picSetting", "picClassImage", "BattleDisp",
              "picTournament", "picMSG", "picOutput", "picWork"})
            EXPECT_NE(findControl(form, screen), nullptr) << screen;
    });
    EXPECT_EQ(status, 0);
    // Reaching the title shows no message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, ContinueIsEnabledOnlyWhileASaveSlotExists) {
    struct Case {
        const char* saveFile; // nullptr: no save
        bool enabled;
    };
    // Only slot files numbered from 1 to 20 enable Continue; quorvel21.sav is not counted.
    const Case cases[] = {{nullptr, false},
                          {"Save/quorvel1.sav", true},
                          {"Save/quorvel20.sav", true},
                          {"Save/quorvel21.sav", false}};
    for (const Case& c : cases) {
        // Save is cleared for each case, while Data is linked only once.
        fs::remove_all(folder.path / "Save");
        if (!fs::exists(folder.path / "Data")) folder.linkData();
        if (c.saveFile) folder.write(c.saveFile, "slot");
        // Left empty if the title is never reached, which fails the check at 976.
        std::optional<bool> enabled;
        runToTitle([&](host::ui::Form& form) {
            enabled = label(form, "GLContinue").Enable();
            EXPECT_TRUE(label(form, "GLStart").Enable());
        });
        EXPECT_EQ(enabled, c.enabled) << (c.saveFile ? c.saveFile : "no save");
    }
}

TEST_F(StartupTest, ADisabledContinueIgnoresTheClickAndTheTitleStays) {
    folder.linkData();
    int looks = 0;
    run([&](WatchedWindow& window) {
        if (!titleReady(*window.form)) return;
        // The first look clicks the disabled Continue; by the second look the title must still be
        // showing.
        if (++looks == 1) {
            apptest::clickControl(window, controlNamed(*window.form, "GLContinue"));
            return;
        }
        if (looks == 2) {
            EXPECT_TRUE(controlNamed(*window.form, "picStart").Visible());
            window.close();
        }
    });
    EXPECT_EQ(looks, 2);
}

TEST_F(StartupTest, StartBeginsANewGameAndLeavesTheTitle) {
    folder.linkData();
    int looks = 0;
    std::string music;
    apptest::NewYearLists lists;
    run([&](WatchedWindow& window) {
        // The wait for the title applies only before the first click; later visits go on as the
        // screen changes.
        if (!titleReady(*window.form) && looks == 0) return;
        if (++looks == 1) {
            apptest::clickControl(window, controlNamed(*window.form, "GLStart"));
            return;
        }
        if (looks == 2) {
            // The opening question over the title, answered no.
            EXPECT_TRUE(controlNamed(*window.form, "picMSG").Visible());
            EXPECT_TRUE(controlNamed(*window.form, "picStart").Visible());
            apptest::clickControl(window, controlNamed(*window.form, "GLMSGCancel"));
            return;
        }
        if (looks == 3) {
            auto& form = *window.form;
            // Until the new game has gone on from the answer and its lists are answered.
            if (lists.answer(window) || controlNamed(form, "picStart").Visible() ||
                !apptest::atSchoolMainMenu(form)) {
                // Undoing the count keeps the callback on its third visit until the new game
                // reaches the school screen.
                --looks;
                return;
            }
            EXPECT_FALSE(controlNamed(form, "picMSG").Visible());
            EXPECT_FALSE(controlNamed(form, "picStart").Visible());
            EXPECT_FALSE(controlNamed(form, "picStart").Enabled());
            EXPECT_TRUE(controlNamed(form, "picSchool").Enabled());
            for (const char* screen : {"picCity", "picUnit", "picClass"})
                EXPECT_FALSE(controlNamed(form, screen).Enabled()) << screen;
            // The music then playing must be the school's tune as named by the game data.
            music = MngSound().GetBGMName();
            EXPECT_EQ(music, Data().GetSoundName());
            boxes.answer(true);
            window.close();
        }
    });
    EXPECT_EQ(looks, 3);
    EXPECT_FALSE(music.empty());
}

TEST_F(StartupTest, ContinueOpensTheSettingsScreenInFront) {
    folder.linkData();
    folder.write("Save/quorvel2.sav", "slot");
    int looks = 0;
    run([&](WatchedWindow& window) {
        if (!titleReady(*window.form) && looks == 0) return;
        if (++looks == 1) {
            apptest::clickControl(window, controlNamed(*window.form, "GLContinue"));
            return;
        }
        if (looks == 2) {
            auto& form = *window.form;
            auto& picSetting = controlNamed(form, "picSetting");
            EXPECT_FALSE(controlNamed(form, "picStart").Visible());
            EXPECT_TRUE(picSetting.Enabled());
            EXPECT_EQ(form.children().back(), &picSetting);
            for (const char* screen : {"picCity", "picUnit", "picClass"})
                EXPECT_FALSE(controlNamed(form, screen).Enabled()) << screen;
            boxes.answer(true);
            window.close();
        }
    });
    EXPECT_EQ(looks, 2);
}

TEST_F(StartupTest, ClosingTheWindowWritesTheNineSettingsAndASecondRunReadsThem) {
    folder.linkData();
    // A volume set at the title is written at the close, and the second run reads it back at 1076.
    EXPECT_EQ(runToTitle([](host::ui::Form&) { MngSound().BGMVolume(35); }), 0);
    auto written = folder.settings();
    EXPECT_EQ(written.size(), 9u);
    for (const char* key : {"Left", "Top", "BGMVolume", "SEVolume", "BattleMSG", "VisibleMSG",
                            "BattleHiSpeed", "StockPriceReport", "Version"})
        EXPECT_TRUE(written.count(key)) << key;
    EXPECT_EQ(written.at("BGMVolume"), "35");
    // The version written matches the program's "Quorvel 1.0.0" caption.
    EXPECT_EQ(written.at("Version"), "1.00.0000");

    std::int32_t volume = -1;
    EXPECT_EQ(runToTitle([&](host::ui::Form&) { volume = MngSound().BGMVolume(); }), 0);
    EXPECT_EQ(volume, 35);
}

TEST_F(StartupTest, ClosingTheWindowWhileLoadingEndsCleanlyAndStillWritesTheSettings) {
    folder.linkData();
    bool closed = false;
    const int status = run([&](WatchedWindow& window) {
        host::ui::Control* caption = findControl(*window.form, "lblProcess");
        // The window is closed while the pictures are still being unpacked; the run must still end
        // with status 0 and write all nine keys.
        if (closed || !caption || dynamic_cast<host::ui::Label&>(*caption).Caption() != "画像データを展開中")
            return;
        closed = true;
        window.close();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(folder.settings().size(), 9u);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, AProgramFolderThatCannotBeWrittenAtTheCloseIsReportedAndTheGameStillEnds) {
    folder.linkData();
    testing::internal::CaptureStderr();
    // The folder is made unwritable at the title, so only the close's write fails; the failure
    // goes to stderr, not a message box, and the status stays 0.
    const int status = runToTitle([&](host::ui::Form&) { folder.makeUnwritable(); });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_NE(errors.find("the settings could not be written"), std::string::npos) << errors;
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, ASecondCopyStartedWhileTheFirstLoadsEndsWithoutAWindow) {
    // While another holder has the startup lock, run returns 0 without opening a window; once it
    // is released, a run reaches the title and opens one.
    auto first = host::sys::StartupLock::acquire(mdlQuorvel::startupLockFile());
    ASSERT_TRUE(first);
    EXPECT_EQ(run([](WatchedWindow&) {}), 0);
    EXPECT_EQ(windowsOpened, 0);
    first->release();
    folder.linkData();
    EXPECT_EQ(runToTitle([](host::ui::Form&) {}), 0);
    EXPECT_EQ(windowsOpened, 1);
}

// The lines of a message box's text.
std::vector<std::string> linesOf(const std::string& text) {
    // Starts with one empty line, so text without a break gives one line and a trailing break
    // gives a final empty line.
    std::vector<std::string> lines(1);
    for (char c : text)
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    return lines;
}

// The text read across its line breaks.
std::string unbroken(std::string text) {
    std::erase(text, '\n');
    return text;
}

// The columns a line takes in the box: a character outside ASCII two.
std::size_t columnsOf(const std::string& line) {
    std::size_t columns = 0;
    for (char c : line) {
        // UTF-8 lead bytes count two columns and continuation bytes none: "あa" is E3 81 82 61,
        // giving 2 + 0 + 0 + 1 = 3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            ++columns;
        else if ((byte & 0xC0) != 0x80)
            columns += 2;
    }
    return columns;
}

// The box does not wrap its lines: each must fit it for the file and the
// reason to show whole.
TEST_F(StartupTest, AMissingOrDamagedFileIsNamedInAMessageAndEndsTheProgramWithOne) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path& data)> spoil;
        const char* reason;
    };
    const auto truncate = [](const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); };
    // An empty reason matches anywhere, so the cut-short archive cases check only that the file is
    // named.
    const Case cases[] = {
        {"master data missing", "Data.kpz", [](const fs::path& d) { fs::remove(d / "Data.kpz"); }, "missing"},
        {"master data damaged", "Data.kpz", [&](const fs::path& d) { truncate(d / "Data.kpz", 5000); },
         "damaged"},
        {"title missing", "title.kpz", [](const fs::path& d) { fs::remove(d / "title.kpz"); }, "missing"},
        {"title not a picture", "title.kpz",
         [](const fs::path& d) { std::ofstream(d / "title.kpz", std::ios::binary) << "no picture here"; },
         "not a picture"},
        {"pictures missing", "quorvelimage.kpz",
         [](const fs::path& d) { fs::remove(d / "quorvelimage.kpz"); }, "cannot be read"},
        {"pictures cut short", "quorvelimage.kpz",
         [&](const fs::path& d) { truncate(d / "quorvelimage.kpz", 100000); }, ""},
        {"sounds missing", "quorvelsound.kpz", [](const fs::path& d) { fs::remove(d / "quorvelsound.kpz"); },
         "cannot be read"},
        {"sounds cut short", "quorvelsound.kpz",
         [&](const fs::path& d) { truncate(d / "quorvelsound.kpz", 100000); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh folder and a fresh copy of the data, so one case's damage
        // does not carry into the next.
        fs::remove_all(folder.path);
        fs::create_directories(folder.path);
        folder.copyData();
        c.spoil(folder.path / "Data");
        host::sys::ScriptedMessageBoxes fresh;
        // A fresh ScriptedMessageBoxes empties the record of shown boxes from earlier cases.
        boxes = fresh;
        testing::internal::CaptureStderr();
        const int status = run([](WatchedWindow&) {});
        testing::internal::GetCapturedStderr();
        // Status 1 ends the program, and at 1193 no settings file is written.
        EXPECT_EQ(status, 1);
        ASSERT_FALSE(boxes.shown().empty());
        const std::string& shown = boxes.shown().back().text;
        // Every line of the box must fit in 64 columns, because the box does not wrap.
        for (const std::string& line : linesOf(shown))
            EXPECT_LE(columnsOf(line), 64U) << line;
        const std::string text = unbroken(shown);
        EXPECT_NE(text.find((folder.path / "Data" / c.file).string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_FALSE(fs::exists(folder.path / "quorvel.ini"));
    }
}

// The backgrounds are made ahead only once the title is shown: an image
// archive cut short at the title gives every background, and any picture
// first drawn from then on, as the placeholder; the game goes on to its close.
TEST_F(StartupTest, AnImageArchiveCutShortAtTheTitleGivesPlaceholdersFromThenOn) {
    folder.copyData();
    const auto records = AssetTable::ImageRecords();
    // The first stretched image record is taken as a background to check.
    const auto background =
        std::find_if(records.begin(), records.end(), [](const auto& r) { return r.stretched; });
    ASSERT_NE(background, records.end());
    const std::string name(background->name);
    const int status = runToTitle([&](host::ui::Form&) {
        // The archive is cut only once the title is up, so every picture fetched from then on is
        // the 800-wide magenta placeholder, whether a background or a monster first drawn now.
        fs::resize_file(folder.path / "Data" / "quorvelimage.kpz", 100000);
        const auto& picture = Images().GetImageHDC(name).bitmap();
        EXPECT_EQ(picture.width(), 800);
        EXPECT_EQ(picture.pixel(400, 1), host::gdi::RGB(255, 0, 255));
        EXPECT_EQ(Images().GetImageHDC("スライム").bitmap().pixel(Images().GetImageWidth("スライム") / 2, 1),
                  host::gdi::RGB(255, 0, 255));
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, PicturesOfTheTitleWhileLoadingAndWhenReady) {
    folder.linkData();
    bool loadingShot = false;
    runToTitle([&](host::ui::Form& form) { writeLook("title_ready.png", form); });
    fs::remove(folder.path / "quorvel.ini");
    run([&](WatchedWindow& window) {
        host::ui::Control* caption = findControl(*window.form, "lblProcess");
        // The loading picture is taken once the unpack gauge reaches 100, then the window is
        // closed.
        if (!loadingShot && caption &&
            dynamic_cast<host::ui::Label&>(*caption).Caption() == "画像データを展開中" &&
            dynamic_cast<GraphicalGraph&>(controlNamed(*window.form, "GGraph")).Value() >= 100) {
            loadingShot = true;
            writeLook("title_loading.png", *window.form);
            window.close();
        }
    });
    EXPECT_TRUE(loadingShot);
}

} // namespace
