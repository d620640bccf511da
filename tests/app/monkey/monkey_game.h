#pragma once

#include "monkey_player.h"

#include "app/shell/headless_game.h"
#include "app/shell/program_folder.h"

#include "host/sys/clock.h"
#include "host/sys/message_box.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace monkeytest {

// Message boxes answered at random by the player; each one shown is kept.
class RandomAnswers : public host::sys::MessageBoxes {
  public:
    explicit RandomAnswers(MonkeyPlayer& player) : player_(player) {}
    void ok(const std::string& text, const std::string& title) override;
    bool yesNo(const std::string& text, const std::string& title) override;

    std::vector<host::sys::ScriptedMessageBoxes::Shown> shown;
    // Once set, every question is answered yes (the player closes the window).
    bool quitting = false;

  private:
    MonkeyPlayer& player_;
};

// How a run went: the steps played, what went wrong (empty when nothing),
// the last actions before it, the last day seen, how many different
// controls were acted on, how many saves were loaded back (and of them how
// many with a tournament entered as the week's request), and how far into
// the game it came: tournaments entered as the week's request, battles shown and the
// academy's battles won and lost, tournament days passed and whether the new
// year's lists of a second year showed.
struct MonkeyRun {
    int steps = 0;
    int savesLoadedBack = 0;
    int tournamentSavesLoadedBack = 0;
    int tournamentsTaken = 0;
    int battlesShown = 0;
    int battlesWon = 0;
    int battlesLost = 0;
    int tournamentDaysPassed = 0;
    bool secondAprilListsShown = false;
    int exitStatus = 0;
    std::string lastDate;
    std::set<std::string> controlsActedOn;
    std::vector<std::string> faults;
    std::deque<std::string> lastActions;
};

// How the player's school begins: as a new game does, without students;
// with the month's newcomers all admitted (so that lessons, jobs, quests and
// units are open to play); or with the newcomer list confirmed with nothing
// marked, as the first runs meant to admit a class did (the regression runs
// that were found so keep it).
enum class Start { NewGame, WithAClass, NoneAdmitted };

// Whether the player also takes planned steps (time passed in bulk, the
// week's request taken) or acts at random only, as the first seeds were played.
enum class Plans { Off, On };

// Whether a run plays all its steps, or ends early once it has passed a
// tournament day and shown the new year's lists of a second year.
enum class Until { AllSteps, SecondYear };

// The whole program on the null window with the virtual clock, in a program
// folder of its own, its random generator seeded by the wall clock the test
// sets: the same seed plays the same game. Its pictures are copies of those
// decoded once for every game the test program starts. A run starts a new game from the
// title and lets the player act the given number of steps, the virtual clock
// running between them; after each one nothing may be in the error log, no
// internal error may have been shown and the facade's invariants must hold.
// Every few dozen steps, and once a tournament is newly entered, when the
// school screen is ready for the player, the game is saved and loaded back
// and must come back the same. A run until the second year plays the given
// steps at most.
class MonkeyGame : public testing::Test {
  protected:
    MonkeyRun play(unsigned seed, int steps, Start start, Plans plans = Plans::Off,
                   Until until = Until::AllSteps);

    apptest::ProgramFolder folder;
    host::runtime::ScopedInstall<host::sys::TickClock, host::sys::ManualTickClock> clock{
        host::sys::installedTickClock, std::make_unique<host::sys::ManualTickClock>(1000)};
    host::runtime::ScopedInstall<host::sys::WallClock, host::sys::ManualWallClock> wallClock{
        host::sys::installedWallClock,
        std::make_unique<host::sys::ManualWallClock>(std::chrono::system_clock::time_point{})};
    host::runtime::ScopedInstall<host::sound::AudioDevice> audio{
        host::sound::installedAudioDevice, std::make_unique<host::sound::NullAudioDevice>()};
};

// How far the run came, in one line.
std::string summary(unsigned seed, const MonkeyRun& run);
// The summary with the run's faults and last actions, for a failure message.
std::string report(unsigned seed, const MonkeyRun& run);

} // namespace monkeytest
