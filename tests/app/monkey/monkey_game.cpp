#include "monkey_game.h"

#include "academy_battles.h"
#include "game_invariants.h"
#include "planned_steps.h"
#include "save_round_trip.h"

#include "app/shell/startup/entry_procedure.h"
#include "battle/battle_codes.h"
#include "battleview/battle_driver.h"
#include "state/g_data.h"
#include "support/facade_managers.h"

#include "host/runtime/strings.h"

#include <filesystem>
#include <fstream>

namespace monkeytest {

namespace {

// Looks the player lets pass between two steps at most (each lets the
// virtual clock run the window's idle wait).
constexpr int kMostIdleLooks = 40;
constexpr std::size_t kActionsKept = 30;
// The game is saved and loaded back once at least this many steps have passed
// since the last time, into the last slot.
constexpr int kStepsBetweenSaves = 30;
constexpr std::int16_t kSaveSlot = 20;

bool internalError(const host::sys::ScriptedMessageBoxes::Shown& box) {
    for (const char* mark : {"Err:", "Error:", "error:"})
        if (box.text.rfind(mark, 0) == 0) return true;
    return box.title == "Error" || box.text.find("cannot start") != std::string::npos;
}

// The days from one look to the next left a month that holds a tournament,
// so passed its last day, the tournament's.
bool isTournamentDayPassed(const clsDateDetails& before, const clsDateDetails& now) {
    return before.Year != 0 && tournament::periodOf(before.Month) != 0 && now.Month != before.Month;
}

// A unit of the school's is out for a tournament, taken as the week's request.
bool tournamentEntered(clsData& data) {
    for (const clsUnitData& team : managers(data).students().GetQuestData())
        if (host::runtime::Like(team.QuestName(), "*王国大会")) return true;
    return false;
}

bool visible(host::ui::Form& form, const char* name) {
    host::ui::Control* control = apptest::findControl(form, name);
    return control && control->Visible();
}

// Answers the newcomer list as a player does, one click a look: "全選択"
// unless allMarked is set, the action button, then "はい". True once the
// question is answered.
bool admitWholeList(host::ui::Form& form, apptest::WatchedWindow& window, bool& allMarked) {
    if (visible(form, "picMSG")) {
        apptest::clickControl(window, apptest::controlNamed(form, "GLMSGExcute"));
        return true;
    }
    apptest::clickControl(window, apptest::controlNamed(form, allMarked ? "GLContract" : "GLCommand"));
    allMarked = true;
    return false;
}

// The school screen in front and open to the player: nothing runs and no
// dialog or report waits over it.
bool schoolScreenReady(host::ui::Form& form) {
    host::ui::Control* school = apptest::findControl(form, "picSchool");
    if (!school || !school->Visible() || !school->Enabled()) return false;
    const auto& children = form.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Visible()) return *it == school && !visible(form, "GMSGReport");
    return false;
}

} // namespace

void RandomAnswers::ok(const std::string& text, const std::string& title) {
    shown.push_back({text, title, false});
}

bool RandomAnswers::yesNo(const std::string& text, const std::string& title) {
    shown.push_back({text, title, true});
    return quitting || player_.below(2) == 0;
}

MonkeyRun MonkeyGame::play(unsigned seed, int steps, Start start, Plans plans, Until until) {
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directories(folder.path);
    folder.linkData();
    // A planning player reads the reports at their fastest.
    if (plans == Plans::On) std::ofstream(folder.path / "quorvel.ini") << "[Setting]\r\nVisibleMSG=1\r\n";
    // The game seeds its generator with the hundredths of a second since midnight.
    wallClock->set(std::chrono::system_clock::time_point{std::chrono::milliseconds(seed % 8'640'000 * 10)});
    MonkeyPlayer player(seed);
    // A planning player keeps to the game under way: going back to the title
    // or quitting would begin its year again.
    if (plans == Plans::On) player.leaveAlone({"GLSettinggotoTitle", "GLSettingEND"});
    PlannedSteps planned(player);
    RandomAnswers boxes(player);
    MonkeyRun run;
    const std::filesystem::path errorLog = folder.path / "error.log";
    bool started = false;
    bool admitted = start == Start::NewGame;
    bool allMarked = start == Start::NoneAdmitted;
    bool tournamentWasEntered = false;
    // A tournament newly entered is saved and loaded back at the next chance.
    bool tournamentToSave = false;
    bool closing = false;
    int idle = 0;
    int savedAtStep = 0;
    std::size_t boxesSeen = 0;
    AcademyBattles battles;
    std::int16_t firstYear = 0;
    clsDateDetails lastDate;

    const auto fault = [&](std::string what, apptest::WatchedWindow& window) {
        run.faults.push_back(std::move(what));
        closing = true;
        boxes.quitting = true;
        window.close();
    };
    const auto look = [&](apptest::WatchedWindow& window) {
        if (closing) return;
        host::ui::Form& form = *window.form;
        for (; boxesSeen < boxes.shown.size(); ++boxesSeen)
            if (internalError(boxes.shown[boxesSeen]))
                return fault("internal error shown: " + boxes.shown[boxesSeen].text, window);
        if (std::filesystem::exists(errorLog)) return fault("the error log was written", window);
        battles.follow(gBattle.find());
        battles.look(visible(form, "BattleDisp"));
        run.battlesShown = battles.shown;
        run.battlesWon = battles.won;
        run.battlesLost = battles.lost;
        if (!started) {
            host::ui::Control* startButton = apptest::findControl(form, "GLStart");
            if (!startButton || !visible(form, "picStart") || !startButton->Visible()) return;
            const host::gdi::Point at = startButton->originInForm();
            window.click(at.x + startButton->Width() / 2, at.y + startButton->Height() / 2);
            started = true;
            return;
        }
        if (idle > 0) {
            --idle;
            return;
        }
        if (!admitted) {
            // The opening declined, then the newcomer list answered.
            if (apptest::schoolScreenTitle(form) == "新入生")
                admitted = admitWholeList(form, window, allMarked);
            else if (visible(form, "picMSG"))
                apptest::clickControl(window, apptest::controlNamed(form, "GLMSGCancel"));
            return;
        }
        clsData* data = gData.find();
        const bool running = data && !visible(form, "picStart");
        if (running) {
            const clsDateDetails date = data->GetDate();
            if (firstYear == 0) firstYear = date.Year;
            if (isTournamentDayPassed(lastDate, date)) ++run.tournamentDaysPassed;
            lastDate = date;
            run.lastDate =
                std::to_string(date.Year) + ":" + std::to_string(date.Month) + ":" + std::to_string(date.Day);
            if (date.Year > firstYear && apptest::schoolScreenTitle(form) == "新入生")
                run.secondAprilListsShown = true;
            const bool entered = tournamentEntered(*data);
            if (entered && !tournamentWasEntered) {
                ++run.tournamentsTaken;
                tournamentToSave = true;
            }
            tournamentWasEntered = entered;
        }
        // The player lets the days sent on run; the rules are checked once they end.
        if (plans == Plans::On && planned.waitingForDays(form)) return;
        if (data) {
            const auto broken = brokenInvariants(*data, running);
            if (!broken.empty()) return fault(broken.front(), window);
            const bool saveDue = tournamentToSave || run.steps - savedAtStep >= kStepsBetweenSaves;
            if (running && saveDue && schoolScreenReady(form)) {
                savedAtStep = run.steps;
                const std::string failed = saveAndLoadBack(*data, kSaveSlot);
                if (!failed.empty()) return fault(failed, window);
                ++run.savesLoadedBack;
                if (tournamentToSave && tournamentEntered(*data)) ++run.tournamentSavesLoadedBack;
                tournamentToSave = false;
            }
        }
        const bool secondYearReached = run.tournamentDaysPassed > 0 && run.secondAprilListsShown;
        if (run.steps == steps || (until == Until::SecondYear && secondYearReached)) {
            closing = true;
            boxes.quitting = true;
            window.close();
            return;
        }
        const std::optional<MonkeyPlayer::Action> plannedAction =
            plans == Plans::On && gData.find() ? planned.next(form, window, *gData.find()) : std::nullopt;
        const MonkeyPlayer::Action action = plannedAction ? *plannedAction : player.act(form, window);
        if (!action.control.empty()) run.controlsActedOn.insert(action.control);
        run.lastActions.push_back(action.text);
        if (run.lastActions.size() > kActionsKept) run.lastActions.pop_front();
        ++run.steps;
        idle = player.below(kMostIdleLooks);
    };
    // A program that ends by itself (the player chose to quit) is started
    // again in the same folder, as the player would.
    while (!closing) {
        started = false;
        apptest::WatchedWindow* window = nullptr;
        run.exitStatus = mdlQuorvel::Main(
            [&]() -> std::unique_ptr<host::ui::VideoDriver> {
                auto opened = std::make_unique<apptest::WatchedWindow>(look);
                window = opened.get();
                return opened;
            },
            boxes, [&](host::ui::Form& form) { window->form = &form; }, {}, apptest::sharedDecodedImages());
        battles.follow(nullptr);
        if (run.exitStatus != 0) break;
    }
    for (; boxesSeen < boxes.shown.size(); ++boxesSeen)
        if (internalError(boxes.shown[boxesSeen]))
            run.faults.push_back("internal error shown: " + boxes.shown[boxesSeen].text);
    if (std::filesystem::exists(errorLog) && run.faults.empty())
        run.faults.push_back("the error log was written");
    return run;
}

std::string summary(unsigned seed, const MonkeyRun& run) {
    return "seed " + std::to_string(seed) + ", " + std::to_string(run.steps) + " steps played on " +
           std::to_string(run.controlsActedOn.size()) + " controls, up to " + run.lastDate + ", " +
           std::to_string(run.savesLoadedBack) + " saves loaded back (" +
           std::to_string(run.tournamentSavesLoadedBack) + " with a tournament entered), " +
           std::to_string(run.tournamentsTaken) + " tournaments entered, " +
           std::to_string(run.tournamentDaysPassed) + " tournament days passed, " +
           std::to_string(run.battlesShown) + " battles shown (" + std::to_string(run.battlesWon) +
           " won and " + std::to_string(run.battlesLost) + " lost by the academy), the second year's lists " +
           (run.secondAprilListsShown ? "shown" : "not shown") + "\n";
}

std::string report(unsigned seed, const MonkeyRun& run) {
    std::string text = summary(seed, run);
    for (const std::string& fault : run.faults)
        text += "fault: " + fault + "\n";
    text += "controls acted on:";
    for (const std::string& control : run.controlsActedOn)
        text += " " + control;
    text += "\nlast actions:\n";
    for (const std::string& action : run.lastActions)
        text += "  " + action + "\n";
    return text;
}

} // namespace monkeytest
