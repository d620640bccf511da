/*
 * Drives the settings and save/load screen of the running game by mouse and checks what each mode
 * shows and what its actions change: sound volumes, keys in the live settings ini, save files in
 * the test folder and the game's own state. Each test starts at the school screen and opens the
 * screen with the GLSystem button at kSaveButton, kLoadButton or kSettingButton. saveTo and
 * loadFrom chain the slot pick, GLSettingSL and the message box's GLMSGExcute, so a test can reach
 * a saved or loaded state in one call. SettingScreenTest adds readers for the value labels, the
 * sliders and the ini's settings section. Failed saves are made with FileSizeLimit, and failed
 * loads by writing damaged save files over a good one.
 */
#include "app/shell/setting_game.h"

#include "app/shell/dialog/message_types.h"
#include "app/shell/settings/settings_file.h"

#include "platform/files/gfile.h"
#include "platform/sound/mng_sound.h"
#include "state/save/save_file.h"
#include "state/save/save_parts.h"

#include "host/ui/quit.h"

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using settingtest::SettingGame;

class SettingScreenTest : public SettingGame {
  protected:
    // Slider 0 drives the BGM volume, 1 the SE volume, 2 BattleMSG and 3 VisibleMSG, as the tests
    // below show; the toggles at rows 4 and 5 have no slider.
    static constexpr int kSliders = 4;
    // The text shown beside setting i, such as "音量=30" for slider 0 at 30 or "高速化しない" for toggle 4
    // when off.
    std::string valueText(int i) { return button("lblSettingMSG", i).Text(); }
    ctrGraphicalSlider& slider(int i) { return control<ctrGraphicalSlider>("GSSetting", i); }
    // Reads the in-memory ini held by the main form's context, not the file, so a slider's change
    // shows here at once and well before the close writes anything. NowSection comes first because
    // Data reads from the current section.
    std::string setting(const char* key) {
        CIniFile& cINI = MainFormInside(*main).context().cINI;
        cINI.NowSection(SettingsFile::kSection);
        return cINI.Data(key);
    }
};

TEST_F(SettingScreenTest, TheSettingsModeShowsTheCurrentSettingsAndLeadsBackToTheSchool) {
    // BGM volume 0 makes row 0 read "再生しない" while the SE row keeps its default of 50.
    MngSound().BGMVolume(0);
    click("GLSystem", kSettingButton);
    EXPECT_FALSE(picSchool().Enabled());
    EXPECT_TRUE(picSetting().Enabled());
    EXPECT_EQ(button("GLSettingMenu").Text(), "設定");
    // Rows 0 to 3 are the sliders and rows 4 and 5 the two toggles, all at the defaults that
    // SettingsFile puts in on a first run.
    const std::vector<std::string> texts = {"再生しない", "音量=50",      "速度=10",
                                            "速度=10",    "高速化しない", "報告しない"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(valueText(i), texts[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(button("GLSettingData", i).Visible()) << i;
    }
    // Slider 2 runs from a Mix of 1 to 20, the same range SettingsFile accepts for BattleMSG when
    // it loads.
    EXPECT_EQ(slider(2).Max(), 20);
    EXPECT_EQ(slider(2).Mix(), 1);
    for (const char* shown : {"GLSettingPlay", "GLSettingReturnSchool"})
        EXPECT_TRUE(control(shown).Visible()) << shown;
    // In settings mode the slot grid, the save/load button and the title and end buttons are all
    // hidden; they belong to the save and load modes.
    for (const char* hidden : {"GGSetting", "GLSettingSL", "GLSettinggotoTitle", "GLSettingEND"})
        EXPECT_FALSE(control(hidden).Visible()) << hidden;
    writeLook("setting_mode.png");

    // Going back re-enables the school screen and disables the settings one, so only one of them
    // takes input.
    click("GLSettingReturnSchool");
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(picSetting().Enabled());
}

TEST_F(SettingScreenTest, EachSliderAndToggleTakesEffectAtOnce) {
    click("GLSystem", kSettingButton);
    // Volume 0 stops the school music outright; the check at 124 shows that a nonzero volume
    // starts the same tune again.
    slider(0).Value(0);
    EXPECT_EQ(MngSound().BGMVolume(), 0);
    EXPECT_EQ(valueText(0), "再生しない");
    EXPECT_FALSE(MngSound().ISPlay(data().GetSoundName()));
    slider(0).Value(30);
    EXPECT_EQ(valueText(0), "音量=30");
    EXPECT_TRUE(MngSound().ISPlay(data().GetSoundName()));

    slider(1).Value(20);
    EXPECT_EQ(MngSound().SEVolume(), 20);
    // GLSettingPlay plays the "coin05" effect so the player can hear the SE volume just set.
    click("GLSettingPlay");
    EXPECT_TRUE(MngSound().ISPlay("coin05"));

    // The speed sliders write into the ini object straight away, as plain decimal text.
    slider(2).Value(3);
    slider(3).Value(17);
    EXPECT_EQ(setting(SettingsFile::kBattleMSG), "3");
    EXPECT_EQ(setting(SettingsFile::kVisibleMSG), "17");
    EXPECT_EQ(valueText(3), "速度=17");

    // Each click flips toggle 4, changing both its caption and the ini key; a second click
    // restores "高速化しない".
    click("GLSettingData", 4);
    EXPECT_EQ(valueText(4), "高速化する");
    EXPECT_EQ(setting(SettingsFile::kBattleHiSpeed), "True");
    click("GLSettingData", 4);
    EXPECT_EQ(valueText(4), "高速化しない");
    click("GLSettingData", 5);
    EXPECT_EQ(valueText(5), "報告する");
    // Toggle 5 reaches the main form's stock price report flag, not just the ini.
    EXPECT_TRUE(main->GetStockPriceReport());

    // Leaving and coming back shows what was set.
    click("GLSettingReturnSchool");
    // Reopening the screen reads back both the slider position and the label, so the values
    // survive the switch of screens.
    click("GLSystem", kSettingButton);
    EXPECT_EQ(slider(0).Value(), 30);
    EXPECT_EQ(valueText(1), "音量=20");
}

TEST_F(SettingScreenTest, ClicksOnTheArrowsOfOneSliderAfterAnotherStepOnlyTheSliderClicked) {
    click("GLSystem", kSettingButton);
    // Each slider starts in the middle of its range, so one step either way stays in range; slider
    // 2 for example sits at (1 + 20) / 2 = 10.
    for (int i = 0; i < kSliders; ++i)
        slider(i).Value((slider(i).Mix() + slider(i).Max()) / 2);
    const auto values = [this] {
        std::vector<std::int32_t> shown;
        for (int i = 0; i < kSliders; ++i)
            shown.push_back(slider(i).Value());
        return shown;
    };
    // The middle of a slider's left or right arrow, in the window.
    const auto arrow = [this](int i, bool right) {
        // trackStart is where the track begins past the left arrow, so half of it is the left
        // arrow's middle; the right arrow is mirrored from the slider's Width. The point is
        // shifted by originInForm because the driver clicks in window coordinates.
        ctrGraphicalSlider& s = slider(i);
        const host::gdi::Point at = s.originInForm();
        const int x = right ? s.Width() - s.trackStart() / 2 : s.trackStart() / 2;
        return host::gdi::Point{at.x + x, at.y + s.Height() / 2};
    };
    struct Step {
        int slider;
        bool right;
    };
    // Consecutive steps land on different sliders, so each click checks that a slider which was
    // just used lets go of the pointer.
    const std::vector<Step> steps = {{0, true},  {1, false}, {0, true}, {2, true},  {1, true},
                                     {3, false}, {0, false}, {3, true}, {1, false}, {2, false}};
    for (const Step& step : steps) {
        // Only the clicked slider may move, by exactly its SmallChange; every other value must be
        // as it was.
        std::vector<std::int32_t> expected = values();
        expected[static_cast<std::size_t>(step.slider)] +=
            step.right ? slider(step.slider).SmallChange() : -slider(step.slider).SmallChange();
        const host::gdi::Point at = arrow(step.slider, step.right);
        driver.click(at.x, at.y);
        // DoEvents lets the queued input reach the controls before the values are read.
        main->DoEvents();
        EXPECT_EQ(values(), expected) << "slider " << step.slider << (step.right ? " ▶" : " ◀");
    }

    // A press on another slider's arrow that reaches the slider holding the
    // pointer (no move came first) moves neither.
    const host::gdi::Point onSE = arrow(1, true);
    // The pointer first rests on slider 1's right arrow, so that slider holds it.
    driver.push(host::ui::InputEvent::move(onSE.x, onSE.y));
    main->DoEvents();
    const std::vector<std::int32_t> before = values();
    const host::gdi::Point onBGM = arrow(0, true);
    // No move precedes this press and release, so they arrive while slider 1 still holds the
    // pointer; only slider 1's value is checked to be unchanged.
    driver.push(host::ui::InputEvent::down(host::ui::vbLeftButton, onBGM.x, onBGM.y));
    driver.push(host::ui::InputEvent::up(host::ui::vbLeftButton, onBGM.x, onBGM.y));
    main->DoEvents();
    EXPECT_EQ(values()[1], before[1]) << "SE stays";
}

TEST_F(SettingScreenTest, AnArrowsFrameGoesOnceThePointerLeavesIt) {
    click("GLSystem", kSettingButton);
    // Each of the two cases clicks the right arrow once, stepping this value from 30 to the 32
    // checked at the end.
    slider(1).Value(30);
    // The right arrow of a slider, in the window, and a pixel of its frame.
    const auto arrow = [this](int i) {
        ctrGraphicalSlider& s = slider(i);
        const host::gdi::Point at = s.originInForm();
        return host::gdi::Point{at.x + s.Width() - s.trackStart() / 2, at.y + s.Height() / 2};
    };
    // A pixel one past where the right arrow's area begins, read from the slider's own drawing, is
    // taken as a pixel of the arrow's frame.
    const auto frame = [this] {
        ctrGraphicalSlider& s = slider(1);
        return s.HDC().bitmap().pixel(s.Width() - s.trackStart() + 1, s.Height() / 2);
    };
    // The frame pixel before any hover, the colour it must return to once the pointer leaves.
    const host::gdi::COLORREF plain = frame();
    const struct {
        const char* name;
        int cameFrom; // the slider whose arrow the pointer left for this one; -1 none
    } cases[] = {{.name = "moved onto", .cameFrom = -1}, {.name = "from the arrow above", .cameFrom = 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const host::gdi::Point at = arrow(1);
        if (c.cameFrom >= 0) {
            const host::gdi::Point from = arrow(c.cameFrom);
            driver.push(host::ui::InputEvent::move(from.x, from.y));
        }
        // The one move onto the arrow reaches the control that held the pointer.
        driver.push(host::ui::InputEvent::move(at.x, at.y));
        driver.push(host::ui::InputEvent::down(host::ui::vbLeftButton, at.x, at.y));
        driver.push(host::ui::InputEvent::up(host::ui::vbLeftButton, at.x, at.y));
        main->DoEvents();
        EXPECT_NE(frame(), plain) << "framed under the pointer";
        // (700, 560) is used as a point away from the arrow; after this move the frame must be
        // gone.
        driver.push(host::ui::InputEvent::move(700, 560));
        main->DoEvents();
        EXPECT_EQ(frame(), plain);
    }
    EXPECT_EQ(slider(1).Value(), 32);
}

TEST_F(SettingScreenTest, QuittingAsksFirstAndTheCloseWritesTheSettings) {
    click("GLSystem", kSettingButton);
    slider(0).Value(35);
    slider(1).Value(45);
    click("GLSettingReturnSchool");
    // The end button is hidden in settings mode, so the screen is opened in save mode to reach it.
    click("GLSystem", kSaveButton);

    // The scripted answer "no" leaves the game running on the settings screen, after exactly one
    // question with the text and title checked below.
    services->answer(false);
    click("GLSettingEND");
    ASSERT_EQ(services->messages().size(), 1U);
    EXPECT_EQ(services->messages()[0].text, "ゲームを終了します");
    EXPECT_EQ(services->messages()[0].title, "終了確認");
    EXPECT_TRUE(picSetting().Enabled());

    services->answer(true);
    // Answering yes raises QuitRequested out of the click; ShutDown then runs the close, which
    // writes the ini file that folder.settings reads back with the volumes set above.
    EXPECT_THROW(click("GLSettingEND"), host::ui::QuitRequested);
    main->pump().ShutDown();
    const auto written = folder.settings();
    EXPECT_EQ(written.at("BGMVolume"), "35");
    EXPECT_EQ(written.at("SEVolume"), "45");
}

TEST_F(SettingScreenTest, ASaveLoadedBackAfterADayGivesBackTheSavedGame) {
    enrol("一条太郎");
    click("GLSystem", kSaveButton);
    EXPECT_EQ(button("GLSettingMenu").Text(), "セーブ");
    // Save stays disabled until a slot is picked.
    EXPECT_FALSE(button("GLSettingSL").Enable());
    EXPECT_TRUE(button("GLSettingReturnSchool").Visible());
    ASSERT_EQ(slots().Rows(), 19);
    // With no save in the folder, every row's column 2 reads "No DATA".
    for (std::int16_t r = 0; r <= 19; ++r)
        EXPECT_EQ(cell(r, 2), "No DATA") << r;

    // Row 2 is slot 3, which is why the file is saveSlotPath(3) and the messages say "3番".
    clickSlot(2);
    EXPECT_TRUE(button("GLSettingSL").Enable());
    click("GLSettingSL");
    EXPECT_EQ(MainFormInside(*main).context().CTMP.GetMSGType(), message_type::kSave);
    EXPECT_EQ(body(), "3番のデータに保存します");
    // The game's parts just before the save, to be compared after loading.
    const SaveParts saved = parts();
    click("GLMSGExcute");
    EXPECT_TRUE(File().IsFile(saveSlotPath(3)));
    EXPECT_NE(cell(2, 2), "No DATA");
    // After a save the row is unchecked and the button disabled again, so each save needs a fresh
    // pick.
    EXPECT_FALSE(slots().Checked(2));
    EXPECT_FALSE(button("GLSettingSL").Enable());
    EXPECT_TRUE(picSetting().Enabled());
    EXPECT_FALSE(control("picMSG").Visible());

    clickSlot(2);
    click("GLSettingSL");
    // The slot now holds a save, so the question turns into an overwrite; Cancel closes the box
    // and writes nothing.
    EXPECT_EQ(body(), "3番のデータに上書き保存します");
    click("GLMSGCancel");
    EXPECT_TRUE(picSetting().Enabled());
    EXPECT_FALSE(control("picMSG").Visible());

    click("GLSettingReturnSchool");
    const clsDateDetails before = data().GetDate();
    // One day on, so the running game no longer matches the save; the ASSERTs make sure the load
    // below actually has something to undo.
    click("GLDate", 1);
    ASSERT_NE(data().GetDate().Day, before.Day);
    ASSERT_NE(parts(), saved);

    // A load, unlike a save, goes back to the school screen.
    loadFrom(2);
    EXPECT_EQ(body(), "3番のデータをロードします");
    EXPECT_EQ(parts(), saved);
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_FALSE(picSetting().Enabled());
    EXPECT_EQ(data().GetDate().Day, before.Day);
}

TEST_F(SettingScreenTest, TheLoadListOffersOnlySlotsThatHoldASave) {
    saveTo(0);
    click("GLSystem", kLoadButton);
    EXPECT_EQ(button("GLSettingSL").Text(), "ロード");
    // Slot 1 holds no save, so clicking it neither checks the row nor enables the button; slot 0
    // enables it, and a second click on slot 0 disables it again.
    clickSlot(1);
    EXPECT_FALSE(slots().Checked(1));
    EXPECT_FALSE(button("GLSettingSL").Enable());
    clickSlot(0);
    EXPECT_TRUE(button("GLSettingSL").Enable());
    clickSlot(0);
    EXPECT_FALSE(button("GLSettingSL").Enable());
}

// The file-size limit makes every write past a few bytes fail.
class FileSizeLimit {
  public:
    // Lowers only the soft RLIMIT_FSIZE, keeping the hard one, and ignores SIGXFSZ so that a write
    // past the limit fails with an error instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Puts back the limit and the signal handler saved by the constructor; copying is deleted so
    // the restore runs only once.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    // The limits and the SIGXFSZ handler in force before, restored by the destructor.
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SettingScreenTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldSlot) {
    saveTo(0);
    // The first save's bytes and, at 342, the time its row shows, both of which must survive the
    // failed save.
    const std::string old = folder.read("Save/quorvel1.sav");
    const std::string oldTime = [&] {
        click("GLSystem", kSaveButton);
        return cell(0, 2);
    }();
    // A new date makes the attempted save differ from the one on disk, so an overwritten file
    // would show.
    data().SetDate("3:7:10");
    clickSlot(0);
    click("GLSettingSL");
    {
        // The limit covers only the execute click, so reading the file afterwards works again.
        FileSizeLimit limit(200);
        click("GLMSGExcute");
    }
    // The failed write leaves the old save byte for byte as it was.
    EXPECT_EQ(folder.read("Save/quorvel1.sav"), old);
    EXPECT_EQ(body(), "1番のデータにセーブできませんでした\r\n前のデータはそのままです");
    EXPECT_TRUE(control("picMSG").Visible());
    // The failure box offers no execute button, only cancel.
    EXPECT_FALSE(button("GLMSGExcute").Visible());
    ASSERT_FALSE(services->messages().empty());
    // Besides the box's text, a message naming the failure goes to the services' message log.
    EXPECT_NE(services->messages().back().text.find("前のセーブデータはそのままです"), std::string::npos);
    writeLook("save_failed.png");

    click("GLMSGCancel");
    EXPECT_FALSE(control("picMSG").Visible());
    EXPECT_TRUE(picSetting().Enabled());
    // After cancelling, the slot list still shows the first save's time.
    EXPECT_EQ(cell(0, 2), oldTime);
}

TEST_F(SettingScreenTest, ADamagedSlotIsRefusedAndTheRunningGameGoesOn) {
    saveTo(0);
    const std::string good = folder.read("Save/quorvel1.sav");
    // The header is taken from the first kSaveHeaderSize bytes of a good save so the damaged image
    // built at 374 still has a readable header.
    const std::string header = readSaveHeader(std::span(reinterpret_cast<const std::uint8_t*>(good.data()),
                                                        static_cast<std::size_t>(kSaveHeaderSize)));
    SaveParts foreign = parts();
    // "?" in the teacher part makes only that part unreadable, and the message must name that
    // part's label.
    partOf(foreign, SavePart::Teacher) = "?";
    const auto teacherDamaged = makeSaveImage(header, joinSaveBody(foreign));
    struct Case {
        const char* name;
        std::string file;
        const char* told;
    };
    // The other cases damage the body: half the file, the header alone, and the header followed by
    // 4000 'x' bytes; each is reported as "Error:スロット1".
    const std::vector<Case> cases = {
        {.name = "a part that cannot be read",
         .file = std::string(teacherDamaged.begin(), teacherDamaged.end()),
         .told = savePartLabel(SavePart::Teacher).data()},
        {.name = "cut short", .file = good.substr(0, good.size() / 2), .told = "Error:スロット1"},
        {.name = "no body", .file = good.substr(0, kSaveHeaderSize), .told = "Error:スロット1"},
        {.name = "foreign bytes",
         .file = good.substr(0, kSaveHeaderSize) + std::string(4000, 'x'),
         .told = "Error:スロット1"},
    };
    data().SetDate("5:9:20");
    // A different date makes the running game unlike the save, so a partly applied load would show
    // as a change in parts.
    const SaveParts running = parts();
    for (const Case& c : cases) {
        folder.write("Save/quorvel1.sav", c.file);
        // The log's size before the load, so exactly one new message per failed load is checked.
        const std::size_t told = services->messages().size();
        loadFrom(0);
        EXPECT_EQ(parts(), running) << c.name;
        EXPECT_EQ(body(), "1番のデータをロードできませんでした\r\nゲームはそのまま続きます") << c.name;
        ASSERT_EQ(services->messages().size(), told + 1) << c.name;
        EXPECT_NE(services->messages().back().text.find(c.told), std::string::npos)
            << c.name << ": " << services->messages().back().text;
        click("GLMSGCancel");
        EXPECT_TRUE(picSetting().Enabled()) << c.name;
        // Back to school, so the next loadFrom starts from the screen it expects.
        click("GLSettingReturnSchool");
    }

    // A header that cannot be read shows the slot as failed, and it cannot be chosen.
    folder.write("Save/quorvel1.sav", std::string(kSaveHeaderSize, 'x') + good.substr(kSaveHeaderSize));
    folder.write("Save/quorvel2.sav", good);
    click("GLSystem", kLoadButton);
    EXPECT_EQ(cell(0, 2), "No DATA");
    EXPECT_EQ(cell(0, 3), "File Failed");
    clickSlot(0);
    EXPECT_FALSE(button("GLSettingSL").Enable());
    writeLook("save_list.png");

    // Saving over it asks as over any save.
    click("GLSettingReturnSchool");
    // The file still exists, so saving over it asks for an overwrite as for any save.
    click("GLSystem", kSaveButton);
    clickSlot(0);
    click("GLSettingSL");
    EXPECT_EQ(body(), "1番のデータに上書き保存します");
}

TEST_F(SettingScreenTest, ReturningToTheTitleResetsTheGameAndASecondNewGameAsksTheOpeningAgain) {
    // The new game's date and money before anything happens, which returning to the title must
    // restore.
    const clsDateDetails start = data().GetDate();
    const std::int32_t money = data().GetMoney();
    enrol("一条太郎");
    saveTo(0);
    click("GLDate", 1);
    // CheckStudentCount is true here and false after the return at 443, so the enrolled student is
    // gone.
    ASSERT_TRUE(data().CheckStudentCount());

    click("GLSystem", kSaveButton);
    click("GLSettinggotoTitle");
    EXPECT_EQ(MainFormInside(*main).context().CTMP.GetMSGType(), message_type::kReturnToTitle);
    EXPECT_EQ(body(), "タイトルに戻ります");
    // Confirming goes to the title: the start screen shows, Continue is enabled by the save made
    // above, the school music stops and the game's money and date are back to the start.
    click("GLMSGExcute");
    auto& picStart = control<host::ui::PictureBox>("picStart");
    EXPECT_TRUE(picStart.Visible());
    EXPECT_TRUE(picStart.Enabled());
    EXPECT_FALSE(picSetting().Enabled());
    EXPECT_TRUE(button("GLContinue").Enable());
    EXPECT_FALSE(MngSound().ISPlay(data().GetSoundName()));
    EXPECT_FALSE(data().CheckStudentCount());
    EXPECT_EQ(data().GetMoney(), money);
    EXPECT_EQ(data().GetDate().Day, start.Day);
    EXPECT_EQ(data().GetDate().Month, start.Month);
    EXPECT_EQ(data().GetDate().Year, start.Year);

    bool asked = false;
    // Called whenever the game waits: it first answers any new-year list, and once a message box
    // is up it notes whether that box is the opening question and cancels it.
    services->onWait = [&](double) {
        if (answerNewYearList() || !control("picMSG").Visible()) return;
        asked = MainFormInside(*main).context().CTMP.GetMSGType() == message_type::kOpeningQuestion;
        click("GLMSGCancel");
    };
    click("GLStart");
    // The hook is cleared once Start returns, so it cannot run after this test's captures are
    // gone.
    services->onWait = nullptr;
    EXPECT_TRUE(asked);
    EXPECT_TRUE(picSchool().Enabled());
    EXPECT_EQ(data().GetMoney(), money);
}

TEST_F(SettingScreenTest, ContinueFromTheTitleOpensTheLoadListWithoutTheWayBackToTheSchool) {
    saveTo(0);
    // Save mode is opened only to reach the GLSettinggotoTitle button.
    click("GLSystem", kSaveButton);
    click("GLSettinggotoTitle");
    click("GLMSGExcute");
    click("GLContinue");
    EXPECT_TRUE(picSetting().Enabled());
    EXPECT_EQ(button("GLSettingMenu").Text(), "ロード");
    // Continued from the title there is no school to return to, so that button is hidden while the
    // title and end buttons show.
    EXPECT_FALSE(button("GLSettingReturnSchool").Visible());
    EXPECT_TRUE(button("GLSettinggotoTitle").Visible());
    EXPECT_TRUE(button("GLSettingEND").Visible());
    clickSlot(0);
    click("GLSettingSL");
    click("GLMSGExcute");
    EXPECT_TRUE(picSchool().Enabled());
    // Loading from here starts the school screen and its music.
    EXPECT_TRUE(MngSound().ISPlay(data().GetSoundName()));
}

} // namespace
