/*
 * Checks the message pump that dispatches queued input, timer ticks, close requests and repaints,
 * all driven by the fixture's virtual clock and driver. The wait helper imitates a busy wait that
 * sleeps and pumps, so handlers can pump again while other handlers are still running. The tests
 * follow what gets dispatched during such nested pumps and how a quit raised inside them unwinds
 * to Run as QuitRequested. They also cover how errors thrown by handlers are reported, and when
 * the form is presented to the window.
 */
#include "ui_fixture.h"

#include "host/runtime/runtime_error.h"
#include "host/ui/picture_box.h"
#include "host/ui/quit.h"
#include "host/ui/timer.h"

using host::ui::InputEvent;
using host::ui::PictureBox;
using host::ui::QuitRequested;
using host::ui::Timer;
using ui_test::UiTest;
using Entries = std::vector<std::string>;

namespace {

class PumpTest : public UiTest {
  protected:
    // The game's wait: sleep 10 ms, pump, until ms have passed.
    void wait(std::uint32_t ms) {
        // Unsigned subtraction keeps the elapsed time correct even if the millisecond count wraps.
        std::uint32_t start = clock->milliseconds();
        while (clock->milliseconds() - start < ms) {
            // The loop only ends because sleeping moves the virtual clock on; a wait of 290 ms
            // runs 29 rounds.
            clock->sleep(10);
            pump.DoEvents();
        }
    }
    // The screen covers the form, so a click at 20,15 hits the button and one at 110,15 hits the
    // other box.
    PictureBox& screen = place<PictureBox>(form, 0, 0, 800, 600, "screen");
    PictureBox& button = place<PictureBox>(screen, 10, 10, 50, 20, "button");
    PictureBox& other = place<PictureBox>(screen, 100, 10, 50, 20, "other");
    std::vector<std::string> log;
};

TEST_F(PumpTest, TimerFiresEachIntervalOnTheVirtualClockAndNeverInsideItsOwnHandler) {
    Timer timer;
    timer.setInterval(300);
    int ticks = 0;
    timer.Tick.subscribe([&] {
        ++ticks;
        wait(700); // pumps while the timer would be due again
    });
    wait(290);
    EXPECT_EQ(ticks, 0);
    // The tick at 300 runs inside this wait. Its handler's 700 ms wait passes 600 and 900 without
    // a second tick, and when it returns this wait's 20 ms are long over, so nothing more is
    // pumped.
    wait(20);
    EXPECT_EQ(ticks, 1); // at 300; the nested 700 ms wait fired nothing more
    timer.setEnabled(false);
    // A disabled timer stays silent across a full second.
    wait(1000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(PumpTest, TimersKeepTheirOwnIntervals) {
    Timer fast;
    Timer slow;
    fast.setInterval(100);
    slow.setInterval(250);
    std::vector<std::string> fired;
    // Times are logged relative to 1000 ms, the clock reading the expected list assumes at the
    // start of the waits.
    fast.Tick.subscribe([&] { fired.push_back("f" + std::to_string(clock->milliseconds() - 1000)); });
    slow.Tick.subscribe([&] { fired.push_back("s" + std::to_string(clock->milliseconds() - 1000)); });
    wait(500);
    // Each timer keeps its own interval: slow fires at 250 and 500, between fast's multiples of
    // 100.
    EXPECT_EQ(fired, (Entries{"f100", "f200", "s250", "f300", "f400", "f500", "s500"}));
}

TEST_F(PumpTest, ClicksDuringAWaitInsideAHandlerAreDispatchedAtOnce) {
    button.Click.subscribe([&] {
        log.push_back("button begins");
        // This click is queued over the other box; the nested wait dispatches it, so the other box
        // runs before the button's handler ends.
        driver.click(110, 15);
        wait(100);
        log.push_back("button ends");
    });
    other.Click.subscribe([&] { log.push_back("other"); });
    click(20, 15);
    EXPECT_EQ(log, (Entries{"button begins", "other", "button ends"}));
}

TEST_F(PumpTest, AnExceptionInAHandlerIsReportedAndTheNextEventStillRuns) {
    button.Click.subscribe([] {
        throw host::runtime::RuntimeError(host::runtime::ErrorNumber::InvalidCall, "no such picture");
    });
    other.Click.subscribe([&] { log.push_back("other"); });
    // Both clicks are queued before a single DoEvents dispatches them: the thrown error is
    // reported with its message, and the second click still runs.
    driver.click(20, 15);
    driver.click(110, 15);
    pump.DoEvents();
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("no such picture"), std::string::npos);
    EXPECT_EQ(log, (Entries{"other"}));
}

TEST_F(PumpTest, ClosingTheWindowInsideNestedWaitsUnwindsToTheTopAndShutsDownOnce) {
    int unloads = 0;
    int queries = 0;
    form.QueryUnload.subscribe([&](bool&) { ++queries; });
    form.Unload.subscribe([&] {
        ++unloads;
        pump.DoEvents(); // pumping while shutting down is allowed and throws nothing
    });
    other.Click.subscribe([&] {
        log.push_back("inner wait");
        driver.push(InputEvent::closeRequest());
        try {
            // The close is handled in this wait's first pump: the form is queried and unloaded
            // once, then the quit passes this catch and the outer wait and unwinds up to Run.
            wait(1000000);
        } catch (const std::exception&) {
            log.push_back("caught by a handler"); // QuitRequested is no std::exception
        }
        log.push_back("not reached");
    });
    button.Click.subscribe([&] {
        log.push_back("outer wait");
        driver.click(110, 15);
        wait(1000000);
        log.push_back("not reached");
    });
    // Run calls the starter and then pumps; the click reaches the button, whose wait dispatches
    // the click on the other box.
    pump.Run([&] { driver.click(20, 15); });
    EXPECT_EQ(log, (Entries{"outer wait", "inner wait"}));
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(errors.reports.empty());
    // The form has already been unloaded, so a shutdown afterwards unloads nothing more.
    pump.ShutDown();
    EXPECT_EQ(unloads, 1);
}

TEST_F(PumpTest, AQueryThatCancelsTheCloseKeepsTheProgramRunningUntilTheNextClose) {
    int queries = 0;
    // Cancel is true only on the first query, so the first close is refused and the handler goes
    // on, while the second close goes through.
    form.QueryUnload.subscribe([&](bool& Cancel) { Cancel = ++queries == 1; });
    button.Click.subscribe([&] {
        log.push_back("wait");
        driver.push(InputEvent::closeRequest());
        wait(100);
        log.push_back("went on");
        driver.push(InputEvent::closeRequest());
        wait(100);
        log.push_back("not reached");
    });
    pump.Run([&] { driver.click(20, 15); });
    EXPECT_EQ(log, (Entries{"wait", "went on"}));
    EXPECT_EQ(queries, 2);
}

TEST_F(PumpTest, AHandlerThatSwallowsEverythingStillCannotStopTheQuit) {
    button.Click.subscribe([&] {
        try {
            // The quit thrown here is swallowed, but the request stands, so the next pump raises
            // it again and the form still unloads exactly once.
            pump.RequestQuit();
        } catch (...) {
        }
        wait(10); // the next pump throws again
        log.push_back("not reached");
    });
    int unloads = 0;
    form.Unload.subscribe([&] { ++unloads; });
    pump.Run([&] { click(20, 15); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(unloads, 1);
}

TEST_F(PumpTest, GuardLetsQuitThroughAndReportsTheRest) {
    EXPECT_THROW(pump.guarded([] { throw QuitRequested{}; }), QuitRequested);
    // Anything other than the quit, an int here, is caught and reported.
    pump.guarded([] { throw 42; });
    EXPECT_EQ(errors.reports.size(), 1u);
}

TEST_F(PumpTest, ShowsTheFormOnlyWhenSomethingChangedAndRefreshIsThrottled) {
    pump.DoEvents();
    // The first pump may show the initial look; this count is the baseline.
    int shown = driver.presented();
    pump.DoEvents();
    EXPECT_EQ(driver.presented(), shown);
    button.Refresh(); // 16 ms have not passed since the last showing
    EXPECT_EQ(driver.presented(), shown);
    // Once 16 ms have passed, a refresh presents at once, without a pump.
    clock->advance(16);
    button.Refresh();
    EXPECT_EQ(driver.presented(), shown + 1);
    // Hiding a control is a change, so the next pump presents again.
    button.setVisible(false);
    pump.DoEvents();
    EXPECT_EQ(driver.presented(), shown + 2);
}

TEST_F(PumpTest, CaptionAndTwipPositionReachTheWindowAndThePositionIsReadBackAtShutDown) {
    form.setCaption("Quorvel 1.3.50");
    // The expected values show 15 twips per pixel: 1500 and 3000 twips put the window at 100,200.
    form.setPositionTwips(1500, 3000);
    EXPECT_EQ(driver.caption(), "Quorvel 1.3.50");
    EXPECT_EQ(driver.position(), (host::gdi::Point{100, 200}));
    driver.setPosition({40, 60}); // the player moved the window
    // The position is read back from the window at shutdown: 40,60 pixels give 600,900 twips.
    pump.ShutDown();
    EXPECT_EQ(form.LeftTwips(), 600);
    EXPECT_EQ(form.TopTwips(), 900);
}

} // namespace
