/*
 * Times one day on which a tournament of 8 is fought through the shell's real battle screen.
 * Set-up builds the main form on a null video driver with silent sound, a manual tick clock and
 * services whose waits clear the click flag. It then loads the game data and raises the school's
 * permit in the save record to rank D. Each iteration builds a fresh team and sends it on the
 * quest on a fixed date with the timer paused, then times only the advance of one day. The game's
 * calls to SetBattleGame on that day reach the battle screen through ScreenHost.
 */
#include "app/shell/main_form_inside.h"
#include "app/shell/recording_screens.h"
#include "support/facade_managers.h"

#include "app/screens/battle/battle_screen.h"
#include "app/shell/form/frm_main.h"
#include "app/shell/form/screen_pictures.h"
#include "app/shell/startup/globals.h"

#include "battleview/battle_driver.h"
#include "platform/graphics/images.h"
#include "platform/masterdata/load_game_data.h"
#include "platform/rules/mdl_zrd_func.h"
#include "platform/services/silent_services.h"
#include "school/permits/cls_school_permit.h"
#include "school/permits/permit_codes.h"
#include "students/newcomers/cls_create_student_data.h"

#include "host/runtime/strings.h"
#include "host/sound/null_audio_device.h"
#include "host/sound/sound_library.h"
#include "host/sys/clock.h"
#include "host/sys/message_box.h"
#include "host/sys/paths.h"
#include "host/ui/null_driver.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// No waits: each notice is clicked away at its first poll.
class ClickingServices : public SilentServices {
  public:
    // Instead of waiting, clears the shared context's ClickWaitFlag, the same flag the tournament
    // notice's close handler clears, so any wait on that flag ends at its first poll. While
    // context is still null it does nothing.
    void WaitTime(double) override {
        if (context) context->ClickWaitFlag = false;
    }
    // Assigned by the benchmark once the FormContext exists; null before that.
    FormContext* context = nullptr;
};

// The facade's tournaments played on a battle screen of the shell.
class ScreenHost : public GameHost {
  public:
    // Hands the facade's tournament to the battle screen; screen must already be set when a
    // tournament starts, which the benchmark does before its timed loop.
    void SetBattleGame(const clsBattleRegulation& cReg,
                       host::runtime::Collection<std::shared_ptr<clsUnit>>& clUnit,
                       std::int16_t BattleRecover) override {
        screen->SetBattleGame(cReg, clUnit, BattleRecover);
    }
    // Quest battles are dropped here, so none of them is fought on the screen.
    void QuestBattle(clsBattleRegulation&, clsUnit&, clsUnit&, const std::string&) override {}
    bool GetStockPriceReport() const override { return false; }
    BattleScreen* screen = nullptr;
};

// A tournament of 8 (rank D) on its day, fought match by match on the
// battle screen and the bracket with the game's pictures, without waits.
void BM_TournamentOfEight(benchmark::State& state) {
    using host::runtime::ScopedInstall;
    // The folder is named after the process id, and whatever a previous run left there is removed
    // before it is created again.
    const fs::path folder =
        fs::temp_directory_path() / ("quorvel-bench-tournament-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The benchmarks live in bench/ of the build folder; Data/ is beside the game.
    fs::create_directory_symlink(host::sys::programFolder().parent_path() / "Data", folder / "Data");
    {
        // These installs live in an inner block, so they are undone, after ReleaseGlobals, before
        // the folder itself is removed.
        ScopedInstall installed(host::sys::installedProgramFolder, std::make_unique<fs::path>(folder));
        ScopedInstall audio(host::sound::installedAudioDevice,
                            std::make_unique<host::sound::NullAudioDevice>());
        ScopedInstall<host::sys::TickClock, host::sys::ManualTickClock> clock(
            host::sys::installedTickClock, std::make_unique<host::sys::ManualTickClock>(1000));
        // The install keeps the ClickingServices type, so the benchmark can reach its context
        // field after the install.
        ScopedInstall<GameServices, ClickingServices> services(installedServices,
                                                               std::make_unique<ClickingServices>());
        host::sys::ScriptedMessageBoxes boxes;
        host::ui::NullVideoDriver driver;
        auto main = std::make_unique<frmMain>(driver, boxes);
        // The globals get a callback that pumps the main form's events; course masks and Form_Load
        // follow in that order before any game data is loaded.
        mdlQuorvel::CreateGlobals(*main, [&main] { main->DoEvents(); });
        mdlZRDFunc::SetCourseMasks();
        main->Form_Load();

        ScreenHost host;
        // The data is built on ScreenHost, so the facade's tournament calls go to this host's
        // screen.
        clsData data(host);
        mdlQuorvel::LoadGameData(data);
        data.TestPlay();
        apptest::RecordingScreens screens;
        ScreenPictures pictures(main->form());
        clsTMPData CTMP;
        // One context shares the form, its pictures, the data, CTMP and the settings between the
        // screen and the clicking services.
        FormContext context(
            main->form(), [&main] { main->DoEvents(); }, pictures, screens, data, CTMP,
            MainFormInside(*main).context().cINI, Images(), Battle());
        services->context = &context;
        BattleScreen screen(context);
        // The screen is laid out once, as at start-up; the start-up gauge callback ignores its
        // steps.
        screen.BuildBattleScreen([](std::int16_t) {});
        screen.RegisterDialogs(context.dialogs);
        host.screen = &screen;

        // The save record is split on "/"; field 12 holds the school permit, which is ranked up
        // until GetRank is at least kD and then joined back.
        auto record = host::runtime::Split(managers(data).system().GetSaveData(), "/");
        clsSchoolPermit permit;
        permit.SetSaveData(record[12]);
        while (permit.GetRank() < school_rank::kD)
            permit.RankUp();
        record[12] = permit.GetSaveData();
        managers(data).system().SetSaveData(host::runtime::Join(record, "/"));
        // Keeps counting across iterations so student names never repeat: with N positions, the
        // first team is 選手1 to 選手N and the next starts at N+1.
        int enrolled = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A fresh team each time: a day may send students home.
            clsUnitData team;
            // One new student for each position from 1 to Positions, each created, marked as new
            // and put on that position of the line.
            for (std::int16_t position = 1; position <= clsUnitData::Positions; ++position) {
                clsCreateStudentData student;
                student.StudentName("選手" + std::to_string(++enrolled));
                managers(data).students().CreateStudent(student);
                managers(data).students().SetNewStudent(student.StudentName());
                team.Lines(position, student.StudentName());
            }
            team.LineName(managers(data).lines().GetLineName("").item(1));
            team.QuestName("青葉の王国大会");
            // Each iteration starts from the same date, so every timed day is the same day of the
            // calendar.
            data.SetDate("25:6:28");
            managers(data).students().SetQuest(team);
            state.ResumeTiming();
            // The only timed step: advancing one day, which is where the tournament is fought.
            data.DateForword(1);
        }
        // Globals are released while the form, screen and installs still exist.
        mdlQuorvel::ReleaseGlobals();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_TournamentOfEight)->Unit(benchmark::kMillisecond);

} // namespace
