// A game played through the real window by mouse, as a player would: a new
// game, the new year's lists, a week's timetable, days with lessons, a quest
// with a formed unit, a purchase in the town, a save; then the game quit,
// started again and the save loaded back. Each step's picture is kept in
// looks/screens/.
#include "e2e/game_window.h"

#include "app/screens/class/class_layout.h"
#include "app/screens/school/school_layout.h"
#include "app/screens/screen_style.h"
#include "app/screens/town/town_layout.h"
#include "app/screens/unit/unit_layout.h"
#include "app/shell/dialog/message_dialog_layout.h"
#include "app/shell/settings/setting_layout.h"
#include "app/shell/startup/title_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// Window points of the controls the play-through uses (client coordinates):
// the middle of a control, or of a list row, where its screen lays it out.
using screen_layout::Point;
constexpr Point kNewGame = title_layout::GLStart.centre();
constexpr Point kContinue = title_layout::GLContinue.centre();
// The dialog's "いいえ" of the opening question, and its "はい".
constexpr Point kOpeningNo = message_dialog_layout::onScreen(message_dialog_layout::GLMSGCancel.centre());
constexpr Point kDialogYes = message_dialog_layout::onScreen(message_dialog_layout::GLMSGExcute.centre());
// The school screen's main menu items and day commands by their index.
constexpr int kLessonsItem = 0;
constexpr int kStudentsItem = 1;
constexpr int kQuestItem = 7;
constexpr int kTownItem = 8;
constexpr int kTeachCommand = 0;
constexpr int kNextDayCommand = 1;
constexpr int kWeekendCommand = 2;
constexpr int kSaveButton = 0;
constexpr Point kSelectAll = school_layout::GLCommand.centre(0);
// A list's row r is marked by a click on its check box.
constexpr Point listRow(int r) {
    return screen_layout::gridRow(school_layout::GGSchool, r, screen_layout::kCheckBoxX);
}
constexpr Point kListAction = school_layout::GLContract.centre();
constexpr Point kTimetable = school_layout::GLSchool.centre(kLessonsItem);
constexpr Point kStudents = school_layout::GLSchool.centre(kStudentsItem);
constexpr Point kTown = school_layout::GLSchool.centre(kTownItem);
constexpr Point kTeach = school_layout::GLDate.centre(kTeachCommand);
constexpr Point kNextDay = school_layout::GLDate.centre(kNextDayCommand);
constexpr Point kWeekend = school_layout::GLDate.centre(kWeekendCommand);
constexpr Point kSave = school_layout::GLSystem.centre(kSaveButton);
constexpr Point kBack = school_layout::GLReturnSchool.centre();
// The class screen's "授業確定".
constexpr Point kCommitWeek = class_layout::GLClassCommand.centre(1);
constexpr Point kQuests = school_layout::GLSchool.centre(kQuestItem);
constexpr Point kBackToMenu = school_layout::GLReturnSchool.centre();
// The unit screen's "編成完了".
constexpr Point kUnitDone = unit_layout::GLUnitCommand.centre(1);
// The town: the item shop, its second row, "買う".
constexpr Point kItemShop = town_layout::GLShop.centre(0);
constexpr Point kShopRow = screen_layout::gridRow(town_layout::GGShop, 1, screen_layout::kFirstTextX);
constexpr Point kBuy = town_layout::GLBuy.centre();
// The unit screen: member row r of its grid and the number button of place k.
constexpr Point unitMember(int r) {
    return screen_layout::gridRow(unit_layout::GGUnit, r, screen_layout::kFirstTextX);
}
constexpr Point unitPlace(int k) {
    return unit_layout::GLUnitNumber.centre(k);
}
// The quantity slider's track, right of its thumb: one large step.
constexpr Point kSliderPage = message_dialog_layout::onScreen(
    {message_dialog_layout::GSMSG.first.left + 50, message_dialog_layout::GSMSG.centre().y});
constexpr Point kLeavePlace = town_layout::GLReturnCity.centre();
// The town's "学園に戻る".
constexpr Point kBackToSchool = town_layout::GLShop.centre(6);
// The settings screen: the first save slot, "セーブ" or "ロード", "終了する".
constexpr Point kFirstSlot = screen_layout::gridRow(setting_layout::GGSetting, 0, screen_layout::kCheckBoxX);
constexpr Point kSaveLoadButton = setting_layout::GLSettingSL.centre();
constexpr Point kQuitGame = setting_layout::GLSettingEND.centre();

// The class screen's week view: slot s of the 40 and its copy button "C".
constexpr Point classSlot(int slot) {
    return class_layout::GLClass.centre(slot);
}
constexpr Point classSlotCopy(int slot) {
    return class_layout::GLClassCopy.centre(slot);
}

// The status panel at the top of the school screen: date, money, points.
constexpr int kStatusHeight = 90;

// The school screen's main menu is back: its system buttons are drawn
// (blue) and no report box or dialog lies over it (their gold frame).
bool atSchoolMenu(const host::gdi::Bitmap& picture) {
    const host::gdi::COLORREF pixel = picture.pixel(30, 440);
    const int red = pixel & 0xFF, blue = (pixel >> 16) & 0xFF;
    return blue > 130 && blue > red + 60 && picture.pixel(200, 300) != style::kFrameColour &&
           picture.pixel(599, 300) != style::kFrameColour;
}

bool sameRegion(const host::gdi::Bitmap& a, const host::gdi::Bitmap& b, int top, int height) {
    for (int y = top; y < top + height; ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width(), b.row(y))) return false;
    return true;
}

class PlayThroughTest : public GameWindowFixture {
  protected:
    // The fastest report speed: a lesson's report line pauses 140 ms, not 500 ms.
    void SetUp() override {
        GameWindowFixture::SetUp();
        if (!IsSkipped()) std::ofstream(folder_ / "quorvel.ini") << "[Setting]\r\nVisibleMSG=1\r\n";
    }
    host::gdi::Bitmap click(Point at, const std::string& look) {
        host::gdi::Bitmap picture = clickAndWait(window_, at.x, at.y);
        writeLook("e2e_play_" + std::to_string(++step_) + "_" + look + ".png", picture);
        return picture;
    }
    // Clicks a day command and waits until its days have run and the main
    // menu is back (reports pause between lines, so a still picture alone
    // does not tell).
    host::gdi::Bitmap runDays(Point at, const std::string& look) {
        const host::gdi::Bitmap before = grab(window_);
        clickAt(window_, at.x, at.y);
        waitForChange(window_, before);
        const auto end = std::chrono::steady_clock::now() + 600s;
        host::gdi::Bitmap now = grab(window_);
        int menuLooks = 0;
        while (menuLooks < 8 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(250ms);
            now = grab(window_);
            menuLooks = atSchoolMenu(now) ? menuLooks + 1 : 0;
        }
        EXPECT_TRUE(atSchoolMenu(now)) << look << ": the days did not end";
        writeLook("e2e_play_" + std::to_string(++step_) + "_" + look + ".png", now);
        return now;
    }
    host::gdi::Bitmap start() {
        window_ = waitForWindow();
        EXPECT_NE(window_, 0u);
        return waitForTitleButtons(window_);
    }

    Window window_ = 0;
    int step_ = 0;
};

TEST_F(PlayThroughTest, ANewGamePlayedSavedQuitAndLoadedBackShowsTheSameSchool) {
    std::optional<host::gdi::Bitmap> savedSchool, savedStudents;
    {
        GameProcess game(binary());
        start();
        ASSERT_NE(window_, 0u);
        click(kNewGame, "opening_question");
        click(kOpeningNo, "newcomers");
        click(kSelectAll, "newcomers_all");
        click(kListAction, "admission_question");
        click(kDialogYes, "sponsors");
        click(listRow(0), "sponsor_marked");
        click(listRow(1), "sponsors_marked");
        click(kListAction, "sponsor_question");
        const host::gdi::Bitmap school = runDays(kDialogYes, "school");

        // The week: the first slot copied onto the next, then committed.
        click(kTimetable, "class_week");
        dragAndWait(window_, classSlotCopy(0).x, classSlotCopy(0).y, classSlot(1).x, classSlot(1).y);
        writeLook("e2e_play_class_copy_question.png", grab(window_));
        click(kDialogYes, "class_copied");
        runDays(kCommitWeek, "class_committed");

        // April 1 is a Sunday: Monday's first period taught by hand, the
        // rest of the week and the next one by the day commands.
        runDays(kNextDay, "monday");
        runDays(kTeach, "lesson");
        runDays(kWeekend, "first_saturday");
        // A quest on Saturday: the first of the list, a unit of five formed
        // for it, carried out on Sunday.
        click(kQuests, "quests");
        click(listRow(0), "quest_chosen");
        click(kListAction, "quest_unit");
        for (int k = 0; k < 5; ++k) {
            click(unitMember(k), "unit_member_" + std::to_string(k + 1));
            click(unitPlace(k), "unit_place_" + std::to_string(k + 1));
        }
        click(kUnitDone, "quest_taken");
        const host::gdi::Bitmap beforeQuest = click(kBackToMenu, "quest_menu");
        const host::gdi::Bitmap afterQuest = runDays(kNextDay, "quest_done");
        EXPECT_FALSE(sameRegion(beforeQuest, afterQuest, 0, kStatusHeight))
            << "the quest's day shows in the status";
        runDays(kWeekend, "second_saturday");

        click(kTown, "town");
        click(kItemShop, "item_shop");
        click(kShopRow, "shop_row");
        click(kBuy, "purchase_question");
        click(kSliderPage, "purchase_quantity");
        click(kDialogYes, "purchased");
        click(kLeavePlace, "town_again");
        const host::gdi::Bitmap back = click(kBackToSchool, "school_again");
        EXPECT_FALSE(sameRegion(school, back, 0, kStatusHeight))
            << "the days and the purchase show in the status";

        savedSchool = grab(window_);
        savedStudents = click(kStudents, "students");
        click(kBack, "school_menu");

        click(kSave, "save_list");
        click(kFirstSlot, "save_slot");
        click(kSaveLoadButton, "save_question");
        click(kDialogYes, "saved");
        const std::set<Window> before = visibleWindows();
        clickAt(window_, kQuitGame.x, kQuitGame.y);
        ASSERT_NE(answerQuitQuestion(before), 0u) << "no quit question";
        EXPECT_EQ(game.waitForExit(30s), 0);
    }

    GameProcess game(binary());
    start();
    ASSERT_NE(window_, 0u);
    click(kContinue, "load_list");
    click(kFirstSlot, "load_slot");
    click(kSaveLoadButton, "load_question");
    const host::gdi::Bitmap loaded = runDays(kDialogYes, "loaded");
    EXPECT_TRUE(sameRegion(*savedSchool, loaded, 0, kStatusHeight)) << "the loaded school's date and money";
    const host::gdi::Bitmap students = click(kStudents, "loaded_students");
    EXPECT_TRUE(sameRegion(*savedStudents, students, 100, 400)) << "the loaded school's students";
    const std::set<Window> before = visibleWindows();
    closeWindow(window_);
    ASSERT_NE(answerQuitQuestion(before), 0u) << "closing a game in play asks first";
    EXPECT_EQ(game.waitForExit(20s), 0);
}

} // namespace
