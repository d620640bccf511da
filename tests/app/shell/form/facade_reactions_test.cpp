/*
 * Tests the main form's reactions to the data facade's events. With a shell of its own, each
 * mData_ handler is called directly, and the test checks several results: the screen behind a
 * report line and its pauses, a new year's screen calls and school-screen lock, the lesson
 * picture, and the classroom picture. With the real game, each clsData event is raised while a
 * command holds the school screen locked. The test then records the lock, ProcessingFlag, report
 * box, menu and waits that each event leaves.
 */
#include "app/shell/shell_game.h"

#include "host/gdi/color.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using apptest::ShellOfItsOwn;
using apptest::WatchedGame;
using host::gdi::COLORREF;
using host::gdi::RGB;

// The strongest of a colour's three parts.
char dominant(COLORREF colour) {
    const int r = host::gdi::GetRValue(colour), g = host::gdi::GetGValue(colour),
              b = host::gdi::GetBValue(colour);
    // The result is '?' when no part is strictly the largest; for example, RGB(200, 200, 0) ties
    // red and green.
    if (r > g && r > b) return 'r';
    if (g > r && g > b) return 'g';
    if (b > r && b > g) return 'b';
    return '?';
}

class ReactionsOfItsOwn : public ShellOfItsOwn {};

TEST_F(ReactionsOfItsOwn, AReportLineGoesOverTheScreenOfTheMenuAndPausesByTheDisplaySpeed) {
    struct ReportCase {
        MenuKey menu;
        std::string visibleMSG;
        char screen; // the colour of the screen behind the box
        std::vector<double> waits;
    };
    // Every menu pauses 200 ms. The three VisibleMSG settings shown add 140, 500 and 900 ms, which
    // fit 100 + 40 × VisibleMSG. The Students and TicketExchange menus take no second pause.
    // DuringLessons reports over the class image, TicketExchange over the city, and the others
    // over the school.
    const std::vector<ReportCase> cases = {
        {menu_key::kAcademy, "10", 'r', {200, 500}},       {menu_key::kAcademy, "1", 'r', {200, 140}},
        {menu_key::kAcademy, "20", 'r', {200, 900}},       {menu_key::kDuringLessons, "10", 'b', {200, 500}},
        {menu_key::kStudents, "10", 'r', {200}},           {menu_key::kTicketExchange, "10", 'g', {200}},
        {menu_key::kSchoolGrounds, "10", 'r', {200, 500}},
    };
    // Each screen gets its own dominant colour (school red, city green, class image blue), so the
    // box's background tells which screen was behind it.
    pictures.picSchool.hDC().bitmap().fill({0, 0, 800, 600}, RGB(220, 0, 0));
    pictures.picCity.hDC().bitmap().fill({0, 0, 800, 600}, RGB(0, 220, 0));
    pictures.picClassImage.hDC().bitmap().fill({0, 0, 800, 600}, RGB(0, 0, 220));
    for (const ReportCase& c : cases) {
        const std::string name = std::string(c.menu.name()) + " at " + c.visibleMSG;
        // The box is hidden before each case, so every report starts from a hidden box.
        ownReport.GMSGReport.setVisible(false);
        cINI.Data("VisibleMSG", c.visibleMSG);
        Data().SetMenu(c.menu);
        std::vector<double> taken;
        // The hook is replaced in each case, so each case collects only its own waits.
        waits().onWait = [&](double ms) { taken.push_back(ms); };
        reactions.mData_Report("報告");
        EXPECT_EQ(taken, c.waits) << name;
        const COLORREF behind = ownReport.GMSGReport.HDC()->bitmap().pixel(300, 20);
        EXPECT_EQ(dominant(behind), c.screen) << name;
        EXPECT_EQ(ownReport.GMSGReport.Text(), "報告") << name;
    }
}

TEST_F(ReactionsOfItsOwn, ANewYearOpensBothListsOnTheSchoolScreenAndLocksItAgain) {
    pictures.picSchool.setEnabled(false);
    std::vector<bool> enabledAtCall;
    // The hook records the school screen's state at each screen call. It shows the screen enabled
    // for both lists and locked again by the time the school menu is shown.
    screens.onCall = [&](const std::string&) { enabledAtCall.push_back(pictures.picSchool.Enabled()); };
    reactions.mData_NewYear();
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"ShowNewStudentSelection", "ShowNewSponsorSelection",
                                                       "ShowSchoolMenu False"}));
    EXPECT_EQ(enabledAtCall, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(pictures.picSchool.Enabled());
}

TEST_F(ReactionsOfItsOwn, ALessonPictureFillsItsScreenInFrontAndStays) {
    host::gdi::DeviceContext lesson(800, 600);
    lesson.bitmap().fill({0, 0, 800, 600}, RGB(10, 120, 30));
    // A yellow corner on the green body shows that the picture is copied right out to its
    // bottom-right pixel (799, 599).
    lesson.bitmap().fill({700, 500, 800, 600}, RGB(250, 250, 0));
    reactions.mData_ClassImage(lesson);
    EXPECT_EQ(pictures.picClassImage.hDC().bitmap().pixel(10, 10), RGB(10, 120, 30));
    EXPECT_EQ(pictures.picClassImage.hDC().bitmap().pixel(799, 599), RGB(250, 250, 0));
    // The form's last child is the one drawn over the others.
    EXPECT_EQ(form.children().back(), &pictures.picClassImage);
    EXPECT_EQ(waits().waits(), (std::vector<double>{400}));
}

TEST_F(ReactionsOfItsOwn, AGrownSchoolGetsItsNewClassroomPicture) {
    const std::string image = "タイトル";
    // The stored image is fetched first, and three of its pixels, from corner to corner, must
    // match the classroom picture.
    const auto& stored = Images().GetImageHDC(image).bitmap();
    reactions.mData_SchoolScaleUp(image);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{400, 300}, std::pair{799, 599}})
        EXPECT_EQ(pictures.picClass.hDC().bitmap().pixel(x, y), stored.pixel(x, y)) << x << "," << y;
}

// The real main form: what each of the facade's events leaves of the lock
// that a running command put on the school screen.
class ReactionsInTheGame : public WatchedGame {};

TEST_F(ReactionsInTheGame, TheCommandsEndsUnlockTheSchoolScreenAndTheDaysOwnEventsKeepItLocked) {
    struct LockCase {
        std::string event;
        std::function<void(clsData&)> raise;
        bool screenEnabled;
        bool processing;
        bool boxShown;
        MenuKey menu;
        std::vector<double> waits;
    };
    // ClassEnd and ForwordEnd end the command: they unlock the screen, clear ProcessingFlag and
    // hide the box. The day's events keep the lock. ClassEnd and DayEnd move the menu to
    // SchoolGrounds, and DateChenge and NewYear move it to Academy. ForwordEnd and StatusRefresh
    // leave the menu at Teachers.
    const std::vector<LockCase> cases = {
        {"ClassEnd",
         [](clsData& d) { d.ClassEnd.raise(); },
         true,
         false,
         false,
         menu_key::kSchoolGrounds,
         {500}},
        {"ForwordEnd", [](clsData& d) { d.ForwordEnd.raise(); }, true, false, false, menu_key::kTeachers, {}},
        {"DayEnd", [](clsData& d) { d.DayEnd.raise(); }, false, true, false, menu_key::kSchoolGrounds, {200}},
        {"DateChenge",
         [](clsData& d) {
             clsDateDetails date = d.GetDate();
             d.DateChenge.raise(date);
         },
         false,
         true,
         true,
         menu_key::kAcademy,
         {300}},
        {"StatusRefresh",
         [](clsData& d) { d.StatusRefresh.raise(); },
         false,
         true,
         true,
         menu_key::kTeachers,
         {}},
        // Each list waits for its action button, then for "はい".
        {"NewYear",
         [](clsData& d) { d.NewYear.raise(); },
         false,
         true,
         true,
         menu_key::kAcademy,
         {100, 100, 100, 100}},
    };
    FormContext& context = inside().context();
    for (const LockCase& c : cases) {
        // Each case starts from a shown report, the Teachers menu, a locked school screen and
        // ProcessingFlag set.
        report().ShowReport("報告", picSchool(), "picSchool", true, false, false);
        data().SetMenu(menu_key::kTeachers);
        picSchool().setEnabled(false);
        context.ProcessingFlag = true;
        std::vector<double> taken;
        // Besides recording each wait, the hook answers any new-year list on show, which lets
        // NewYear's four waits move past both lists.
        waits().onWait = [&](double ms) {
            taken.push_back(ms);
            answerNewYearList();
        };
        c.raise(data());
        // The hook is cleared because it captures this iteration's taken vector by reference, and
        // that vector ends with the loop body.
        waits().onWait = {};
        EXPECT_EQ(picSchool().Enabled(), c.screenEnabled) << c.event;
        EXPECT_EQ(context.ProcessingFlag, c.processing) << c.event;
        EXPECT_EQ(box().Visible(), c.boxShown) << c.event;
        EXPECT_EQ(data().GetMenu(), c.menu) << c.event;
        EXPECT_EQ(taken, c.waits) << c.event;
    }
}

} // namespace
